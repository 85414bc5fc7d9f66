#pragma once
#include <QWidget>

#include "platform/CDibSurface.h"

// The two dialogs paint their wheel and bar by slightly different rules.
enum class CColorFieldStyle { Picker, Opaque };

// The hue and saturation wheel of a colour dialog: painted once at full brightness,
// with an inverted square marking the chosen point. A click or drag picks hue and
// saturation; the arrow keys move the marker a pixel (ten with Shift). picked() is
// emitted when the hue or the saturation changed.
class CColorWheel : public QWidget {
    Q_OBJECT
public:
    CColorWheel(CColorFieldStyle style, QWidget* parent);

    int Hue() const { return m_hue; }
    int Saturation() const { return m_saturation; }
    QPoint Marker() const { return m_marker; }
    // Shows hue and saturation; the marker moves only when they differ from the shown ones.
    void SetHueSat(int hue, int saturation);
    // Picks at a point of the wheel, as a click there does.
    void PickAt(QPoint point);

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
    double Radius() const { return width() / 2.0; }

    CColorFieldStyle m_style;
    CDibSurface m_surface;
    bool m_painted = false;
    bool m_dragging = false;
    int m_hue = 0;
    int m_saturation = 0;
    QPoint m_marker;
};
