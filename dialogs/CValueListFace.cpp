/*
 * Builds a dialog whose drop-down offers the numbers from 0 up, with OK and Cancel below it.
 */
#include "dialogs/CValueListFace.h"

#include <QComboBox>

#include "document/dialogs/CValueListDialog.h"

CValueListFace::CValueListFace(CValueListDialog& model, const CFaceContext& ui, QWidget* parent)
    : CTemplateDialog(model, ui, 124, 68, parent) {
    AddGroup(tr("Введите значение:"), 7, 7, 110, 34);
    QStringList numbers;
    // Items start at 0 without gaps, so the selected index is the number itself: picking "7" gives
    // index 7.
    for (int i = 0; i < CValueListDialog::ITEM_COUNT; ++i) numbers << QString::number(i);
    QComboBox* list = AddList(CValueListDialog::IDC_LIST, numbers, 15, 21, 94, 80);
    list->setMaxVisibleItems(CValueListDialog::ITEM_COUNT);
    AddOkCancel(13, 47, 67, 47);
    Open();
}
