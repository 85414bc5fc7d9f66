/*
 * Lays out the properties of a fixed menu in dialog units: position, sizes, auto-hide and submenu
 * offset. Each field is tied to the model only by its control ID, so an ID and its label must be
 * moved together.
 */
#include "dialogs/CFixedOptionsFace.h"

#include <QLineEdit>

#include "document/dialogs/CFixedOptionsDialog.h"
#include "res/resource.h"

CFixedOptionsFace::CFixedOptionsFace(CFixedOptionsDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 251, 182, parent) {
    AddGroup(tr("Позиция меню:"), 7, 7, 121, 48);
    AddLabel(tr("X:"), 15, 22, 18, 8, AddEdit(IDC_EDIT1, 36, 20, 45, 12, DigitsOnly));
    AddLabel(tr("Y:"), 15, 38, 18, 8, AddEdit(IDC_EDIT2, 36, 36, 45, 12, DigitsOnly));

    AddGroup(tr("Размер меню:"), 7, 60, 121, 84);
    AddLabel(tr("Высота Меню:"), 14, 75, 74, 8, AddEdit(IDC_EDIT3, 90, 73, 32, 12, DigitsOnly));
    AddLabel(tr("Ширина Меню:"), 14, 91, 74, 8, AddEdit(IDC_EDIT4, 90, 89, 32, 12, DigitsOnly));
    // Here width comes before height, the reverse of the two menu rows above, so the IDs do not
    // follow one pattern.
    AddLabel(tr("Ширина подменю:"), 14, 107, 74, 8, AddEdit(IDC_EDIT5, 90, 105, 32, 12, DigitsOnly));
    AddLabel(tr("Высота подменю:"), 14, 123, 74, 8, AddEdit(IDC_EDIT6, 90, 121, 32, 12, DigitsOnly));

    AddCheck(IDC_FIXED_AUTO_HIDE, tr("Авто-скрытие"), 134, 11, 100, 10);
    // Made without DigitsOnly, unlike the position and size fields, so that filter does not limit
    // what is typed here.
    AddLabel(tr("Тайм-аут:"), 134, 31, 44, 8, AddEdit(IDC_FIXED_TIMEOUT, 180, 29, 34, 12));
    AddLabel(tr("сек."), 218, 31, 24, 8);

    AddGroup(tr("Смещение подменю:"), 134, 60, 110, 84);
    // dX and dY also go without DigitsOnly, which would keep out a minus sign; the percentage
    // below them has it.
    AddLabel(tr("dX:"), 142, 75, 30, 8, AddEdit(IDC_EDIT7, 172, 73, 45, 12));
    AddLabel(tr("dY:"), 142, 91, 30, 8, AddEdit(IDC_EDIT8, 172, 89, 45, 12));
    AddLabel(tr("Сдвиг:"), 142, 107, 30, 8, AddEdit(IDC_EDIT9, 172, 105, 45, 12, DigitsOnly));
    AddLabel(tr("%"), 221, 107, 12, 8);

    AddOkCancel(70, 158, 131, 158);
    Open();
    setWindowTitle(tr("Свойства фиксированного меню"));
}
