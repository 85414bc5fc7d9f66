#pragma once
#include "dialogs/CTemplateDialog.h"

class CItemPropertiesDialog;

// "Пункт меню": the label, link, target, tooltip and free HTML of one item. Ticking
// free HTML leaves only the HTML box and the label to edit.
class CItemPropertiesFace : public CTemplateDialog {
    Q_OBJECT
public:
    CItemPropertiesFace(CItemPropertiesDialog& model, const CFaceContext& ui, QWidget* parent);

private:
    void BrowseLink();

    QLineEdit* m_link = nullptr;
};
