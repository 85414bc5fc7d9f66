/*
 * Binds the base URL to its single text control and sets up the file dialog that picks an existing
 * web page.
 */
#include "document/dialogs/CBaseUrlDialog.h"

#include "platform/CFileDialogModel.h"

void CBaseUrlDialog::DoDataExchange(CDataExchange& dx) { dx.Text(IDC_VALUE, BaseUrl); }

CFileDialogModel CBaseUrlDialog::BrowseDialog() {
    return CFileDialogModel(true, "", "", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                            "Web Pages|*.htm;*.html;*.asp;*.cfm;|All files (*.*)|*.*||", "Select Web Page");
}
