/*
 * Binds the two arrow text controls to their HTML strings.
 */
#include "document/dialogs/CArrowsDialog.h"

void CArrowsDialog::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_BACK, BackArrow);
    dx.Text(IDC_FORWARD, ForwardArrow);
}
