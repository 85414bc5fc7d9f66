/*
 * A vertical bar that shows one hue and saturation at changing brightness and lets the user pick a
 * value from 0 to 100. Mouse picks go through PickAt and keys through Take; both emit picked, and
 * only when the value changes. SetValue and SetHueSat emit nothing, so an owner can call them
 * while handling a pick. m_painted is cleared whenever the picture no longer fits the size or
 * colour.
 */
#include "dialogs/CBrightnessBar.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "document/dialogs/CColorMath.h"

CBrightnessBar::CBrightnessBar(CColorFieldStyle style, QWidget* parent) : CColorField(style, parent) {
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
    // Called directly because Qt delays the resize event of a widget that is not yet shown.
    PlaceMarker();
}

QSize CBrightnessBar::sizeHint() const {
    return m_style == CColorFieldStyle::Opaque ? QSize(20, 201) : QSize(20, 200);
}

void CBrightnessBar::resizeEvent(QResizeEvent*) {
    m_painted = false;
    PlaceMarker();
}

// The opaque style draws at a fixed size from its own row table functions; the other style fills
// the widget, so its rows depend on the current height.
void CBrightnessBar::PaintSurface() {
    const bool opaque = m_style == CColorFieldStyle::Opaque;
    const int w = opaque ? CColorMath::kOpaqueBarWidth : width();
    const int h = opaque ? CColorMath::kOpaqueBarHeight : height();
    m_surface.Resize(w, h);
    m_surface.Lock();
    for (int row = 0; row < h; ++row) {
        const int value = opaque ? CColorMath::OpaqueBarRowValue(row) : CColorMath::BarRowValue(row, h);
        const uint32_t pixel = CColorMath::ToPixel(CColorMath::HsvToRgb(m_hue, m_saturation, value));
        for (int x = 0; x < w; ++x) m_surface.SetPixel(x, row, pixel);
    }
    m_surface.Unlock();
    m_painted = true;
}

void CBrightnessBar::SetHueSat(int hue, int saturation) {
    // Equal numbers alone are not enough: after a resize the picture is out of date even though
    // the colour is the same.
    if (hue == m_hue && saturation == m_saturation && m_painted) return;
    m_hue = hue;
    m_saturation = saturation;
    m_painted = false;
    update();
}

void CBrightnessBar::PlaceMarker() {
    const int y = m_style == CColorFieldStyle::Opaque ? CColorMath::OpaqueBarMarkerY(m_value)
                                                       : CColorMath::BarMarkerY(m_value, height());
    m_marker = QPoint(m_style == CColorFieldStyle::Opaque ? 10 : width() / 2, y);
    update();
}

void CBrightnessBar::SetValue(int value) {
    value = std::clamp(value, 0, 100);
    // The marker stays where a click put it while the value is the same.
    if (value == m_value) return;
    m_value = value;
    PlaceMarker();
}

// Several rows can share one value, as 200 rows cover 101 values. The marker therefore follows the
// click even when the value, and so the signal, does not change.
void CBrightnessBar::PickAt(int y) {
    int markerY = 0;
    const int value = m_style == CColorFieldStyle::Opaque ? CColorMath::OpaqueBarPick(y, &markerY)
                                                           : CColorMath::BarPick(y, height(), &markerY);
    m_marker = QPoint(m_style == CColorFieldStyle::Opaque ? 10 : width() / 2, markerY);
    update();
    if (value == m_value) return;
    m_value = value;
    emit picked();
}

// A value from the keyboard: the marker goes where that value is shown.
void CBrightnessBar::Take(int value) {
    // At 100 the Up key asks for 101, which is clamped back to 100 and ends at the next line
    // without a signal.
    value = std::clamp(value, 0, 100);
    if (value == m_value) return;
    SetValue(value);
    emit picked();
}

void CBrightnessBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (DrawDisabled(p)) return;
    DrawPicture(p);
    if (hasFocus()) {
        QPen dotted(Qt::white);
        dotted.setStyle(Qt::DotLine);
        // XOR with white inverts the pixels beneath, so the dots show on both the bright and the
        // dark end.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(dotted);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CBrightnessBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up: Take(m_value + 1); break;
        case Qt::Key_Down: Take(m_value - 1); break;
        case Qt::Key_PageUp: Take(m_value + 10); break;
        case Qt::Key_PageDown: Take(m_value - 10); break;
        case Qt::Key_Home: Take(100); break;
        case Qt::Key_End: Take(0); break;
        // The base class leaves the key unaccepted, so it can reach the parent dialog.
        default: QWidget::keyPressEvent(event);
    }
}
