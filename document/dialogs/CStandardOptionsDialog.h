#pragma once
#include "platform/CTranslation.h"
#include <cstdint>

#include "document/dialogs/CDataExchangeModel.h"

// "Параметры Стандартного меню": sizes and the submenu shift of a Standard menu.
class CStandardOptionsDialog : public CDataExchangeModel {
public:
    int TemplateId() const override;
    std::string Caption() const override { return QV_TR("Core", "Параметры Стандартного меню"); }

    int32_t m_nSubmenuOffsetY = 0;
    int32_t m_nTopItemWidth = 0;
    int32_t m_nSubmenuWidth = 0;
    int32_t m_nSubmenuItemHeight = 0;
    int32_t m_nTopItemHeight = 0;
    int32_t m_nSubmenuShift = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
