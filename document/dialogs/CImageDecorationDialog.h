#pragma once
#include "platform/CTranslation.h"
#include <cstdint>
#include <string>

#include "document/dialogs/CDataExchangeModel.h"

// "Оформление изображением": the decoration image sets of the top menu and the
// submenus, and which items get arrows.
class CImageDecorationDialog : public CDataExchangeModel {
public:
    int TemplateId() const override;
    std::string Caption() const override { return QV_TR("Core", "Оформление изображением"); }

    // The entries of the lists, index 0 first; the submenu list lacks the last one.
    static constexpr int kTopImageCount = 14;
    static constexpr int kSubmenuImageCount = 13;
    static const char* const kImageNames[kTopImageCount];
    static constexpr int kArrowModeCount = 3;
    static const char* const kArrowModes[kArrowModeCount];

    int32_t m_nTopImage = 0;
    int32_t m_nArrowMode = 0;
    int32_t m_nSubmenuImage = 0;
    uint32_t m_bUnicodeArrows = 0;
    // Where the pictures of the sets lie (ends with '/'), for the dialog to show them;
    // empty when it shows none. Not exchanged.
    std::string m_strStylesDir;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
