/*
 * Builds a dialog with one text edit and OK and Cancel below it; the edit is added first, so it
 * leads the tab order.
 */
#include "dialogs/CTextValueFace.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "document/dialogs/CTextValueDialog.h"

CTextValueFace::CTextValueFace(CTextValueDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 229, 47, parent) {
    AddEdit(CTextValueDialog::IDC_VALUE, 7, 7, 215, 12);
    AddOkCancel(118, 26, 172, 26);
    Open();
}
