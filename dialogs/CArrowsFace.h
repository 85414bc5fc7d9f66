#pragma once
#include "dialogs/CTemplateDialog.h"

class CArrowsDialog;

// "Выбор стрелки": the HTML of the back and forward arrows of the menu.
class CArrowsFace : public CTemplateDialog {
    Q_OBJECT
public:
    CArrowsFace(CArrowsDialog& model, const CFaceContext& ui, QWidget* parent);
};
