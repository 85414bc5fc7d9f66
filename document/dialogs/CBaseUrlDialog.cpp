#include "document/dialogs/CBaseUrlDialog.h"

#include "platform/CFileDialogModel.h"
#include "platform/CTranslation.h"

void CBaseUrlDialog::DoDataExchange(CDataExchange& dx) { dx.Text(IDC_VALUE, BaseUrl); }

CFileDialogModel CBaseUrlDialog::BrowseDialog() {
    return CFileDialogModel(true, "", "", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                            QV_TR("Core", "Веб-страницы|*.htm;*.html;*.asp;*.cfm;|Все файлы (*.*)|*.*||"),
                            QV_TR("Core", "Выбор веб-страницы"));
}
