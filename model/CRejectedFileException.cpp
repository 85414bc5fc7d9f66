#include "model/CRejectedFileException.h"

#include "model/CVendor.h"
#include "platform/IUserInterface.h"

CRejectedFileException::CRejectedFileException(std::string text)
    : CArchiveException(CArchiveException::badIndex), m_text(std::move(text)) {}

void CRejectedFileException::ShowText(IUserInterface& ui) const {
    ui.MessageBox(m_text, CVendor::Caption, MB_OK | MB_ICONINFORMATION);
}
