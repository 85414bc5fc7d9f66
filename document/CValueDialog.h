#pragma once
#include <string>

#include "platform/CDialogModel.h"

// A whole number asked for under a caption of the command's (template 163). Any
// sign and size is accepted; only text that is no number is refused.
class CValueDialog : public CDialogModel {
public:
    enum : int { IDC_VALUE = 1001 };

    int Value = 0;
    std::string CaptionText;

    int TemplateId() const override { return 163; }
    std::string Caption() const override { return CaptionText; }
    CControlValues GetControls() const override;
    std::optional<std::string> SetControls(const CControlValues& values) override;
};
