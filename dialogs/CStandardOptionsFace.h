#pragma once
#include "dialogs/CTemplateDialog.h"

class CStandardOptionsDialog;

// "Параметры Стандартного меню": the sizes of a Standard menu and how far its
// submenus are moved.
class CStandardOptionsFace : public CTemplateDialog {
    Q_OBJECT
public:
    CStandardOptionsFace(CStandardOptionsDialog& model, const CFaceContext& ui, QWidget* parent);
};
