/*
 * Converts between model bytes and Qt strings, working out the code page anew on each call. ToQt
 * and FromQt fall back to another encoding instead of failing, so a caller that must not store
 * such a substitute asks WhyNot first.
 */
#include "dialogs/CQtText.h"

#include "model/CMenuDef.h"
#include "platform/CCodePage.h"

CQtText CQtText::InCodePage(std::string codePage) {
    CQtText text;
    text.m_codePage = std::move(codePage);
    return text;
}

std::string CQtText::CodePage() const {
    if (m_menu) return CCodePage::ForCharset(m_menu->Charset);
    return m_codePage.empty() ? CCodePage::ProgramDefault() : m_codePage;
}

QString CQtText::ToQt(const std::string& text) const {
    if (std::optional<std::string> utf8 = CCodePage::ToUtf8(text, CodePage())) return QString::fromStdString(*utf8);
    if (CCodePage::IsValidUtf8(text)) return QString::fromStdString(text);
    // Latin-1 gives every byte a character, so this last step cannot fail.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString CQtText::ProgramToQt(const std::string& text) const {
    // UTF-8 is tried first here, the reverse of ToQt's order.
    return CCodePage::IsValidUtf8(text) ? QString::fromStdString(text) : ToQt(text);
}

std::string CQtText::FromQt(const QString& text) const {
    const std::string utf8 = text.toStdString();
    if (std::optional<std::string> bytes = CCodePage::TryFromUtf8(utf8, CodePage())) return *bytes;
    return utf8;
}

bool CQtText::Fits(const QString& text) const { return WhyNot(text).empty(); }

std::string CQtText::WhyNot(const QString& text) const {
    try {
        // The converted bytes are dropped; only the exception matters.
        CCodePage::FromUtf8(text.toStdString(), CodePage());
        return {};
    } catch (const CCodePage::Error& e) {
        return e.what();
    }
}
