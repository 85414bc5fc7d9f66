/*
 * Binds the icon column's width, mode and colours to their controls.
 */
#include "document/dialogs/CIconsDialog.h"

#include "platform/CTranslation.h"

#include "res/resource.h"

// The position is the bit mask: 1 top menu, 2 submenus, 3 both, so the order must stay.
const char* const CIconsDialog::kModes[kModeCount] = {
    QV_TR_NOOP("Core", "Нет значков"), QV_TR_NOOP("Core", "Только верхнее меню"), QV_TR_NOOP("Core", "Только подменю"), QV_TR_NOOP("Core", "Все меню"),
};

int CIconsDialog::TemplateId() const { return IDD_ICONS; }

void CIconsDialog::DoDataExchange(CDataExchange& dx) {
    dx.Int(IDC_ICONS_COLUMN_WIDTH, m_nColumnWidth);
    dx.Index(IDC_ICONS_MODE, m_nIconMode, kModeCount);
    dx.Color(IDC_ICONS_BACK_COLOR, m_clrBackColor);
    dx.Color(IDC_ICONS_COLOR, m_clrIconColor);
}
