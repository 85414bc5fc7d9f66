/*
 * Shows the number widened to long long and takes it back as an int, with no range check here.
 */
#include "document/CValueDialog.h"

#include "document/CDialogExchange.h"

CControlValues CValueDialog::GetControls() const {
    return {{CDialogExchange::Key(IDC_VALUE), static_cast<long long>(Value)}};
}

std::optional<std::string> CValueDialog::SetControls(const CControlValues& values) {
    return CDialogExchange::TakeInt(values, IDC_VALUE, Value);
}
