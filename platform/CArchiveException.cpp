#include "platform/CArchiveException.h"

#include "platform/CTranslation.h"

namespace {
// The reports the framework gives when a document cannot be read through its archive.
std::string Report(CArchiveException::Cause cause) {
    switch (cause) {
    // A project that ends before its last record was cut short or damaged, not of another format.
    case CArchiveException::endOfFile: return QV_TR("Core", "Файл повреждён: проект в нём обрывается раньше своего конца.");
    case CArchiveException::badIndex:
    case CArchiveException::badClass:
    case CArchiveException::badSchema: return QV_TR("Core", "Неподдерживаемый формат файла.");
    case CArchiveException::readOnly: return QV_TR("Core", "Попытка записи в архив, открытый для чтения.");
    case CArchiveException::writeOnly: return QV_TR("Core", "Попытка чтения из архива, открытого для записи.");
    case CArchiveException::none:
    case CArchiveException::generic:
    default: return QV_TR("Core", "При чтении файла произошла непредвиденная ошибка.");
    }
}
}  // namespace

CArchiveException::CArchiveException(Cause cause) : std::runtime_error(Report(cause)), m_cause(cause) {}

std::string CArchiveException::GetErrorMessage() const { return Report(m_cause); }
