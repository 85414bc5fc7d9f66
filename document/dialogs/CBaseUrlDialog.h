#pragma once
#include "platform/CTranslation.h"
#include <string>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

class CFileDialogModel;

// The base URL dialog (template 140): put before every link and picture path of the menu.
class CBaseUrlDialog : public CDataExchangeModel {
public:
    enum : int { IDC_VALUE = 1001 };

    std::string BaseUrl;

    int TemplateId() const override { return IDD_BASE_URL; }
    std::string Caption() const override { return QV_TR("Core", "Выбор базового адреса (URL)"); }

    // "Найти файл...": the chosen page's full path becomes the base URL.
    static CFileDialogModel BrowseDialog();

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
