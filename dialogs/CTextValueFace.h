#pragma once
#include "dialogs/CTemplateDialog.h"

class CTextValueDialog;

// One line of text under the caller's caption.
class CTextValueFace : public CTemplateDialog {
    Q_OBJECT
public:
    CTextValueFace(CTextValueDialog& model, const CFaceContext& ui, QWidget* parent);
};
