#pragma once
#include "dialogs/CTemplateDialog.h"

class CBaseUrlDialog;

// "Выбор базового адреса (URL)": the address put before every link and picture path.
class CBaseUrlFace : public CTemplateDialog {
    Q_OBJECT
public:
    CBaseUrlFace(CBaseUrlDialog& model, const CFaceContext& ui, QWidget* parent);

private:
    void BrowsePage();

    QLineEdit* m_url = nullptr;
};
