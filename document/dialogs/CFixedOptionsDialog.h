/*
 * Holds the geometry and auto-hide settings of a Fixed menu as plain public members, all zero
 * until set from outside. DoDataExchange, called through the base class CDataExchangeModel, is
 * where they are bound to the dialog's controls.
 */
#pragma once
#include "platform/CTranslation.h"
#include <cstdint>

#include "document/dialogs/CDataExchangeModel.h"

// "Свойства фиксированного меню": position, sizes, auto-hide and submenu shifts of a
// Fixed menu.
class CFixedOptionsDialog : public CDataExchangeModel {
public:
    int TemplateId() const override;
    std::string Caption() const override { return QV_TR("Core", "Свойства фиксированного меню"); }

    int32_t m_nPositionX = 0;
    int32_t m_nPositionY = 0;
    int32_t m_nTopItemHeight = 0;
    int32_t m_nMenuWidth = 0;
    int32_t m_nSubmenuWidth = 0;
    int32_t m_nSubmenuItemHeight = 0;
    uint32_t m_bAutoHide = 0;
    double m_dAutoHideDelay = 0.0;
    int32_t m_nSubmenuOffsetX = 0;
    int32_t m_nSubmenuOffsetY = 0;
    int32_t m_nSubmenuShift = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
