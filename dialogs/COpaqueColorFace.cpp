/*
 * Shows the shared colour controls and hands spin steps and lost focus to the model, which can
 * alter the shown values.
 */
#include "dialogs/COpaqueColorFace.h"

#include "document/dialogs/COpaqueColorDialog.h"

COpaqueColorFace::COpaqueColorFace(COpaqueColorDialog& model, const CFaceContext& ui, QWidget* parent)
    : CColorDialogFace(model, ui, CColorFieldStyle::Opaque, false, parent), m_opaque(model) {
    AddColorControls(model.m_clrOriginal);
    AddButtons(Bottom());
    Open();
}

bool COpaqueColorFace::Spin(int spinId, int step, CControlValues& shown) const {
    // The model is held by reference and must outlive the dialog.
    return m_opaque.OnSpin(spinId, step, shown);
}

bool COpaqueColorFace::FocusLost(int controlId, CControlValues& shown) const {
    return m_opaque.OnFocusLost(controlId, shown);
}
