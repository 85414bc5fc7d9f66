/*
 * Exchanges one address with its edit box and describes the file chooser for it. With a single
 * value, no working copy is needed to keep several fields in step.
 */
#include "document/CBaseUrlDialog.h"

#include "document/CDialogExchange.h"
#include "platform/CFileDialogModel.h"

CControlValues CBaseUrlDialog::GetControls() const { return {{CDialogExchange::Key(IDC_VALUE), BaseUrl}}; }

std::optional<std::string> CBaseUrlDialog::SetControls(const CControlValues& values) {
    return CDialogExchange::TakeText(values, IDC_VALUE, BaseUrl);
}

// Only describes the chooser; BaseUrl is not changed here.
CFileDialogModel CBaseUrlDialog::BrowseDialog() {
    return CFileDialogModel(true, "", "", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                            "Web Pages|*.htm;*.html;*.asp;*.cfm;|All files (*.*)|*.*||", "Select Web Page");
}
