#pragma once
#include "dialogs/CTemplateDialog.h"

class CAboutDialog;

// The About box: the program icon, the name and version, the maker's lines and OK.
class CAboutFace : public CTemplateDialog {
    Q_OBJECT
public:
    CAboutFace(CAboutDialog& model, const CFaceContext& ui, QWidget* parent);
};
