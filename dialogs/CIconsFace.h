#pragma once
#include "dialogs/COptionSwatchDialog.h"

class CIconsDialog;

// "Значки": which menus show an icon column, its width and its colours.
class CIconsFace : public COptionSwatchDialog {
    Q_OBJECT
public:
    CIconsFace(CIconsDialog& model, const CFaceContext& ui, QWidget* parent);
};
