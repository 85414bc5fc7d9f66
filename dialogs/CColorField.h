#pragma once
#include <QWidget>

#include "platform/CDibSurface.h"

class QPainter;

// The two dialogs paint their wheel and bar by slightly different rules.
enum class CColorFieldStyle { Picker, Opaque };

// What the wheel and the brightness bar of a colour dialog share: a picture kept in
// a surface and painted again only when it is stale, an inverted square marking the
// choice, and picking by a click or a drag with the left button. picked() is emitted
// when the choice changed.
class CColorField : public QWidget {
    Q_OBJECT
public:
    QPoint Marker() const { return m_marker; }

signals:
    void picked();

protected:
    CColorField(CColorFieldStyle style, QWidget* parent);

    // Picks at a point of the field, as a click there does.
    virtual void PickAtPoint(QPoint point) = 0;
    // Paints the picture into m_surface and sets m_painted.
    virtual void PaintSurface() = 0;

    // A disabled field is plain grey: fills it and answers true.
    bool DrawDisabled(QPainter& p);
    // The picture (painted first when stale) and the marker.
    void DrawPicture(QPainter& p);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    const CColorFieldStyle m_style;
    CDibSurface m_surface;
    bool m_painted = false;
    QPoint m_marker;

private:
    bool m_dragging = false;
};
