#pragma once
#include <string>

#include "platform/CDialogModel.h"

// The submenu options dialog (template 161): shift and width of one item's submenu.
class CSubmenuOptionsDialog : public CDialogModel {
public:
    enum : int { IDC_SHIFT_X = 1001, IDC_SHIFT_Y = 1002, IDC_WIDTH = 1003, IDC_NO_ICONS = 1033 };
    enum : int { MIN_WIDTH = 0, MAX_WIDTH = 1200 };

    std::string CaptionText = "Submenu Options";
    int ShiftX = 0;
    int ShiftY = 0;
    int SubmenuWidth = 0;
    bool NoIcons = false;

    int TemplateId() const override { return 161; }
    std::string Caption() const override { return CaptionText; }
    CControlValues GetControls() const override;
    // The shifts are plain ints (negative ones allowed); the width must lie in 0..1200.
    std::optional<std::string> SetControls(const CControlValues& values) override;
};
