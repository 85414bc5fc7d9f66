/*
 * Exchanges the menu's colours and its two submenu flags with the dialog, and adds a contrast text
 * worked out from the values on show. ContrastOf copies those values into a temporary CMenuDef for
 * CColorContrast; GetControls uses it for the first display and OnControlChanged after a change,
 * so the text follows edits that the members do not hold yet.
 */
#include "document/dialogs/CMenuColorsDialog.h"

#include "document/dialogs/CColorContrast.h"
#include "document/dialogs/CDialogExchange.h"
#include "model/CMenuDef.h"
#include "res/resource.h"

namespace {
// The contrast of the colours and flags shown.
std::string ContrastOf(const CControlValues& shown) {
    // The border and space colours are not copied and keep CMenuDef's own defaults.
    CMenuDef colors;
    // A colour missing from the shown values counts as 0, which is black in a COLORREF.
    const auto color = [&shown](int id) { return static_cast<COLORREF>(CDialogExchange::Number(shown, id).value_or(0)); };
    colors.MenuColor = color(IDC_SWATCH_MENU_COLOR);
    colors.FontColor = color(IDC_SWATCH_FONT_COLOR);
    colors.FontHighlight = color(IDC_SWATCH_FONT_HIGHLIGHT);
    colors.SubmenuColor = color(IDC_SWATCH_SUBMENU_COLOR);
    colors.SubmenuFontColor = color(IDC_SWATCH_SUBMENU_FONT_COLOR);
    colors.SubmenuFontHighlight = color(IDC_SWATCH_SUBMENU_FONT_HIGHLIGHT);
    colors.SubmenuHighlight = color(IDC_SWATCH_SUBMENU_HIGHLIGHT);
    colors.OptionEditColors = CDialogExchange::Checked(shown, IDC_COLORS_EDIT_COLORS);
    colors.OptionEditFont = CDialogExchange::Checked(shown, IDC_COLORS_EDIT_FONT);
    return CColorContrast::ForMenu(colors);
}
}  // namespace

int CMenuColorsDialog::TemplateId() const { return IDD_MENU_COLORS; }

CControlValues CMenuColorsDialog::GetControls() const {
    // The base class must fill the values first, because ContrastOf reads them and not the
    // members.
    CControlValues controls = CDataExchangeModel::GetControls();
    controls[CDialogExchange::Key(IDC_COLORS_CONTRAST)] = ContrastOf(controls);
    return controls;
}

bool CMenuColorsDialog::OnControlChanged(int controlId, CControlValues& shown) const {
    (void)controlId;
    // Which control changed does not matter: the text is worked out again from all the shown
    // values it depends on.
    return CColorContrast::Put(IDC_COLORS_CONTRAST, ContrastOf(shown), shown);
}

// The contrast text has no member and so no line here; it is derived and not kept.
void CMenuColorsDialog::DoDataExchange(CDataExchange& dx) {
    dx.Color(IDC_SWATCH_MENU_COLOR, m_clrMenuColor);
    dx.Color(IDC_SWATCH_BORDER_COLOR, m_clrBorderColor);
    dx.Color(IDC_SWATCH_FONT_COLOR, m_clrFontColor);
    dx.Color(IDC_SWATCH_FONT_HIGHLIGHT, m_clrFontHighlight);
    dx.Color(IDC_SWATCH_SPACE_COLOR, m_clrSpaceColor);
    dx.CheckBox(IDC_COLORS_EDIT_COLORS, m_bEditColors);
    dx.Color(IDC_SWATCH_SUBMENU_COLOR, m_clrSubmenuColor);
    dx.Color(IDC_SWATCH_SUBMENU_BORDER_COLOR, m_clrSubmenuBorderColor);
    dx.CheckBox(IDC_COLORS_EDIT_FONT, m_bEditFont);
    dx.Color(IDC_SWATCH_SUBMENU_FONT_COLOR, m_clrSubmenuFontColor);
    dx.Color(IDC_SWATCH_SUBMENU_FONT_HIGHLIGHT, m_clrSubmenuFontHighlight);
    dx.Color(IDC_SWATCH_SUBMENU_HIGHLIGHT, m_clrSubmenuHighlight);
    dx.Color(IDC_SWATCH_ITEM_BORDER_COLOR, m_clrItemBorderColor);
}
