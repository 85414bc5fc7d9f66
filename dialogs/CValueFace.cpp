#include "dialogs/CValueFace.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "document/dialogs/CValueDialog.h"

CValueFace::CValueFace(CValueDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 172, 50, parent) {
    AddGroup(tr("Введите значение"), 7, 7, 100, 36);
    // Any sign is allowed, so the edit takes any text and the model's parse check runs on OK.
    AddEdit(CValueDialog::IDC_VALUE, 15, 21, 84, 12);
    AddOkCancel(115, 7, 115, 24);
    Open();
}
