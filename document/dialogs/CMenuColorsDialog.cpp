/*
 * Binds eleven colours and two flags to their controls.
 */
#include "document/dialogs/CMenuColorsDialog.h"

#include "res/resource.h"

int CMenuColorsDialog::TemplateId() const { return IDD_MENU_COLORS; }

void CMenuColorsDialog::DoDataExchange(CDataExchange& dx) {
    dx.Color(IDC_SWATCH_MENU_COLOR, m_clrMenuColor);
    dx.Color(IDC_SWATCH_BORDER_COLOR, m_clrBorderColor);
    dx.Color(IDC_SWATCH_FONT_COLOR, m_clrFontColor);
    dx.Color(IDC_SWATCH_FONT_HIGHLIGHT, m_clrFontHighlight);
    dx.Color(IDC_SWATCH_SPACE_COLOR, m_clrSpaceColor);
    // The flags do not gate the exchange: submenu colours pass through whether or not
    // m_bEditColors and m_bEditFont are set, so the values are kept while a flag is off.
    dx.CheckBox(IDC_COLORS_EDIT_COLORS, m_bEditColors);
    dx.Color(IDC_SWATCH_SUBMENU_COLOR, m_clrSubmenuColor);
    dx.Color(IDC_SWATCH_SUBMENU_BORDER_COLOR, m_clrSubmenuBorderColor);
    dx.CheckBox(IDC_COLORS_EDIT_FONT, m_bEditFont);
    dx.Color(IDC_SWATCH_SUBMENU_FONT_COLOR, m_clrSubmenuFontColor);
    dx.Color(IDC_SWATCH_SUBMENU_FONT_HIGHLIGHT, m_clrSubmenuFontHighlight);
    dx.Color(IDC_SWATCH_SUBMENU_HIGHLIGHT, m_clrSubmenuHighlight);
    dx.Color(IDC_SWATCH_ITEM_BORDER_COLOR, m_clrItemBorderColor);
}
