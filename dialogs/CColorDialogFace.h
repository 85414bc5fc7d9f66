#pragma once
#include "dialogs/CColorWheel.h"
#include "dialogs/CTemplateDialog.h"
#include "platform/Colors.h"

class CBrightnessBar;
class CColorNumberField;
class CColorPatch;
class QComboBox;
class QLineEdit;
class QSlider;

// What both colour dialogs show: the wheel at (32, 32) and the bar at (258, 32) in
// pixels, and to their right the preview, the named colours, a slider, number field
// and spin buttons for red, green and blue, and the hexadecimal field. Every control
// is bound to its ID; the model's rules tie them together.
class CColorDialogFace : public CTemplateDialog {
    Q_OBJECT
public:
    CColorWheel* Wheel() const { return m_wheel; }
    CBrightnessBar* Bar() const { return m_bar; }
    CColorPatch* Preview() const { return m_preview; }
    QComboBox* Names() const { return m_names; }
    // Red, green, blue: index 0, 1, 2.
    QSlider* Slider(int index) const { return m_sliders[index]; }
    CColorNumberField* NumberField(int index) const { return m_fields[index]; }
    QLineEdit* HexField() const { return m_hex; }

protected:
    CColorDialogFace(CDialogModel& model, const CFaceContext& ui, CColorFieldStyle style, bool crossNone,
                     QWidget* parent);

    // Adds the shared controls in tab order, the preview showing original.
    void AddColorControls(COLORREF original);
    // OK and Cancel below everything else, and the dialog's size; bottom is the lowest
    // pixel row used so far.
    void AddButtons(int bottom);
    void PlacePx(QWidget* widget, int x, int y, int w, int h);
    int RowHeight() const { return m_rowHeight; }
    int Bottom() const { return m_bottom; }

    virtual bool Spin(int spinId, int step, CControlValues& shown) const = 0;
    virtual bool FocusLost(int controlId, CControlValues& shown) const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSpin(int spinId, int step);

    CColorFieldStyle m_style;
    bool m_crossNone;
    int m_rowHeight = 24;
    int m_right = 0;
    int m_bottom = 0;
    CColorWheel* m_wheel = nullptr;
    CBrightnessBar* m_bar = nullptr;
    CColorPatch* m_preview = nullptr;
    QComboBox* m_names = nullptr;
    QSlider* m_sliders[3] = {};
    CColorNumberField* m_fields[3] = {};
    QLineEdit* m_hex = nullptr;
};
