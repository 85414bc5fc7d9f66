#include "dialogs/CSubmenuOptionsFace.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "document/dialogs/CSubmenuOptionsDialog.h"

CSubmenuOptionsFace::CSubmenuOptionsFace(CSubmenuOptionsDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 202, 143, parent) {
    using D = CSubmenuOptionsDialog;
    AddGroup(tr("Смещение"), 7, 7, 130, 50);
    // The shifts may be negative, so they take any text and the model checks it on OK.
    AddLabel(tr("по оси X:"), 15, 22, 50, 8, AddEdit(D::IDC_SHIFT_X, 70, 20, 55, 12));
    AddLabel(tr("по оси Y:"), 15, 38, 50, 8, AddEdit(D::IDC_SHIFT_Y, 70, 36, 55, 12));
    AddLabel(tr("Ширина подменю:"), 7, 68, 70, 8, AddEdit(D::IDC_WIDTH, 80, 66, 55, 12, DigitsOnly));
    AddCheck(D::IDC_NO_ICONS, tr("Нет значков"), 7, 86, 120, 10);
    AddLabel(tr("Смещение будет применено для позиции подменю. "), 7, 104, 188, 24);
    AddOkCancel(145, 7, 145, 24);
    Open();
}
