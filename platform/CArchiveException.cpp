#include "platform/CArchiveException.h"

namespace {
// The reports the framework gives when a document cannot be read through its archive.
std::string Report(CArchiveException::Cause cause) {
    switch (cause) {
    // A project that ends before its last record was cut short or damaged, not of another format.
    case CArchiveException::endOfFile: return "Файл повреждён: проект в нём обрывается раньше своего конца.";
    case CArchiveException::badIndex:
    case CArchiveException::badClass:
    case CArchiveException::badSchema: return "Неподдерживаемый формат файла.";
    case CArchiveException::readOnly: return "Попытка записи в архив, открытый для чтения.";
    case CArchiveException::writeOnly: return "Попытка чтения из архива, открытого для записи.";
    case CArchiveException::none:
    case CArchiveException::generic:
    default: return "При чтении файла произошла непредвиденная ошибка.";
    }
}
}  // namespace

CArchiveException::CArchiveException(Cause cause) : std::runtime_error(Report(cause)), m_cause(cause) {}

std::string CArchiveException::GetErrorMessage() const { return Report(m_cause); }
