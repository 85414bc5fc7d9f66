#pragma once
#include "dialogs/CTemplateDialog.h"

class CValueListDialog;

// A number from 0 to 9 picked from a list, under the caller's caption.
class CValueListFace : public CTemplateDialog {
    Q_OBJECT
public:
    CValueListFace(CValueListDialog& model, const CFaceContext& ui, QWidget* parent);
};
