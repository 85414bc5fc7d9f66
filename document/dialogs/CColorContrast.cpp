/*
 * Turns menu colours into contrast texts by having CModernColors work out the text and background
 * pairs, then formatting the ratio of each. ForField returns a function that tries one candidate
 * colour on a scratch menu, and Show runs it on the colour a dialog is previewing. ForMenu reports
 * all four pairs for colours that are already complete. Put stores a text and tells the caller
 * whether the control needs refreshing.
 */
#include "document/dialogs/CColorContrast.h"

#include <vector>

#include "document/dialogs/CDialogExchange.h"
#include "generators/CGenerationContext.h"
#include "generators/CModernColors.h"
#include "model/CMenuDef.h"
#include "platform/CContrast.h"
#include "platform/CTranslation.h"
#include "res/resource.h"

namespace {
using Pair = CModernColors::Pair;
using Field = COLORREF CMenuDef::*;

// A menu's colours alone: the pairs depend on nothing else, and the items need no copy.
void CopyColors(const CMenuDef& from, CMenuDef& to) {
    // A colour that starts to affect a pair has to be added here too, or the scratch menu keeps
    // its default value for it.
    for (Field f : {&CMenuDef::MenuColor, &CMenuDef::FontColor, &CMenuDef::FontHighlight, &CMenuDef::SubmenuColor,
                    &CMenuDef::SubmenuFontColor, &CMenuDef::SubmenuFontHighlight, &CMenuDef::SubmenuHighlight})
        to.*f = from.*f;
    to.OptionEditColors = from.OptionEditColors;
    to.OptionEditFont = from.OptionEditFont;
}

// "4.6:1", or "2.1:1 — плохо читается" below the readable contrast, with the bound when asked.
std::string Ratio(const Pair& p, bool withBound) {
    const std::string text = CContrast::Text(p.Ratio());
    // A readable ratio is returned bare, whatever withBound says.
    if (p.IsReadable()) return text;
    if (!withBound) return CTranslation::Fill(QV_TR("Core", "%1 — плохо читается"), {text});
    return CTranslation::Fill(QV_TR("Core", "%1 — плохо читается, нужно от %2"),
                              {text, CContrast::Text(CContrast::kReadable)});
}

struct Named {
    const char* name;
    Pair CModernColors::*pair;
};
// PairsOf refers to these rows by index, so reordering them means changing its numbers as well.
constexpr Named kPairs[] = {
    {QV_TR_NOOP("Core", "Основное меню"), &CModernColors::Top},
    {QV_TR_NOOP("Core", "Подсветка меню"), &CModernColors::TopHighlight},
    {QV_TR_NOOP("Core", "Подменю"), &CModernColors::Submenu},
    {QV_TR_NOOP("Core", "Выделение подменю"), &CModernColors::SubmenuHighlight},
};

// The pairs a field colours, by their place in kPairs.
std::vector<int> PairsOf(Field field) {
    // The menu colour is the background of both the normal and the highlighted text, hence two
    // pairs.
    if (field == &CMenuDef::MenuColor) return {0, 1};
    if (field == &CMenuDef::FontColor) return {0};
    if (field == &CMenuDef::FontHighlight) return {1};
    if (field == &CMenuDef::SubmenuColor || field == &CMenuDef::SubmenuFontColor) return {2};
    if (field == &CMenuDef::SubmenuFontHighlight || field == &CMenuDef::SubmenuHighlight) return {3};
    return {};
}

// The submenu's colours and font are its own once their commands set one (as they do).
void TakeOwn(Field field, CMenuDef& menu) {
    if (field == &CMenuDef::SubmenuColor) menu.OptionEditColors = 1;
    if (field == &CMenuDef::SubmenuFontColor || field == &CMenuDef::SubmenuFontHighlight) menu.OptionEditFont = 1;
}
}  // namespace

CColorContrast::Function CColorContrast::ForField(const CMenuDef& menu, Field field) {
    const std::vector<int> pairs = PairsOf(field);
    if (pairs.empty()) return {};
    // The menu is captured by reference and must outlive the returned function; field and pairs
    // are copied.
    return [&menu, field, pairs](COLORREF color) {
        CMenuDef colors;
        CopyColors(menu, colors);
        // Sets the flags on the scratch copy only, so previewing a colour leaves the edited menu
        // unchanged.
        TakeOwn(field, colors);
        colors.*field = color;
        const CGenerationContext context(colors, 0);
        const CModernColors shown(context);
        std::string out;
        for (int i : pairs) {
            if (!out.empty()) out += "\n";
            const std::string ratio = Ratio(shown.*kPairs[i].pair, true);
            // MenuColor yields two lines, each with its pair's name; FontColor yields a single
            // line without one.
            out += pairs.size() > 1
                       ? CTranslation::Fill(QV_TR("Core", "%1: контраст %2"), {CTranslation::Text(kPairs[i].name), ratio})
                       : CTranslation::Fill(QV_TR("Core", "Контраст %1"), {ratio});
        }
        return out;
    };
}

std::string CColorContrast::ForMenu(const CMenuDef& colors) {
    // The flags are taken as they stand in colors, without TakeOwn, so the caller has to set them
    // beforehand.
    const CGenerationContext context(colors, 0);
    const CModernColors shown(context);
    std::string out = CTranslation::Fill(QV_TR("Core", "Контраст текста и фона (читается от %1):"),
                                         {CContrast::Text(CContrast::kReadable)});
    for (const Named& n : kPairs)
        out += "\n" + CTranslation::Fill("%1: %2", {CTranslation::Text(n.name), Ratio(shown.*n.pair, false)});
    return out;
}

bool CColorContrast::Show(const Function& contrast, CControlValues& shown) {
    if (!contrast) return false;
    // A preview without a number is measured as colour 0, black.
    const long long color = CDialogExchange::Number(shown, IDC_COLOR_PREVIEW).value_or(0);
    return Put(IDC_COLOR_CONTRAST, contrast(static_cast<COLORREF>(color)), shown);
}

bool CColorContrast::Put(int controlId, const std::string& text, CControlValues& shown) {
    CControlValue& slot = shown[CDialogExchange::Key(controlId)];
    // A slot that holds no string yet counts as changed, so the first text is reported even when
    // it is empty.
    if (const std::string* was = std::get_if<std::string>(&slot); was && *was == text) return false;
    slot = text;
    return true;
}
