#pragma once
#include "dialogs/CTemplateDialog.h"

class CValueDialog;

// A whole number under the caller's caption.
class CValueFace : public CTemplateDialog {
    Q_OBJECT
public:
    CValueFace(CValueDialog& model, const CFaceContext& ui, QWidget* parent);
};
