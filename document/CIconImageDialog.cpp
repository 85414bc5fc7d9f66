/*
 * Exchanges one image location with its edit box and describes the chooser for picking a picture.
 * Describing the chooser changes nothing in the model; the location is set through SetControls.
 */
#include "document/CIconImageDialog.h"

#include "document/CDialogExchange.h"
#include "platform/CFileDialogModel.h"

CControlValues CIconImageDialog::GetControls() const { return {{CDialogExchange::Key(IDC_VALUE), Location}}; }

std::optional<std::string> CIconImageDialog::SetControls(const CControlValues& values) {
    return CDialogExchange::TakeText(values, IDC_VALUE, Location);
}

CFileDialogModel CIconImageDialog::BrowseDialog() {
    return CFileDialogModel(true, "gif", "", OFN_HIDEREADONLY,
                            "Web Images (*.gif;*.jpg;*.png)|*.gif;*.jpg;*.png|All files (*.*)|*.*||", "Select Image");
}
