#pragma once
#include "dialogs/CColorDialogFace.h"

class CColorPickerDialog;
class QCheckBox;
class QLineEdit;

// The colour dialog that can answer no colour: the shared colour controls, and below
// the wheel the no-colour box and the opacity field, usable when the caller allows
// no colour.
class CColorPickerFace : public CColorDialogFace {
    Q_OBJECT
public:
    CColorPickerFace(CColorPickerDialog& model, const CFaceContext& ui, QWidget* parent);

    QCheckBox* NoColorBox() const { return m_noColor; }
    QLineEdit* OpacityField() const { return m_opacity; }

protected:
    bool Spin(int spinId, int step, CControlValues& shown) const override;
    bool FocusLost(int controlId, CControlValues& shown) const override;

private:
    CColorPickerDialog& m_picker;
    QCheckBox* m_noColor = nullptr;
    QLineEdit* m_opacity = nullptr;
};
