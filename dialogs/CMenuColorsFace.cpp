/*
 * Builds the colour dialog from three groups of swatches, two check boxes and a label for the
 * contrast report. Each control is bound to its ID, so the base classes carry the values to and
 * from the model, and a picked colour or a clicked box lets the model refresh what is shown.
 */
#include "dialogs/CMenuColorsFace.h"

#include "document/dialogs/CMenuColorsDialog.h"
#include "res/resource.h"

CMenuColorsFace::CMenuColorsFace(CMenuColorsDialog& model, const CFaceContext& ui, QWidget* parent)
    : COptionSwatchDialog(model, ui, 213, 292, parent) {
    // The two flags decide only what the generated submenus use: every swatch stays usable.
    AddGroup(tr("Основное меню"), 7, 7, 199, 52);
    // Two columns of swatches start at 15 and 110; with a width of 88 the first ends at 103, which
    // leaves 7 units between them.
    AddSwatch(IDC_SWATCH_MENU_COLOR, tr("Цвет меню"), 15, 20, 88, 14);
    AddSwatch(IDC_SWATCH_BORDER_COLOR, tr("Цвет границы"), 110, 20, 88, 14);
    AddSwatch(IDC_SWATCH_FONT_COLOR, tr("Цвет шрифта"), 15, 38, 88, 14);
    AddSwatch(IDC_SWATCH_FONT_HIGHLIGHT, tr("Подсветка меню"), 110, 38, 88, 14);

    AddGroup(tr("Подменю"), 7, 64, 199, 112);
    AddSwatch(IDC_SWATCH_SPACE_COLOR, tr("Цвет заливки"), 15, 77, 88, 14);
    AddCheck(IDC_COLORS_EDIT_COLORS, tr("Настройка подменю"), 15, 98, 180, 10);
    AddSwatch(IDC_SWATCH_SUBMENU_COLOR, tr("Цвет меню"), 15, 111, 88, 14);
    AddSwatch(IDC_SWATCH_SUBMENU_BORDER_COLOR, tr("Цвет границы"), 110, 111, 88, 14);
    AddCheck(IDC_COLORS_EDIT_FONT, tr("Настройка шрифта"), 15, 134, 180, 10);
    AddSwatch(IDC_SWATCH_SUBMENU_FONT_COLOR, tr("Цвет шрифта"), 15, 147, 88, 14);
    AddSwatch(IDC_SWATCH_SUBMENU_FONT_HIGHLIGHT, tr("Подсветка меню"), 110, 147, 88, 14);

    AddGroup(tr("Элемент подменю"), 7, 181, 199, 34);
    AddSwatch(IDC_SWATCH_SUBMENU_HIGHLIGHT, tr("Цвет выделения"), 15, 194, 88, 14);
    AddSwatch(IDC_SWATCH_ITEM_BORDER_COLOR, tr("Рамка элемента"), 110, 194, 88, 14);

    // The contrast of the pairs, measured as the modern export's report measures it.
    AddValueLabel(IDC_COLORS_CONTRAST, 7, 220, 199, 48);

    AddOkCancel(49, 272, 114, 272);
    // Open fills only controls already bound, so it follows the last of them.
    Open();
    setWindowTitle(tr("Цвета меню"));
}
