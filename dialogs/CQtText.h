#pragma once
#include <QString>
#include <optional>
#include <string>

class CMenuDef;

// Project texts are bytes in the project's code page; the widgets speak Unicode. Every
// text that crosses between a model and a widget goes through a converter of the
// project being edited: each document's views, faces and messages have their own, so
// two open projects never read each other's bytes in the wrong code page.
class CQtText {
public:
    // Texts of no project: the program's default code page.
    CQtText() = default;
    // The texts of the project whose menu this is, in the code page of its Charset as
    // it is at each call (a change of language takes effect at once). The menu outlives
    // the converter: it is a document's, and its views and faces go before it.
    explicit CQtText(const CMenuDef& menu) : m_menu(&menu) {}
    // Texts in one fixed code page.
    static CQtText InCodePage(std::string codePage);

    // The code page texts are shown and taken in.
    std::string CodePage() const;

    // Bytes of the code page as a widget text. Bytes that are no text of it (a wide text
    // an older file held that the code page could not take) show as UTF-8.
    QString ToQt(const std::string& text) const;
    // A widget text as bytes of the code page; where a character does not fit, the text
    // goes as UTF-8 (Fits tells first, so that nothing is stored that way unasked).
    std::string FromQt(const QString& text) const;
    // A text of the program's own (a caption, a message) as a widget text: UTF-8, unless
    // it quotes a project text in the project's code page, which then makes it no UTF-8.
    QString ProgramToQt(const std::string& text) const;
    // Whether every character of text can be written in the code page.
    bool Fits(const QString& text) const;
    // The message for a text that does not fit; empty when it fits.
    std::string WhyNot(const QString& text) const;

private:
    const CMenuDef* m_menu = nullptr;
    std::string m_codePage;  // a fixed code page, when not empty
};
