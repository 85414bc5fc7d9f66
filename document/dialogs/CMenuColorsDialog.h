#pragma once
#include "platform/CTranslation.h"
#include <cstdint>

#include "document/dialogs/CDataExchangeModel.h"
#include "platform/Colors.h"

// "Цвета меню": every colour of the top menu and the submenus in one place, and the
// two flags that give submenus colours and a font of their own. IDC_COLORS_CONTRAST shows
// the contrast of the menu's text and background pairs for the colours shown.
class CMenuColorsDialog : public CDataExchangeModel {
public:
    int TemplateId() const override;
    std::string Caption() const override { return QV_TR("Core", "Цвета меню"); }
    CControlValues GetControls() const override;
    bool OnControlChanged(int controlId, CControlValues& shown) const override;

    COLORREF m_clrMenuColor = 0;
    COLORREF m_clrBorderColor = 0;
    COLORREF m_clrFontColor = 0;
    COLORREF m_clrFontHighlight = 0;
    COLORREF m_clrSpaceColor = 0;
    uint32_t m_bEditColors = 0;
    COLORREF m_clrSubmenuColor = 0;
    COLORREF m_clrSubmenuBorderColor = 0;
    uint32_t m_bEditFont = 0;
    COLORREF m_clrSubmenuFontColor = 0;
    COLORREF m_clrSubmenuFontHighlight = 0;
    COLORREF m_clrSubmenuHighlight = 0;
    COLORREF m_clrItemBorderColor = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
