/*
 * Offers four submenu settings as control values and takes them back as a unit. SetControls
 * returns the first error message, or nothing once all four are accepted.
 */
#include "document/CSubmenuOptionsDialog.h"

#include "document/CDialogExchange.h"

CControlValues CSubmenuOptionsDialog::GetControls() const {
    using X = CDialogExchange;
    return {{X::Key(IDC_SHIFT_X), static_cast<long long>(ShiftX)},
            {X::Key(IDC_SHIFT_Y), static_cast<long long>(ShiftY)},
            {X::Key(IDC_WIDTH), static_cast<long long>(SubmenuWidth)},
            {X::Key(IDC_NO_ICONS), NoIcons}};
}

std::optional<std::string> CSubmenuOptionsDialog::SetControls(const CControlValues& values) {
    using X = CDialogExchange;
    // Values go into locals and are stored only after every check passes: a shift of 5 with a
    // width of 1300 is refused, and ShiftX keeps its old value.
    int x = ShiftX, y = ShiftY, width = SubmenuWidth;
    bool noIcons = NoIcons;
    if (auto r = X::TakeInt(values, IDC_SHIFT_X, x)) return r;
    if (auto r = X::TakeInt(values, IDC_SHIFT_Y, y)) return r;
    if (auto r = X::TakeIntInRange(values, IDC_WIDTH, width, MIN_WIDTH, MAX_WIDTH)) return r;
    if (auto r = X::TakeFlag(values, IDC_NO_ICONS, noIcons)) return r;
    ShiftX = x;
    ShiftY = y;
    SubmenuWidth = width;
    NoIcons = noIcons;
    return std::nullopt;
}
