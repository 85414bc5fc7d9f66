#include "dialogs/CItemPropertiesFace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "document/dialogs/CItemPropertiesDialog.h"
#include "platform/CFileDialogModel.h"
#include "platform/IUserInterface.h"

CItemPropertiesFace::CItemPropertiesFace(CItemPropertiesDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 243, 210, parent) {
    using D = CItemPropertiesDialog;
    QLineEdit* name = AddEdit(D::IDC_NAME, 7, 17, 159, 12);
    AddLabel(tr("Имя меню:"), 7, 7, 159, 8, name);
    m_link = AddEdit(D::IDC_LINK, 7, 49, 229, 12);
    AddLabel(tr("Укажите URL:"), 7, 39, 159, 8, m_link);
    AddButton(D::IDC_BROWSE_LINK, tr("Обзор..."), 186, 71, 50, 14, [this] { BrowseLink(); });

    QStringList targets;
    for (int i = 0; i < D::TargetItemCount(); ++i) targets << QString::fromLatin1(D::TargetItems()[i]);
    AddLabel(tr("Целевое окно:"), 7, 75, 70, 8, AddTextCombo(D::IDC_TARGET, targets, 79, 73, 57, 60, true));
    QPlainTextEdit* tooltip = AddMultiLineEdit(D::IDC_TOOLTIP, 7, 102, 129, 27);
    // A box this low has no room for scroll bars; its lines wrap and it scrolls with the caret.
    tooltip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tooltip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AddLabel(tr("Подсказка:"), 7, 92, 129, 8, tooltip);
    AddCheck(D::IDC_IS_HTML, tr("Произвольный HTML код"), 7, 141, 160, 10);
    QPlainTextEdit* html = AddMultiLineEdit(D::IDC_HTML, 7, 156, 229, 47);
    html->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    html->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AddOkCancel(186, 7, 186, 24);
    Open();
    // The name a new item starts with is there to be typed over: what is typed replaces it.
    if (model.Name == D::kNewItemName) {
        name->setFocus(Qt::OtherFocusReason);
        name->selectAll();
    }
    // The caption is the program's own text, not a project text in the project's code page.
    setWindowTitle(tr("Пункт меню"));
}

void CItemPropertiesFace::BrowseLink() {
    CFileDialogModel file = CItemPropertiesDialog::BrowseDialog();
    if (!UI().DoModal(file)) return;
    // The page links to a file beside it: the name alone, relative to the page's folder. The
    // system's file names are UTF-8, not project texts; OK puts them into the code page.
    m_link->setText(QString::fromStdString(CItemPropertiesDialog::LinkFromChosenFile(file.GetPathName())));
    m_link->setFocus(Qt::OtherFocusReason);
    ControlChanged(CItemPropertiesDialog::IDC_LINK);
}
