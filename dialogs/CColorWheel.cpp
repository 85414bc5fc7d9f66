/*
 * Shows a hue and saturation as a point on a wheel, leaving the geometry of each style to
 * CColorMath. SetHueSat goes from values to the marker and emits nothing; PickAt goes from a point
 * to the marker and the values. Mouse and arrow keys both end in PickAt. The wheel's picture does
 * not depend on the choice, so moving the marker redraws it from the surface without computing it
 * again.
 */
#include "dialogs/CColorWheel.h"

#include <QKeyEvent>
#include <QPainter>

#include "document/dialogs/CColorMath.h"

CColorWheel::CColorWheel(CColorFieldStyle style, QWidget* parent) : CColorField(style, parent) {
    // The opaque dialog's wheel is reached by the mouse only; its sliders serve the keyboard.
    setFocusPolicy(style == CColorFieldStyle::Picker ? Qt::StrongFocus : Qt::ClickFocus);
    const int size = style == CColorFieldStyle::Opaque ? CColorMath::kOpaqueWheelSize : 200;
    resize(size, size);
    SetHueSat(0, 0);
}

QSize CColorWheel::sizeHint() const {
    const int size = m_style == CColorFieldStyle::Opaque ? CColorMath::kOpaqueWheelSize : 200;
    return QSize(size, size);
}

void CColorWheel::resizeEvent(QResizeEvent*) {
    m_painted = false;
    const int hue = m_hue, saturation = m_saturation;
    // The marker's place depends on the size. No hue is -1, so SetHueSat gets past its test for
    // equal values and computes the marker again.
    m_hue = -1;
    SetHueSat(hue, saturation);
}

void CColorWheel::PaintSurface() {
    const bool opaque = m_style == CColorFieldStyle::Opaque;
    // The opaque picture has a fixed size, while the picker's follows the widget.
    const int w = opaque ? CColorMath::kOpaqueWheelSize : width();
    const int h = opaque ? CColorMath::kOpaqueWheelSize : height();
    m_surface.Resize(w, h);
    const QColor face = palette().color(QPalette::Window);
    // Pixels for which no hue and saturation come back below keep this window colour. The mask
    // clears the alpha byte.
    m_surface.Fill(static_cast<uint32_t>(face.rgb() & 0x00FFFFFFu));
    m_surface.Lock();
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const std::optional<CHsv> hsv =
                opaque ? CColorMath::OpaqueWheelPixel(i, j) : CColorMath::WheelPixel(i, j, Radius());
            // The brightness is fixed at 100 here; the chosen one is shown by the bar beside the
            // wheel.
            if (hsv) m_surface.SetPixel(i, j, CColorMath::ToPixel(CColorMath::HsvToRgb(hsv->hue, hsv->saturation, 100)));
        }
    m_surface.Unlock();
    m_painted = true;
}

void CColorWheel::SetHueSat(int hue, int saturation) {
    if (hue == m_hue && saturation == m_saturation) return;
    m_hue = hue;
    m_saturation = saturation;
    const CMarker marker = m_style == CColorFieldStyle::Opaque ? CColorMath::OpaqueWheelMarker(hue, saturation)
                                                                : CColorMath::WheelMarker(hue, saturation, Radius());
    m_marker = QPoint(marker.x, marker.y);
    update();
}

void CColorWheel::PickAt(QPoint point) {
    const CWheelPick pick = m_style == CColorFieldStyle::Opaque ? CColorMath::OpaqueWheelPick(point.x(), point.y())
                                                                 : CColorMath::WheelPick(point.x(), point.y(), Radius());
    // The marker moves even if the values stay the same. Neighbouring pixels can share one hue and
    // saturation, and the arrow keys step from m_marker, so a marker that waited for a new value
    // could get stuck.
    m_marker = QPoint(pick.x, pick.y);
    update();
    if (pick.hue == m_hue && pick.saturation == m_saturation) return;
    m_hue = pick.hue;
    m_saturation = pick.saturation;
    emit picked();
}

void CColorWheel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (DrawDisabled(p)) return;
    // The background is not erased by Qt, so what the picture may leave uncovered is filled first.
    p.fillRect(rect(), palette().color(QPalette::Window));
    DrawPicture(p);
    if (hasFocus()) {
        QPen dotted(palette().color(QPalette::WindowText));
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CColorWheel::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint delta;
    switch (event->key()) {
        case Qt::Key_Left: delta = QPoint(-step, 0); break;
        case Qt::Key_Right: delta = QPoint(step, 0); break;
        case Qt::Key_Up: delta = QPoint(0, -step); break;
        case Qt::Key_Down: delta = QPoint(0, step); break;
        // Other keys go to the base class, which passes them on to the parent.
        default: return QWidget::keyPressEvent(event);
    }
    // With Shift and Left a marker at (100, 80) asks for (90, 80); PickAt decides where it lands.
    PickAt(m_marker + delta);
}
