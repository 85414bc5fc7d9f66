#pragma once
#include "platform/CTranslation.h"
#include <string>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

// The custom arrows dialog (template 169): the HTML of the back and forward arrows.
class CArrowsDialog : public CDataExchangeModel {
public:
    enum : int { IDC_BACK = 1001, IDC_FORWARD = 1002 };

    std::string BackArrow;
    std::string ForwardArrow;

    int TemplateId() const override { return IDD_ARROWS; }
    std::string Caption() const override { return QV_TR("Core", "Выбор стрелки"); }

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
