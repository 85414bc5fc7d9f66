/*
 * Ties six integer members to the edit fields of the dialog; only the top item height is given
 * limits, 1 to 300.
 */
#include "document/dialogs/CStandardOptionsDialog.h"

#include "res/resource.h"

int CStandardOptionsDialog::TemplateId() const { return IDD_STANDARD_OPTIONS; }

void CStandardOptionsDialog::DoDataExchange(CDataExchange& dx) {
    dx.Int(IDC_EDIT8, m_nSubmenuOffsetY);
    dx.Int(IDC_EDIT4, m_nTopItemWidth);
    dx.Int(IDC_EDIT5, m_nSubmenuWidth);
    dx.Int(IDC_EDIT9, m_nSubmenuItemHeight);
    dx.Int(IDC_EDIT3, m_nTopItemHeight, 1, 300);
    dx.Int(IDC_EDIT10, m_nSubmenuShift);
}
