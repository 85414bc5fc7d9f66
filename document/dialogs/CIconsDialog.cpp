/*
 * Binds the icon column's width, mode and two colours to their controls.
 */
#include "document/dialogs/CIconsDialog.h"

#include "res/resource.h"

// The order is fixed by the mode's bits: entry 3 is 1 + 2, both menus.
const char* const CIconsDialog::kModes[kModeCount] = {
    "Нет значков", "Только верхнее меню", "Только подменю", "Все меню",
};

int CIconsDialog::TemplateId() const { return IDD_ICONS; }

void CIconsDialog::DoDataExchange(CDataExchange& dx) {
    dx.Int(IDC_ICONS_COLUMN_WIDTH, m_nColumnWidth);
    dx.Index(IDC_ICONS_MODE, m_nIconMode, kModeCount);
    dx.Color(IDC_ICONS_BACK_COLOR, m_clrBackColor);
    dx.Color(IDC_ICONS_COLOR, m_clrIconColor);
}
