#pragma once
#include <QWidget>

#include "platform/Colors.h"

// The preview of a colour dialog: the original colour in the top quarter, the new one
// below. With crossNone, no colour shows as white with a black diagonal cross.
class CColorPatch : public QWidget {
    Q_OBJECT
public:
    CColorPatch(bool crossNone, QWidget* parent);

    void SetOriginal(COLORREF color);
    void SetNewColor(COLORREF color);
    COLORREF NewColor() const { return m_new; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPart(QPainter& p, const QRect& r, COLORREF color) const;

    bool m_crossNone;
    COLORREF m_original = 0;
    COLORREF m_new = 0;
};
