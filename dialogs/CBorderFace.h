#pragma once
#include "dialogs/COptionSwatchDialog.h"

class CBorderDialog;

// "Рамка/Окантовка Меню": the frame around the top bar and the lines between its cells,
// each a colour and a width.
class CBorderFace : public COptionSwatchDialog {
    Q_OBJECT
public:
    CBorderFace(CBorderDialog& model, const CFaceContext& ui, QWidget* parent);
};
