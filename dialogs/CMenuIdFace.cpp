/*
 * Shows the model's translated note above one text box for the menu ID, with OK and Cancel on the
 * right.
 */
#include "dialogs/CMenuIdFace.h"

#include <QLineEdit>

#include "document/dialogs/CMenuIdDialog.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

CMenuIdFace::CMenuIdFace(CMenuIdDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 186, 95, parent) {
    AddLabel(QString::fromUtf8(CTranslation::Text(CMenuIdDialog::kNote)), 7, 7, 112, 40);
    AddLabel(tr("ID меню:"), 7, 56, 112, 8, AddEdit(IDC_EDIT1, 7, 66, 112, 12));
    AddOkCancel(129, 7, 129, 24);
    Open();
    // Replaces the caption that Open took from the model.
    setWindowTitle(tr("ID (номер) Меню"));
}
