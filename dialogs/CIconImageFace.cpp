#include "dialogs/CIconImageFace.h"

#include <QLineEdit>

#include "document/dialogs/CIconImageDialog.h"
#include "platform/CFileDialogModel.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"

CIconImageFace::CIconImageFace(CIconImageDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 250, 86, parent) {
    m_location = AddEdit(CIconImageDialog::IDC_VALUE, 7, 17, 180, 12);
    AddLabel(tr("Местоположение:"), 7, 7, 180, 8, m_location);
    AddButton(IDC_BROWSE, tr("Обзор..."), 193, 16, 50, 14, [this] { BrowsePicture(); });
    AddLabel(tr("Нужно указать полный URL путь к файлу, например http://... или путь в локальной папке "
                "C:/myimages/myimage.gif"),
             7, 37, 236, 24);
    AddOkCancel(139, 65, 193, 65);
    Open();
    // The caption is the program's own text, not a project text in the project's code page.
    setWindowTitle(tr("Значок изображения"));
}

void CIconImageFace::BrowsePicture() {
    CFileDialogModel file = CIconImageDialog::BrowseDialog();
    if (!UI().DoModal(file)) return;
    // The system's file names are UTF-8, not project texts; OK puts them into the code page.
    m_location->setText(QString::fromStdString(file.GetPathName()));
    m_location->setFocus(Qt::OtherFocusReason);
    ControlChanged(CIconImageDialog::IDC_VALUE);
}
