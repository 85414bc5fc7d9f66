#include "dialogs/CJavaScriptFace.h"

#include <QPlainTextEdit>

#include "document/dialogs/CJavaScriptDialog.h"

CJavaScriptFace::CJavaScriptFace(CJavaScriptDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 250, 120, parent) {
    QPlainTextEdit* script = AddMultiLineEdit(CJavaScriptDialog::IDC_VALUE, 7, 7, 179, 93, true);
    script->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    script->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AddLabel(tr("*Добавьте свои пользовательские функции"), 7, 104, 179, 8);
    AddOkCancel(193, 7, 193, 24);
    Open();
    // The caption is the program's own text, not a project text in the project's code page.
    setWindowTitle(tr("JavaScript"));
}
