/*
 * Exchanges one integer field with Value, giving no limits, and shows it as a number.
 */
#include "document/dialogs/CValueDialog.h"

#include "document/dialogs/CDialogExchange.h"

void CValueDialog::DoDataExchange(CDataExchange& dx) { dx.Int(IDC_VALUE, Value); }

CControlValues CValueDialog::GetControls() const {
    return {{CDialogExchange::Key(IDC_VALUE), static_cast<long long>(Value)}};
}
