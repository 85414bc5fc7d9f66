#pragma once
#include <QString>
#include <string>

#include "dialogs/CQtText.h"

// The program's own texts (messages, captions, filters) and the system's file names
// are UTF-8, unlike project texts, which are in the project's code page. A message
// that quotes a project text in its code page is no UTF-8 and is read as a project text.
class CProgramText {
public:
    static QString ToQt(const std::string& text) {
        return CQtText().ProgramToQt(text);
    }
    static std::string FileName(const QString& path) { return path.toStdString(); }
};
