/*
 * Keeps two colours and paints them as stacked bands; each setter schedules a repaint.
 */
#include "dialogs/CColorPatch.h"

#include <QPainter>

CColorPatch::CColorPatch(bool crossNone, QWidget* parent) : QWidget(parent), m_crossNone(crossNone) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CColorPatch::SetOriginal(COLORREF color) {
    m_original = color;
    update();
}

void CColorPatch::SetNewColor(COLORREF color) {
    m_new = color;
    update();
}

void CColorPatch::PaintPart(QPainter& p, const QRect& r, COLORREF color) const {
    // Without m_crossNone even the no-colour value is painted as a plain colour from its low 24
    // bits.
    if (m_crossNone && IsNoColor(color)) {
        p.fillRect(r, Qt::white);
        p.setPen(Qt::black);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        return;
    }
    // Red is the lowest byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
    p.fillRect(r, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
}

void CColorPatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The lower band takes the rest, so rounding leaves no row unpainted: 58 splits into 14 and
    // 44.
    const int quarter = height() / 4;
    PaintPart(p, QRect(0, 0, width(), quarter), m_original);
    PaintPart(p, QRect(0, quarter, width(), height() - quarter), m_new);
}
