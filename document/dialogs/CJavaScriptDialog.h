#pragma once
#include <string>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

// The custom JavaScript dialog (template 170): the menu's own script functions.
class CJavaScriptDialog : public CDataExchangeModel {
public:
    enum : int { IDC_VALUE = 1001 };

    std::string Script;

    int TemplateId() const override { return IDD_JAVASCRIPT; }
    std::string Caption() const override { return "JavaScript"; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
