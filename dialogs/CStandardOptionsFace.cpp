/*
 * Lays out the sizes and shifts of a Standard menu as text boxes, some limited to digits, and lets
 * the base class exchange them with the model.
 */
#include "dialogs/CStandardOptionsFace.h"

#include <QLineEdit>

#include "document/dialogs/CStandardOptionsDialog.h"
#include "res/resource.h"

CStandardOptionsFace::CStandardOptionsFace(CStandardOptionsDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 243, 183, parent) {
    // Without the digit filter a minus sign can be typed; the text goes to the model as it stands.
    AddLabel(tr("Сдвиг Меню по оси Y:"), 7, 12, 90, 8, AddEdit(IDC_EDIT8, 100, 10, 40, 12));

    // The tab order follows the rows as they stand, not the order of the exchange.
    AddGroup(tr("Размер меню:"), 7, 32, 165, 70);
    AddLabel(tr("Ширина Меню:"), 15, 48, 80, 8, AddEdit(IDC_EDIT4, 100, 46, 40, 12, DigitsOnly));
    AddLabel(tr("Ширина подменю:"), 15, 64, 80, 8, AddEdit(IDC_EDIT5, 100, 62, 40, 12, DigitsOnly));
    AddLabel(tr("Высота Меню:"), 15, 80, 80, 8, AddEdit(IDC_EDIT3, 100, 78, 40, 12, DigitsOnly));

    // This height takes free text too, unlike the three sizes in the group above.
    AddLabel(tr("Высота подменю:"), 7, 114, 90, 8, AddEdit(IDC_EDIT9, 100, 112, 40, 12));
    AddLabel(tr("Сдвиг:"), 7, 134, 90, 8, AddEdit(IDC_EDIT10, 100, 132, 40, 12, DigitsOnly));
    AddLabel(tr("%"), 144, 134, 12, 8);

    AddOkCancel(186, 7, 186, 24);
    Open();
    setWindowTitle(tr("Параметры Стандартного меню"));
}
