/*
 * Exchanges the single text field with Value, giving no limits.
 */
#include "document/dialogs/CTextValueDialog.h"

void CTextValueDialog::DoDataExchange(CDataExchange& dx) { dx.Text(IDC_VALUE, Value); }
