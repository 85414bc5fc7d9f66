#pragma once
#include "platform/CTranslation.h"
#include <string>

#include <cstdint>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

class CFileDialogModel;

// The item properties dialog (template 131, "Пункт меню"): the six values of one item.
class CItemPropertiesDialog : public CDataExchangeModel {
public:
    enum : int {
        IDC_NAME = 1001,
        IDC_LINK = 1002,
        IDC_TOOLTIP = 1031,
        IDC_TARGET = 1032,
        IDC_IS_HTML = 1033,
        IDC_HTML = 1034,
        IDC_BROWSE_LINK = 3,
    };

    // The name a new item starts with, there to be typed over.
    static constexpr const char* kNewItemName = "new item";

    std::string Name = kNewItemName;
    std::string Link;
    std::string Tooltip;
    std::string Target;
    uint32_t IsHtml = 0;
    std::string Html;

    int TemplateId() const override { return IDD_ITEM; }
    std::string Caption() const override { return QV_TR("Core", "Пункт меню"); }

    // The items of the target combo, in the order the sorted combo shows them.
    static const char* const* TargetItems();
    static int TargetItemCount() { return 4; }
    // With free HTML ticked only the HTML box (and the name) can be edited, else the reverse.
    static bool IsControlEnabled(int controlId, bool htmlChecked);
    bool IsControlEnabled(int controlId, const CControlValues& shown) const override;
    // "Обзор..." for the link: a link relative to the page's folder, the chosen file's
    // name and extension without its folder.
    static CFileDialogModel BrowseDialog();
    static std::string LinkFromChosenFile(const std::string& path);

protected:
    // All six controls are taken without validation, the disabled ones too.
    void DoDataExchange(CDataExchange& dx) override;
};
