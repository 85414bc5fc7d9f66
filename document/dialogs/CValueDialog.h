#pragma once
#include <string>

#include <cstdint>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

// A whole number asked for under a caption of the command's (template 163). Any
// sign and size is accepted; only text that is no number is refused.
class CValueDialog : public CDataExchangeModel {
public:
    enum : int { IDC_VALUE = 1001 };

    int32_t Value = 0;
    std::string CaptionText;

    int TemplateId() const override { return IDD_VALUE; }
    std::string Caption() const override { return CaptionText; }
    // The value is shown as a number, which is what its callers read back.
    CControlValues GetControls() const override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
