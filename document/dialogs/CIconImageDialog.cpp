#include "document/dialogs/CIconImageDialog.h"

#include "platform/CFileDialogModel.h"
#include "platform/CTranslation.h"

void CIconImageDialog::DoDataExchange(CDataExchange& dx) { dx.Text(IDC_VALUE, Location); }

CFileDialogModel CIconImageDialog::BrowseDialog() {
    return CFileDialogModel(true, "gif", "", OFN_HIDEREADONLY,
                            QV_TR("Core", "Изображения для веба (*.gif;*.jpg;*.png)|*.gif;*.jpg;*.png|Все файлы (*.*)|*.*||"),
                            QV_TR("Core", "Выбор изображения"));
}
