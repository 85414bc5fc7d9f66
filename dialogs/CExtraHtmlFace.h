#pragma once
#include "dialogs/CTemplateDialog.h"

class CExtraHtmlDialog;

// "Дополнительный HTML код": HTML put into a cell of its own after the items.
class CExtraHtmlFace : public CTemplateDialog {
    Q_OBJECT
public:
    CExtraHtmlFace(CExtraHtmlDialog& model, const CFaceContext& ui, QWidget* parent);
};
