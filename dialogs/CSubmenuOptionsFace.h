#pragma once
#include "dialogs/CTemplateDialog.h"

class CSubmenuOptionsDialog;

// The shift and width of one item's submenu, under a caption naming the item.
class CSubmenuOptionsFace : public CTemplateDialog {
    Q_OBJECT
public:
    CSubmenuOptionsFace(CSubmenuOptionsDialog& model, const CFaceContext& ui, QWidget* parent);
};
