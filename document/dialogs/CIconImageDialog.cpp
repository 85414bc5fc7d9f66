/*
 * Binds Location to its text control and describes the file dialog that picks a picture for it.
 */
#include "document/dialogs/CIconImageDialog.h"

#include "platform/CFileDialogModel.h"

void CIconImageDialog::DoDataExchange(CDataExchange& dx) { dx.Text(IDC_VALUE, Location); }

CFileDialogModel CIconImageDialog::BrowseDialog() {
    return CFileDialogModel(true, "gif", "", OFN_HIDEREADONLY,
                            "Web Images (*.gif;*.jpg;*.png)|*.gif;*.jpg;*.png|All files (*.*)|*.*||", "Select Image");
}
