#pragma once
#include "platform/CTranslation.h"
#include <string>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

class CFileDialogModel;

// The icon picture dialog (template 168): the address or local path of an item's icon picture.
class CIconImageDialog : public CDataExchangeModel {
public:
    enum : int { IDC_VALUE = 1001 };

    std::string Location;

    int TemplateId() const override { return IDD_ICON_IMAGE; }
    std::string Caption() const override { return QV_TR("Core", "Значок изображения"); }

    // "Обзор...": the chosen picture's full path goes into the location.
    static CFileDialogModel BrowseDialog();

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
