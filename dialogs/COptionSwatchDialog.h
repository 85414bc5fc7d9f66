#pragma once
#include "dialogs/CTemplateDialog.h"

class CColorSwatch;

// A template dialog with colour swatches among its controls: each swatch is bound to its
// control ID as a colour, and a colour picked with it counts as a change of that control.
class COptionSwatchDialog : public CTemplateDialog {
    Q_OBJECT
public:
    using CTemplateDialog::CTemplateDialog;

protected:
    // The picker opened by the swatch is titled with its text and offers no "no colour".
    CColorSwatch* AddSwatch(int controlId, const QString& text, int x, int y, int w, int h);
};
