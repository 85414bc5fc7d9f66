/*
 * Turns left-button presses and drags into calls of PickAtPoint, and draws the cached picture with
 * the marker on top. Derived classes supply the picture and the meaning of a point.
 */
#include "dialogs/CColorField.h"

#include <QMouseEvent>
#include <QPainter>

#include "dialogs/CColorMarker.h"
#include "dialogs/CDibImage.h"

CColorField::CColorField(CColorFieldStyle style, QWidget* parent) : QWidget(parent), m_style(style) {
    // Qt no longer erases the background, so a paintEvent must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CColorField::DrawDisabled(QPainter& p) {
    if (isEnabled()) return false;
    p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    return true;
}

void CColorField::DrawPicture(QPainter& p) {
    if (!m_painted) PaintSurface();
    CDibImage::Draw(p, m_surface, 1, 0, 0);
    CColorMarker::Draw(p, m_marker);
}

void CColorField::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_dragging = true;
    setFocus(Qt::MouseFocusReason);
    PickAtPoint(event->position().toPoint());
}

void CColorField::mouseMoveEvent(QMouseEvent* event) {
    // Qt keeps sending moves outside the widget during a drag, so the point can be negative or
    // beyond the size.
    if (m_dragging) PickAtPoint(event->position().toPoint());
}

void CColorField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_dragging = false;
}
