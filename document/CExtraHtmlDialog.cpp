/*
 * Exchanges one HTML text with its edit box, passing the field itself as the target.
 */
#include "document/CExtraHtmlDialog.h"

#include "document/CDialogExchange.h"

CControlValues CExtraHtmlDialog::GetControls() const { return {{CDialogExchange::Key(IDC_VALUE), Html}}; }

std::optional<std::string> CExtraHtmlDialog::SetControls(const CControlValues& values) {
    return CDialogExchange::TakeText(values, IDC_VALUE, Html);
}

