/*
 * Adds colour swatches to the controls a template dialog can bind, exchanging each colour as a
 * number.
 */
#include "dialogs/COptionSwatchDialog.h"

#include "dialogs/CColorSwatch.h"

CColorSwatch* COptionSwatchDialog::AddSwatch(int controlId, const QString& text, int x, int y, int w, int h) {
    auto* swatch = new CColorSwatch(Context(), text, this);
    swatch->setGeometry(Dlu(x, y, w, h));
    Bind(
        controlId, swatch, [swatch] { return CControlValue(static_cast<long long>(swatch->Color())); },
        [swatch](const CControlValue& v) {
            // A value of any other type leaves the swatch's colour as it was.
            if (const long long* color = std::get_if<long long>(&v))
                swatch->SetColor(static_cast<COLORREF>(*color));
        });
    connect(swatch, &CColorSwatch::colorChanged, this, [this, controlId] { ControlChanged(controlId); });
    return swatch;
}
