/*
 * Lays out the icon column's width, the choice of menus that show it and its two colour swatches,
 * then calls Open() once all controls are made.
 */
#include "dialogs/CIconsFace.h"

#include <QComboBox>
#include <QLineEdit>

#include "document/dialogs/CIconsDialog.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

CIconsFace::CIconsFace(CIconsDialog& model, const CFaceContext& ui, QWidget* parent)
    : COptionSwatchDialog(model, ui, 187, 135, parent) {
    QStringList modes;
    // Entries keep the order of kModes, so a row's index is the index in that table.
    for (const char* mode : CIconsDialog::kModes) modes << QString::fromUtf8(CTranslation::Text(mode));
    AddLabel(tr("Ширина колонки:"), 7, 10, 70, 8, AddEdit(IDC_ICONS_COLUMN_WIDTH, 80, 8, 36, 12, DigitsOnly));
    AddLabel(tr("Использовать значки:"), 7, 30, 110, 8, AddList(IDC_ICONS_MODE, modes, 7, 40, 110, 60));
    AddSwatch(IDC_ICONS_BACK_COLOR, tr("Цвет фона"), 7, 66, 110, 14);
    AddSwatch(IDC_ICONS_COLOR, tr("Цвет Значка"), 7, 86, 110, 14);
    AddOkCancel(130, 7, 130, 24);
    Open();
    setWindowTitle(tr("Значки"));
}
