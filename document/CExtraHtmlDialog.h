#pragma once
#include <string>

#include "platform/CDialogModel.h"

// The extra HTML dialog (template 144): HTML put into a cell of its own after the items.
class CExtraHtmlDialog : public CDialogModel {
public:
    enum : int { IDC_VALUE = 1001 };

    std::string Html;

    int TemplateId() const override { return 144; }
    std::string Caption() const override { return "Дополнительный HTML код"; }
    CControlValues GetControls() const override;
    std::optional<std::string> SetControls(const CControlValues& values) override;
};
