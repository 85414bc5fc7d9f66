#pragma once
#include "platform/CTranslation.h"
#include <string>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

// The extra HTML dialog (template 144): HTML put into a cell of its own after the items.
class CExtraHtmlDialog : public CDataExchangeModel {
public:
    enum : int { IDC_VALUE = 1001 };

    std::string Html;

    int TemplateId() const override { return IDD_EXTRA_HTML; }
    std::string Caption() const override { return QV_TR("Core", "Дополнительный HTML код"); }

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
