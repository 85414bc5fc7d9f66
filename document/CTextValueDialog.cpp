/*
 * Exchanges a single text value with its control, using the same key for showing and taking.
 */
#include "document/CTextValueDialog.h"

#include "document/CDialogExchange.h"

CControlValues CTextValueDialog::GetControls() const { return {{CDialogExchange::Key(IDC_VALUE), Value}}; }

std::optional<std::string> CTextValueDialog::SetControls(const CControlValues& values) {
    return CDialogExchange::TakeText(values, IDC_VALUE, Value);
}

