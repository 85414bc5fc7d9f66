/*
 * Binds the Script member to the dialog's single text control.
 */
#include "document/dialogs/CJavaScriptDialog.h"

void CJavaScriptDialog::DoDataExchange(CDataExchange& dx) { dx.Text(IDC_VALUE, Script); }
