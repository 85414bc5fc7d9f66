/*
 * Binds the Html member to the dialog's single text control.
 */
#include "document/dialogs/CExtraHtmlDialog.h"

void CExtraHtmlDialog::DoDataExchange(CDataExchange& dx) { dx.Text(IDC_VALUE, Html); }
