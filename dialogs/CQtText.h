#pragma once
#include <QString>
#include <optional>
#include <string>

// Project texts are bytes in the project's code page; the widgets speak Unicode. Every
// text that crosses between a model and a widget goes through here, in the code page of
// the project being edited (the active document's, set by the main window).
class CQtText {
public:
    // The code page texts are shown and taken in; the program's default until set.
    static void SetCodePage(const std::string& codePage);
    static const std::string& CodePage();

    // Bytes of the code page as a widget text. Bytes that are no text of it (a wide text
    // an older file held that the code page could not take) show as UTF-8.
    static QString ToQt(const std::string& text);
    // A widget text as bytes of the code page; where a character does not fit, the text
    // goes as UTF-8 (Fits tells first, so that nothing is stored that way unasked).
    static std::string FromQt(const QString& text);
    // A text of the program's own (a caption, a message) as a widget text: UTF-8, unless
    // it quotes a project text in the project's code page, which then makes it no UTF-8.
    static QString ProgramToQt(const std::string& text);
    // Whether every character of text can be written in the code page.
    static bool Fits(const QString& text);
    // The message for a text that does not fit; empty when it fits.
    static std::string WhyNot(const QString& text);
};
