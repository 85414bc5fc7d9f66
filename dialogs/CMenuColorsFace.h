#pragma once
#include "dialogs/COptionSwatchDialog.h"

class CMenuColorsDialog;

// "Цвета меню": every colour of the top menu, the submenus and their items, and the
// two flags that give submenus colours and a font of their own.
class CMenuColorsFace : public COptionSwatchDialog {
    Q_OBJECT
public:
    CMenuColorsFace(CMenuColorsDialog& model, const CFaceContext& ui, QWidget* parent);
};
