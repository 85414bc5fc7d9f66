#pragma once
#include "dialogs/CTemplateDialog.h"

class CLanguageDialog;

// "Язык Меню": the character set and the DOCTYPE written into the pages.
class CLanguageFace : public CTemplateDialog {
    Q_OBJECT
public:
    CLanguageFace(CLanguageDialog& model, const CFaceContext& ui, QWidget* parent);
};
