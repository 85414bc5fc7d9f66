#pragma once
#include "platform/CTranslation.h"
#include <string>

#include <cstdint>

#include "document/dialogs/CDataExchangeModel.h"
#include "res/resource.h"

// The find and replace dialog (template 167): what to find, what to put in its place,
// and which item fields to search.
class CFindAndReplaceDialog : public CDataExchangeModel {
public:
    enum : int {
        IDC_FIND = 1001,
        IDC_REPLACE = 1002,
        IDC_IN_LABELS = 1033,
        IDC_IN_URLS = 1034,
        IDC_IN_TARGETS = 1035,
        IDC_IN_TOOLTIPS = 1036,
    };

    uint32_t InLabels = 1;
    uint32_t InUrls = 0;
    uint32_t InTargets = 0;
    uint32_t InTooltips = 0;
    std::string FindText;
    std::string ReplaceText;

    int TemplateId() const override { return IDD_FIND_REPLACE; }
    std::string Caption() const override { return QV_TR("Core", "Поиск & Замена"); }
    // OK cannot be pressed while the find text is empty: that is refused with an empty
    // message, which the user interface shows as nothing (the dialog just stays open).
    std::optional<std::string> SetControls(const CControlValues& values) override;

    // OK is enabled exactly while the find text is not empty.
    static bool IsOkEnabled(const std::string& findText) { return !findText.empty(); }
    bool IsOkEnabled(const CControlValues& shown) const override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
