/*
 * Converts between byte strings and Qt strings through one code page shared by all callers. Each
 * conversion reads it when called, so texts converted before SetCodePage are not redone.
 */
#include "dialogs/CQtText.h"

#include "platform/CCodePage.h"

namespace {
std::string g_codePage;
}  // namespace

void CQtText::SetCodePage(const std::string& codePage) { g_codePage = codePage; }

// An empty name counts as not set, so passing one to SetCodePage brings the default back.
const std::string& CQtText::CodePage() { return g_codePage.empty() ? CCodePage::ProgramDefault() : g_codePage; }

QString CQtText::ToQt(const std::string& text) {
    if (std::optional<std::string> utf8 = CCodePage::ToUtf8(text, CodePage())) return QString::fromStdString(*utf8);
    if (CCodePage::IsValidUtf8(text)) return QString::fromStdString(text);
    // Latin-1 gives every byte a character, so this last resort cannot fail.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString CQtText::ProgramToQt(const std::string& text) {
    return CCodePage::IsValidUtf8(text) ? QString::fromStdString(text) : ToQt(text);
}

std::string CQtText::FromQt(const QString& text) {
    const std::string utf8 = text.toStdString();
    if (std::optional<std::string> bytes = CCodePage::TryFromUtf8(utf8, CodePage())) return *bytes;
    return utf8;
}

bool CQtText::Fits(const QString& text) { return WhyNot(text).empty(); }

std::string CQtText::WhyNot(const QString& text) {
    try {
        // Called only for the error it throws; the bytes are dropped.
        CCodePage::FromUtf8(text.toStdString(), CodePage());
        return {};
    } catch (const CCodePage::Error& e) {
        return e.what();
    }
}
