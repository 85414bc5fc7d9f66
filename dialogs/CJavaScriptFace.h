#pragma once
#include "dialogs/CTemplateDialog.h"

class CJavaScriptDialog;

// The menu's own script functions, in a box where Enter breaks the line.
class CJavaScriptFace : public CTemplateDialog {
    Q_OBJECT
public:
    CJavaScriptFace(CJavaScriptDialog& model, const CFaceContext& ui, QWidget* parent);
};
