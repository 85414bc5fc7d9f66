#pragma once
#include "dialogs/CColorField.h"

// The brightness bar beside the wheel: the current hue and saturation from full
// brightness at the top to black at the bottom, with an inverted square marking the
// value. A click or drag picks the value; Up and Down change it by one, Page Up and
// Page Down by ten, Home and End go to the ends. picked() is emitted when it changed.
class CBrightnessBar : public CColorField {
    Q_OBJECT
public:
    CBrightnessBar(CColorFieldStyle style, QWidget* parent);

    int Value() const { return m_value; }
    // Shows a value; the marker moves only when it differs from the shown one.
    void SetValue(int value);
    // Repaints the bar for another hue and saturation.
    void SetHueSat(int hue, int saturation);
    void PickAt(int y);

    QSize sizeHint() const override;

protected:
    void PickAtPoint(QPoint point) override { PickAt(point.y()); }
    void PaintSurface() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceMarker();
    void Take(int value);

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 100;
};
