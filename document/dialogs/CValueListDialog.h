#pragma once
#include <string>

#include "platform/CDialogModel.h"
#include "res/resource.h"

// A number from 0 to 9 chosen in a drop-down list under a caption of the command's
// (template 158). The member is the selected index, which equals the number shown;
// -1 while nothing is selected (a current value outside the list selects nothing).
class CValueListDialog : public CDialogModel {
public:
    enum : int { IDC_LIST = 1032 };
    enum : int { ITEM_COUNT = 10 };

    int Index = -1;
    std::string CaptionText;

    int TemplateId() const override { return IDD_PADDING; }
    std::string Caption() const override { return CaptionText; }
    // The index shown is -1 when Index is outside the list.
    CControlValues GetControls() const override;
    // Takes an index or an item's text; a value that is not in the list is refused.
    std::optional<std::string> SetControls(const CControlValues& values) override;
};
