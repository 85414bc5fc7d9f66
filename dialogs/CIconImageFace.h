#pragma once
#include "dialogs/CTemplateDialog.h"

class CIconImageDialog;

// "Значок изображения": where the picture of an item's icon is, an address or a local path.
class CIconImageFace : public CTemplateDialog {
    Q_OBJECT
public:
    CIconImageFace(CIconImageDialog& model, const CFaceContext& ui, QWidget* parent);

private:
    void BrowsePicture();

    QLineEdit* m_location = nullptr;
};
