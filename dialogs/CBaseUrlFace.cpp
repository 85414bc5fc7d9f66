#include "dialogs/CBaseUrlFace.h"

#include <QLineEdit>

#include "document/dialogs/CBaseUrlDialog.h"
#include "platform/CFileDialogModel.h"
#include "platform/IUserInterface.h"

namespace {
constexpr int IDC_FIND_FILE = 3;
}

CBaseUrlFace::CBaseUrlFace(CBaseUrlDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 299, 104, parent) {
    m_url = AddEdit(CBaseUrlDialog::IDC_VALUE, 7, 42, 285, 12);
    AddLabel(tr("Выберите базовый адрес (URL) для вашего меню. Это может быть http:// URL, или вы можете "
                "выбрать файл, для которого вы делали меню. Как правило используется URL вашей домашней "
                "страницы:"),
             7, 7, 285, 32, m_url);
    AddLabel(tr("Базовый URL добавляется перед каждой ссылкой (A HREF) и в пути к изображениям (IMG SRC)"), 7,
             60, 285, 18);
    AddButton(IDC_FIND_FILE, tr("Найти файл..."), 7, 83, 64, 14, [this] { BrowsePage(); });
    AddOkCancel(188, 83, 242, 83);
    Open();
    // The caption is the program's own text, not a project text in the project's code page.
    setWindowTitle(tr("Выбор базового адреса (URL)"));
}

void CBaseUrlFace::BrowsePage() {
    CFileDialogModel file = CBaseUrlDialog::BrowseDialog();
    if (!UI().DoModal(file)) return;
    // The model takes the page's path from the box on OK, so Cancel still keeps the old address.
    // The system's file names are UTF-8, not project texts; OK puts them into the code page.
    m_url->setText(QString::fromStdString(file.GetPathName()));
    m_url->setFocus(Qt::OtherFocusReason);
    ControlChanged(CBaseUrlDialog::IDC_VALUE);
}
