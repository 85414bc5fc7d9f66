#pragma once
#include <string>

#include "platform/CDialogModel.h"

// The custom JavaScript dialog (template 170): the menu's own script functions.
class CJavaScriptDialog : public CDialogModel {
public:
    enum : int { IDC_VALUE = 1001 };

    std::string Script;

    int TemplateId() const override { return 170; }
    std::string Caption() const override { return "JavaScript"; }
    CControlValues GetControls() const override;
    std::optional<std::string> SetControls(const CControlValues& values) override;
};
