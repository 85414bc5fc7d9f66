#pragma once
#include <stdexcept>
#include <string>

// Raised when a project file cannot be read: it ends too early, or its content is
// not a project the reader accepts.
class CArchiveException : public std::runtime_error {
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(Cause cause);

    Cause m_cause;

    // The user-facing report of a failed read ("Неподдерживаемый формат файла." and so on).
    std::string GetErrorMessage() const;
};
