#pragma once
#include "platform/CTranslation.h"
#include <cstdint>
#include <string>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

// The settings of the modern export (template 172), kept in the profile: 1001 the width in
// pixels below which the menu folds behind a menu button (0: never), 1002 the name of the
// menu's landmark, in the project's code page (empty: the menu's word for "menu").
class CModernExportDialog : public CDataExchangeModel {
public:
    enum : int { IDC_COMPACT_BELOW = 1001, IDC_LABEL = 1002 };

    int32_t CompactBelow = 0;
    std::string Label;

    int TemplateId() const override { return IDD_MODERN_EXPORT; }
    std::string Caption() const override { return QV_TR("Core", "Экспорт современного меню"); }

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
