/*
 * Binds the shifts, the width and the icon flag to their controls.
 */
#include "document/dialogs/CSubmenuOptionsDialog.h"

void CSubmenuOptionsDialog::DoDataExchange(CDataExchange& dx) {
    dx.Int(IDC_SHIFT_X, ShiftX);
    dx.Int(IDC_SHIFT_Y, ShiftY);
    dx.Int(IDC_WIDTH, SubmenuWidth, MIN_WIDTH, MAX_WIDTH);
    dx.CheckBox(IDC_NO_ICONS, NoIcons);
}
