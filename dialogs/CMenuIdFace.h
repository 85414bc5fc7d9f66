#pragma once
#include "dialogs/CTemplateDialog.h"

class CMenuIdDialog;

// "ID (номер) Меню": the suffix that keeps several menus of one page apart.
class CMenuIdFace : public CTemplateDialog {
    Q_OBJECT
public:
    CMenuIdFace(CMenuIdDialog& model, const CFaceContext& ui, QWidget* parent);
};
