#include "dialogs/CFixedOptionsFace.h"

#include <QLineEdit>

#include "document/CFixedOptionsDialog.h"
#include "res/resource.h"

CFixedOptionsFace::CFixedOptionsFace(CFixedOptionsDialog& model, IUserInterface& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 251, 182, parent) {
    AddGroup(tr("Позиция меню:"), 7, 7, 115, 48);
    AddLabel(tr("X:"), 15, 22, 18, 8, AddEdit(IDC_EDIT1, 36, 20, 45, 12, DigitsOnly));
    AddLabel(tr("Y:"), 15, 38, 18, 8, AddEdit(IDC_EDIT2, 36, 36, 45, 12, DigitsOnly));

    AddGroup(tr("Размер меню:"), 7, 60, 115, 84);
    AddLabel(tr("Высота Меню:"), 15, 75, 64, 8, AddEdit(IDC_EDIT3, 81, 73, 34, 12, DigitsOnly));
    AddLabel(tr("Ширина Меню:"), 15, 91, 64, 8, AddEdit(IDC_EDIT4, 81, 89, 34, 12, DigitsOnly));
    AddLabel(tr("Ширина подменю:"), 15, 107, 64, 8, AddEdit(IDC_EDIT5, 81, 105, 34, 12, DigitsOnly));
    AddLabel(tr("Высота подменю:"), 15, 123, 64, 8, AddEdit(IDC_EDIT6, 81, 121, 34, 12, DigitsOnly));

    AddCheck(IDC_FIXED_AUTO_HIDE, tr("Авто-скрытие"), 137, 11, 100, 10);
    AddLabel(tr("Тайм-аут:"), 137, 31, 40, 8, AddEdit(IDC_FIXED_TIMEOUT, 180, 29, 34, 12));
    AddLabel(tr("сек."), 218, 31, 24, 8);

    AddGroup(tr("Смещение подменю:"), 129, 60, 115, 84);
    AddLabel(tr("dX:"), 137, 75, 30, 8, AddEdit(IDC_EDIT7, 170, 73, 45, 12));
    AddLabel(tr("dY:"), 137, 91, 30, 8, AddEdit(IDC_EDIT8, 170, 89, 45, 12));
    AddLabel(tr("Сдвиг:"), 137, 107, 30, 8, AddEdit(IDC_EDIT9, 170, 105, 45, 12, DigitsOnly));
    AddLabel(tr("%"), 219, 107, 12, 8);

    AddOkCancel(70, 158, 131, 158);
    Open();
}
