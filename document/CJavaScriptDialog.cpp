/*
 * Passes the script text out to the dialog's one control and takes the edited text back under the
 * same key.
 */
#include "document/CJavaScriptDialog.h"

#include "document/CDialogExchange.h"

CControlValues CJavaScriptDialog::GetControls() const { return {{CDialogExchange::Key(IDC_VALUE), Script}}; }

std::optional<std::string> CJavaScriptDialog::SetControls(const CControlValues& values) {
    return CDialogExchange::TakeText(values, IDC_VALUE, Script);
}

