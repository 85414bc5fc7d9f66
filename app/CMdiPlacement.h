#pragma once
#include <QList>
#include <QRect>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;

// Where project windows open in the work area and how Cascade lays them: each one
// whole inside the area, none smaller than a size that shows a tree and a preview.
class CMdiPlacement {
public:
    // 480 by 320 pixels, or the area where it is smaller.
    static QSize MinimumSize(const QSize& area);
    // The window opened while open others are shown: three quarters of the area, one
    // step right and down from the one before, back at the top left once the next step
    // would leave the area.
    static QRect NewWindow(const QSize& area, int open, int step);
    // count windows cascaded: each as large as the steps leave room for, but never
    // smaller than two thirds of the area (nor the minimum); they start again at the
    // top left when the steps run out of room.
    static QList<QRect> Cascade(const QSize& area, int count, int step);

    // The step: the height of a window's title bar.
    static int Step(const QMdiArea& area);
    // Places sub, just added to area, as NewWindow says.
    static void PlaceNew(QMdiArea& area, QMdiSubWindow& sub);
    // Places subs as the first, second, ... window NewWindow lays out; windows that are
    // hidden, minimised or maximised keep their place.
    static void PlaceInOrder(QMdiArea& area, const QList<QMdiSubWindow*>& subs);
    // The shown windows of area cascaded, the front one last; maximised ones come back
    // to normal, minimised ones stay.
    static void Cascade(QMdiArea& area);
};
