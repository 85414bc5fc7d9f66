#include "dialogs/CExtraHtmlFace.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "document/dialogs/CExtraHtmlDialog.h"

CExtraHtmlFace::CExtraHtmlFace(CExtraHtmlDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 248, 108, parent) {
    AddMultiLineEdit(CExtraHtmlDialog::IDC_VALUE, 7, 7, 177, 69)
        ->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AddLabel(tr("Quorvane автоматически создаст новую ячейку меню и вставит введенный вами текст."), 7, 82,
             177, 20);
    AddOkCancel(191, 7, 191, 24);
    Open();
    // The caption is the program's own text, not a project text in the project's code page.
    setWindowTitle(tr("Дополнительный HTML код"));
}
