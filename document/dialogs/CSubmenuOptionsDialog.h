#pragma once
#include <cstdint>
#include <string>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

// The submenu options dialog (template 161): shift and width of one item's submenu.
class CSubmenuOptionsDialog : public CDataExchangeModel {
public:
    enum : int { IDC_SHIFT_X = 1001, IDC_SHIFT_Y = 1002, IDC_WIDTH = 1003, IDC_NO_ICONS = 1033 };
    enum : int { MIN_WIDTH = 0, MAX_WIDTH = 1200 };

    std::string CaptionText = "Submenu Options";
    int32_t ShiftX = 0;
    int32_t ShiftY = 0;
    int32_t SubmenuWidth = 0;
    uint32_t NoIcons = 0;

    int TemplateId() const override { return IDD_SUBMENU; }
    std::string Caption() const override { return CaptionText; }

protected:
    // The shifts are plain ints (negative ones allowed); the width must lie in 0..1200.
    void DoDataExchange(CDataExchange& dx) override;
};
