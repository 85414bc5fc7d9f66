/*
 * Collects four text and background pairs from the colour texts of a generation and judges their
 * contrast. The constructor parses the texts once; Unreadable then filters the pairs through
 * CContrast, and Report turns that list into lines for the user. Names are stored untranslated and
 * looked up only when the report is written.
 */
#include "generators/CModernColors.h"

#include "generators/CGenerationContext.h"
#include "generators/CMarkup.h"
#include "platform/CContrast.h"
#include "platform/CTranslation.h"

namespace {
// White reads the same in either byte order, so it needs no conversion to COLORREF.
constexpr COLORREF kPageWhite = 0xFFFFFF;
}

double CModernColors::Pair::Ratio() const { return CContrast::Ratio(text, background); }
bool CModernColors::Pair::IsReadable() const { return CContrast::IsReadable(text, background); }

// The context writes colours as "#RRGGBB"; COLORREF holds them as 0x00BBGGRR.
COLORREF CModernColors::Parse(const std::string& text, COLORREF fallback) {
    // A menu without a colour lands here as well, which is how the constructor's fallbacks come
    // into play.
    if (text.size() != 7 || text[0] != '#') return fallback;
    COLORREF rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f'          ? c - 'a' + 10
                                                          : -1;
        if (digit < 0) return fallback;
        rgb = rgb << 4 | static_cast<COLORREF>(digit);
    }
    // Swaps red and blue, the reverse of CMarkup::ColorToText: "#4080FF" is read as 0x4080FF and
    // returned as 0xFF8040.
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

CModernColors::CModernColors(const CGenerationContext& c) {
    // Both top pairs share this background, as the highlight of a top item is judged by its text
    // colour alone.
    const COLORREF bar = Parse(c.MenuColorText, kPageWhite);
    Top = {QV_TR_NOOP("Core", "пункты главного меню"), Parse(c.FontColorText, 0), bar};
    TopHighlight = {QV_TR_NOOP("Core", "пункты главного меню под указателем"), Parse(c.FontHighlightText, 0), bar};
    Submenu = {QV_TR_NOOP("Core", "пункты подменю"), Parse(c.SubmenuFontColorText, 0), Parse(c.SubmenuColorText, kPageWhite)};
    SubmenuHighlight = {QV_TR_NOOP("Core", "выделенные пункты подменю"), Parse(c.SubmenuFontHighlightText, 0),
                        Parse(c.HighlightText, kPageWhite)};
}

std::vector<CModernColors::Pair> CModernColors::Unreadable() const {
    std::vector<Pair> out;
    // The order of this list is the order of the report's lines. Copies are returned, so the
    // result does not depend on this object's lifetime.
    for (const Pair* p : {&Top, &TopHighlight, &Submenu, &SubmenuHighlight})
        if (!p->IsReadable()) out.push_back(*p);
    return out;
}

// Uses CRLF line ends and takes the limit it prints from CContrast::kReadable.
std::string CModernColors::Report() const {
    const std::vector<Pair> pairs = Unreadable();
    if (pairs.empty()) return {};
    std::string out =
        CTranslation::Fill(QV_TR("Core", "Плохо читаются (контраст ниже %1):"), {CContrast::Text(CContrast::kReadable)}) +
        "\r\n";
    for (const Pair& p : pairs)
        out += "  " +
               CTranslation::Fill(QV_TR("Core", "%1: %2 на %3, %4"),
                                  {CTranslation::Text(p.name.c_str()), CMarkup::ColorToText(p.text),
                                   CMarkup::ColorToText(p.background), CContrast::Text(p.Ratio())}) +
               "\r\n";
    return out;
}
