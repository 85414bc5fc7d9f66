#pragma once
#include <QWidget>

#include "dialogs/CColorWheel.h"
#include "platform/CDibSurface.h"

// The brightness bar beside the wheel: the current hue and saturation from full
// brightness at the top to black at the bottom, with an inverted square marking the
// value. A click or drag picks the value; Up and Down change it by one, Page Up and
// Page Down by ten, Home and End go to the ends. picked() is emitted when it changed.
class CBrightnessBar : public QWidget {
    Q_OBJECT
public:
    CBrightnessBar(CColorFieldStyle style, QWidget* parent);

    int Value() const { return m_value; }
    // Shows a value; the marker moves only when it differs from the shown one.
    void SetValue(int value);
    // Repaints the bar for another hue and saturation.
    void SetHueSat(int hue, int saturation);
    void PickAt(int y);
    QPoint Marker() const { return m_marker; }

    QSize sizeHint() const override;

signals:
    void picked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintSurface();
    void PlaceMarker();
    void Take(int value);

    CColorFieldStyle m_style;
    CDibSurface m_surface;
    bool m_painted = false;
    bool m_dragging = false;
    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 100;
    QPoint m_marker;
};
