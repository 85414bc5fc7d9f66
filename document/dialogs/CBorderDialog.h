#pragma once
#include "platform/CTranslation.h"
#include <cstdint>

#include "document/dialogs/CDataExchangeModel.h"
#include "platform/Colors.h"

// "Рамка/Окантовка Меню": the frame around the top bar and the lines between its
// cells, each a colour and a width ("нет", "1" ... "16": the index is the width).
// Which menu fields the two pairs stand for is the command's choice.
class CBorderDialog : public CDataExchangeModel {
public:
    int TemplateId() const override;
    std::string Caption() const override { return QV_TR("Core", "Рамка/Окантовка Меню"); }

    static constexpr int kWidthCount = 17;

    COLORREF m_clrFirst = 0;
    int32_t m_nFirstWidth = 0;
    COLORREF m_clrSecond = 0;
    int32_t m_nSecondWidth = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
