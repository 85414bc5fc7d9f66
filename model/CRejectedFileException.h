#pragma once
#include <string>

#include "platform/CArchiveException.h"

class IUserInterface;

// A file the reader refuses (no project, a newer version, a broken tree), with the
// sentence that says why. The reader shows nothing: whoever reads the file shows Text()
// (ShowText does it the way the program always has), then reports the read error.
class CRejectedFileException : public CArchiveException {
public:
    explicit CRejectedFileException(std::string text);

    const std::string& Text() const { return m_text; }
    // The text in the program's information box.
    void ShowText(IUserInterface& ui) const;

private:
    std::string m_text;
};
