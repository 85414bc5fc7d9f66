#pragma once
#include "dialogs/CTemplateDialog.h"

class CFixedOptionsDialog;

// "Свойства фиксированного меню": where a Fixed menu stands, its sizes, auto-hide and
// how far its submenus are moved.
class CFixedOptionsFace : public CTemplateDialog {
    Q_OBJECT
public:
    CFixedOptionsFace(CFixedOptionsDialog& model, const CFaceContext& ui, QWidget* parent);
};
