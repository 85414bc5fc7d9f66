#pragma once
#include "dialogs/CTemplateDialog.h"

class CFindAndReplaceDialog;

// "Поиск & Замена": what to find, what to put in its place and in which item fields;
// OK only while there is something to find.
class CFindAndReplaceFace : public CTemplateDialog {
    Q_OBJECT
public:
    CFindAndReplaceFace(CFindAndReplaceDialog& model, const CFaceContext& ui, QWidget* parent);
};
