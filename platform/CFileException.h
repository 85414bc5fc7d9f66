#pragma once
#include <stdexcept>
#include <string>

// Raised when a file cannot be created, opened, written or replaced. Carries the
// platform cause, the file name its message shows (empty where the caller gives none)
// and the path of the file it concerns, kept also where the message names none; the
// user interface reports it with GetErrorMessage, in the platform's standard texts.
class CFileException : public std::runtime_error {
public:
    enum Cause {
        none, generic, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
        invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
        lockViolation, diskFull, endOfFile
    };

    // path defaults to fileName.
    CFileException(Cause cause, long osError = -1, std::string fileName = {}, std::string path = {});

    // The cause that fits an errno value.
    static Cause CauseFromErrno(int err);
    // Raises the exception for errno err.
    [[noreturn]] static void ThrowErrno(int err, const std::string& fileName = {});

    std::string GetErrorMessage() const;

    Cause m_cause;
    long m_lOsError;
    std::string m_strFileName;
    std::string m_strPath;  // empty only where no file is known
};
