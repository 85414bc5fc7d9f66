/*
 * Lays out two colour swatches with a width list under each, one pair for the frame and one for
 * the cells, then opens the dialog and sets its title.
 */
#include "dialogs/CBorderFace.h"

#include <QComboBox>

#include "document/dialogs/CBorderDialog.h"
#include "res/resource.h"

CBorderFace::CBorderFace(CBorderDialog& model, const CFaceContext& ui, QWidget* parent)
    : COptionSwatchDialog(model, ui, 187, 102, parent) {
    // The index of an entry is the width in pixels.
    QStringList widths{tr("нет")};
    // Entry 0 is "нет", so counting from 1 keeps index and width equal; a count of 4 would give
    // нет, 1, 2, 3.
    for (int width = 1; width < CBorderDialog::kWidthCount; ++width) widths << QString::number(width);
    AddSwatch(IDC_BORDERS_FRAME_COLOR, tr("Цвет рамки"), 7, 8, 110, 14);
    AddLabel(tr("Ширина:"), 7, 29, 40, 8, AddList(IDC_BORDERS_FRAME_WIDTH, widths, 50, 27, 50, 100));
    AddSwatch(IDC_BORDERS_CELL_COLOR, tr("Цвет ячейки"), 7, 52, 110, 14);
    AddLabel(tr("Ширина:"), 7, 73, 40, 8, AddList(IDC_BORDERS_CELL_WIDTH, widths, 50, 71, 50, 100));
    AddOkCancel(130, 7, 130, 24);
    Open();
    setWindowTitle(tr("Рамка/Окантовка Меню"));
}
