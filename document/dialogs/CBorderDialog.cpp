/*
 * Ties the frame and cell-line controls to two colour and width pairs; the 17 choices are widths 0
 * to 16.
 */
#include "document/dialogs/CBorderDialog.h"

#include "res/resource.h"

int CBorderDialog::TemplateId() const { return IDD_BORDERS; }

void CBorderDialog::DoDataExchange(CDataExchange& dx) {
    dx.Color(IDC_BORDERS_FRAME_COLOR, m_clrFirst);
    dx.Index(IDC_BORDERS_FRAME_WIDTH, m_nFirstWidth, kWidthCount);
    dx.Color(IDC_BORDERS_CELL_COLOR, m_clrSecond);
    dx.Index(IDC_BORDERS_CELL_WIDTH, m_nSecondWidth, kWidthCount);
}
