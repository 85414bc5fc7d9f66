/*
 * Lays out the find and replace dialog in dialog units, giving each field and check box an ID from
 * the model, and calls Open once they all exist.
 */
#include "dialogs/CFindAndReplaceFace.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "document/dialogs/CFindAndReplaceDialog.h"

CFindAndReplaceFace::CFindAndReplaceFace(CFindAndReplaceDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 226, 78, parent) {
    using D = CFindAndReplaceDialog;
    // AddEdit is evaluated as an argument, so the field is created before the label that refers to
    // it.
    AddLabel(tr("Найти:"), 7, 9, 42, 8, AddEdit(D::IDC_FIND, 52, 7, 110, 12));
    AddLabel(tr("Заменить:"), 7, 25, 42, 8, AddEdit(D::IDC_REPLACE, 52, 23, 110, 12));
    AddCheck(D::IDC_IN_LABELS, tr("Ярлыки"), 7, 44, 72, 10);
    AddCheck(D::IDC_IN_URLS, tr("URL-ссылки"), 85, 44, 77, 10);
    AddCheck(D::IDC_IN_TARGETS, tr("Целевые окна"), 7, 58, 72, 10);
    AddCheck(D::IDC_IN_TOOLTIPS, tr("Подсказки"), 85, 58, 77, 10);
    AddOkCancel(169, 7, 169, 24);
    Open();
    // The caption is the program's own text, not a project text in the project's code page.
    setWindowTitle(tr("Поиск & Замена"));
}
