#pragma once
#include "dialogs/CColorDialogFace.h"

class COpaqueColorDialog;

// The colour dialog for colours that must be visible: the shared colour controls only.
class COpaqueColorFace : public CColorDialogFace {
    Q_OBJECT
public:
    COpaqueColorFace(COpaqueColorDialog& model, const CFaceContext& ui, QWidget* parent);

protected:
    bool Spin(int spinId, int step, CControlValues& shown) const override;
    bool FocusLost(int controlId, CControlValues& shown) const override;

private:
    COpaqueColorDialog& m_opaque;
};
