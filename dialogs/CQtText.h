#pragma once
#include <QString>
#include <string>

// Project texts are bytes in the project's code page; the widgets speak Unicode. Every
// text that crosses between a model and a widget goes through here.
class CQtText {
public:
    static QString ToQt(const std::string& text) { return QString::fromStdString(text); }
    static std::string FromQt(const QString& text) { return text.toStdString(); }
};
