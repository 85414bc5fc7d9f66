#pragma once
#include <string>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

// A one-line text asked for under a caption of the command's (template 171).
class CTextValueDialog : public CDataExchangeModel {
public:
    enum : int { IDC_VALUE = 1001 };

    std::string CaptionText;
    std::string Value;

    int TemplateId() const override { return IDD_TEXT; }
    std::string Caption() const override { return CaptionText; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
