#pragma once
#include "dialogs/CColorField.h"

// The hue and saturation wheel of a colour dialog: painted once at full brightness,
// with an inverted square marking the chosen point. A click or drag picks hue and
// saturation; the arrow keys move the marker a pixel (ten with Shift). picked() is
// emitted when the hue or the saturation changed.
class CColorWheel : public CColorField {
    Q_OBJECT
public:
    CColorWheel(CColorFieldStyle style, QWidget* parent);

    int Hue() const { return m_hue; }
    int Saturation() const { return m_saturation; }
    // Shows hue and saturation; the marker moves only when they differ from the shown ones.
    void SetHueSat(int hue, int saturation);
    // Picks at a point of the wheel, as a click there does.
    void PickAt(QPoint point);

    QSize sizeHint() const override;

protected:
    void PickAtPoint(QPoint point) override { PickAt(point); }
    void PaintSurface() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double Radius() const { return width() / 2.0; }

    int m_hue = 0;
    int m_saturation = 0;
};
