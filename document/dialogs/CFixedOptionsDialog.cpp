/*
 * Binds the position, size, auto-hide and submenu settings to their controls, together with the
 * limits that apply to some of them.
 */
#include "document/dialogs/CFixedOptionsDialog.h"

#include "res/resource.h"

int CFixedOptionsDialog::TemplateId() const { return IDD_FIXED_OPTIONS; }

void CFixedOptionsDialog::DoDataExchange(CDataExchange& dx) {
    dx.UInt(IDC_EDIT1, m_nPositionX);
    dx.UInt(IDC_EDIT2, m_nPositionY);
    dx.UInt(IDC_EDIT3, m_nTopItemHeight);
    dx.UInt(IDC_EDIT4, m_nMenuWidth);
    dx.UInt(IDC_EDIT5, m_nSubmenuWidth);
    dx.UInt(IDC_EDIT6, m_nSubmenuItemHeight);
    dx.CheckBox(IDC_FIXED_AUTO_HIDE, m_bAutoHide);
    // The delay is passed with the range 0.1 to 10.0, and the two offsets below with -1000 to
    // 1000.
    dx.Real(IDC_FIXED_TIMEOUT, m_dAutoHideDelay, 0.1, 10.0);
    dx.Int(IDC_EDIT7, m_nSubmenuOffsetX, -1000, 1000);
    dx.Int(IDC_EDIT8, m_nSubmenuOffsetY, -1000, 1000);
    dx.Int(IDC_EDIT9, m_nSubmenuShift);
}
