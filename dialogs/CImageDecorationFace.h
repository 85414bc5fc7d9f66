#pragma once
#include "dialogs/CTemplateDialog.h"

class CImageDecorationDialog;

// "Оформление изображением": the picture sets of the top menu and the submenus and
// which items get arrows.
class CImageDecorationFace : public CTemplateDialog {
    Q_OBJECT
public:
    CImageDecorationFace(CImageDecorationDialog& model, IUserInterface& ui, QWidget* parent);
};
