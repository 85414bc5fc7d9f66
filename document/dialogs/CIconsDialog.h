#pragma once
#include "platform/CTranslation.h"
#include <cstdint>

#include "document/dialogs/CDataExchangeModel.h"
#include "platform/Colors.h"

// "Значки": where menus show an icon column, its width and its colours.
class CIconsDialog : public CDataExchangeModel {
public:
    int TemplateId() const override;
    std::string Caption() const override { return QV_TR("Core", "Значки"); }

    // Index = IconMode: bit 0 the top menu, bit 1 the submenus.
    static constexpr int kModeCount = 4;
    static const char* const kModes[kModeCount];

    int32_t m_nColumnWidth = 0;
    int32_t m_nIconMode = 0;
    COLORREF m_clrBackColor = 0;
    COLORREF m_clrIconColor = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
