/*
 * Turns an errno value into a cause and the cause into a translated message carrying the file
 * name. ThrowErrno keeps the raw errno beside the cause, because Format needs it to tell apart
 * errors that share one cause. The same Format serves both the text given to runtime_error and
 * GetErrorMessage.
 */
#include "platform/CFileException.h"

#include <cerrno>

#include "platform/CTranslation.h"

namespace {
// The desktop framework's standard texts, one per cause; %1 is the file name.
const char* MessageTemplate(CFileException::Cause cause) {
    switch (cause) {
    case CFileException::fileNotFound: return QV_TR("Core", "%1 не найден.");
    case CFileException::badPath: return QV_TR("Core", "%1 содержит неверный путь.");
    case CFileException::tooManyOpenFiles:
        return QV_TR("Core", "%1 не может быть открыт, поскольку открыто слишком много файлов.");
    case CFileException::accessDenied: return QV_TR("Core", "Доступ к %1 был отклонен.");
    case CFileException::invalidFile: return QV_TR("Core", "С %1 связан неверный дескриптор файла.");
    case CFileException::removeCurrentDir:
        return QV_TR("Core", "%1 не может быть удален, поскольку является текущим каталогом.");
    case CFileException::directoryFull: return QV_TR("Core", "%1 не может быть создан, поскольку каталог полон.");
    case CFileException::badSeek: return QV_TR("Core", "Ошибка позиционирования в %1");
    case CFileException::hardIO: return QV_TR("Core", "При обращении к %1 произошла аппаратная ошибка ввода-вывода.");
    case CFileException::sharingViolation: return QV_TR("Core", "При обращении к %1 произошло нарушение совместного доступа.");
    case CFileException::lockViolation: return QV_TR("Core", "При обращении к %1 произошло нарушение блокировки.");
    case CFileException::diskFull: return QV_TR("Core", "Диск переполнен при обращении к %1.");
    case CFileException::endOfFile: return QV_TR("Core", "Попытка обращения к %1 за его концом.");
    case CFileException::none:
    case CFileException::generic:
    default: return QV_TR("Core", "При обращении к %1 произошла непредвиденная ошибка.");
    }
}

std::string Format(CFileException::Cause cause, long osError, const std::string& fileName) {
    // The framework knows no limit on the size of a file; a full disk would be untrue.
    std::string text = osError == EFBIG ? QV_TR("Core", "Размер %1 превысил предел размера файлов, установленный для программы.")
                                        : MessageTemplate(cause);
    const std::string name = fileName.empty() ? std::string(QV_TR("Core", "безымянный файл")) : fileName;
    // Only the first %1 is replaced, so a file name that itself contains "%1" is shown as it is.
    auto at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}
}  // namespace

// The base is built first, so Format reads fileName before it is moved away. m_strPath takes its
// default from m_strFileName and must stay declared after it.
CFileException::CFileException(Cause cause, long osError, std::string fileName, std::string path)
    : std::runtime_error(Format(cause, osError, fileName)),
      m_cause(cause),
      m_lOsError(osError),
      m_strFileName(std::move(fileName)),
      m_strPath(path.empty() ? m_strFileName : std::move(path)) {}

// Several errno values fold into one cause, and those not listed become generic.
CFileException::Cause CFileException::CauseFromErrno(int err) {
    switch (err) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return sharingViolation;
    case EMLINK: return directoryFull;
    case ESPIPE:
    case EOVERFLOW: return badSeek;
    case EIO: return hardIO;
    case ENOLCK:
    case EDEADLK: return lockViolation;
    case ENOSPC:
    case EDQUOT:
    // Shares diskFull with a full disk, but Format picks its own text by the errno value, so the
    // message speaks of the size limit.
    case EFBIG: return diskFull;
    default: return generic;
    }
}

void CFileException::ThrowErrno(int err, const std::string& fileName) {
    throw CFileException(CauseFromErrno(err), err, fileName);
}

// Builds the text anew from the public members, so a file name set after construction shows here,
// while what() keeps the original text.
std::string CFileException::GetErrorMessage() const { return Format(m_cause, m_lOsError, m_strFileName); }
