/*
 * Computes where project windows go inside the MDI area, as a diagonal staircase from the top left
 * corner. The QSize versions are pure arithmetic returning rectangles; the QMdiArea versions read
 * the viewport size and the step, call them and apply the result. Hidden and minimized windows
 * take no place in the staircase.
 */
#include "app/CMdiPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace {

constexpr QSize kMinimum(480, 320);

// How many steps fit before a window of size leaves the area: at least one place.
int Places(const QSize& area, const QSize& size, int step) {
    // Guards the divisions below.
    if (step <= 0) return 1;
    const int across = (area.width() - size.width()) / step;
    const int down = (area.height() - size.height()) / step;
    // The tighter direction decides: area 1200x800, size 900x600, step 30 gives 10 across and 6
    // down, so 7 places.
    return std::max(1, std::min(across, down) + 1);
}

QRect At(int index, const QSize& area, const QSize& size, int step) {
    // Past the last place the staircase starts again at the corner: with 7 places, index 7 lands
    // on 0.
    const int place = index % Places(area, size, step);
    return QRect(QPoint(place * step, place * step), size);
}

// An area too small to lay windows in, as before the main window has its size.
bool HasRoom(const QSize& area) { return area.width() > 200 && area.height() > 150; }

}  // namespace

// In an area smaller than the minimum, the area wins.
QSize CMdiPlacement::MinimumSize(const QSize& area) { return kMinimum.boundedTo(area); }

QRect CMdiPlacement::NewWindow(const QSize& area, int open, int step) {
    const QSize size = (area * 3 / 4).expandedTo(MinimumSize(area)).boundedTo(area);
    return At(std::max(0, open), area, size, step);
}

QList<QRect> CMdiPlacement::Cascade(const QSize& area, int count, int step) {
    const QSize stepped = area - QSize(step, step) * std::max(0, count - 1);
    // Five windows in 1200x800 at step 30 get 1080x680, just enough for five places. The
    // two-thirds floor stops many windows from shrinking further; they wrap round instead.
    const QSize size = stepped.expandedTo(area * 2 / 3).expandedTo(MinimumSize(area)).boundedTo(area);
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) rects << At(i, area, size, step);
    return rects;
}

int CMdiPlacement::Step(const QMdiArea& area) {
    QStyleOptionTitleBar option;
    option.initFrom(&area);
    const int title = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &area);
    // The floor keeps the step positive whatever the style reports.
    return std::max(16, title);
}

void CMdiPlacement::PlaceNew(QMdiArea& area, QMdiSubWindow& sub) {
    const QSize size = area.viewport()->size();
    if (!HasRoom(size)) return;
    int open = 0;
    // The new window may already be in the list, so it must not count itself.
    for (QMdiSubWindow* other : area.subWindowList())
        if (other != &sub && !other->isHidden() && !other->isMinimized()) ++open;
    sub.setGeometry(NewWindow(size, open, Step(area)));
}

void CMdiPlacement::PlaceInOrder(QMdiArea& area, const QList<QMdiSubWindow*>& subs) {
    const QSize size = area.viewport()->size();
    if (!HasRoom(size)) return;
    const int step = Step(area);
    int open = 0;
    for (QMdiSubWindow* sub : subs)
        if (!sub->isHidden() && !sub->isMinimized() && !sub->isMaximized())
            sub->setGeometry(NewWindow(size, open++, step));
}

void CMdiPlacement::Cascade(QMdiArea& area) {
    QList<QMdiSubWindow*> shown;
    // In their stacking order, so that the front window stays in front, at the last place.
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::StackingOrder))
        if (!sub->isHidden() && !sub->isMinimized()) shown << sub;
    const QList<QRect> rects = Cascade(area.viewport()->size(), static_cast<int>(shown.size()), Step(area));
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i]->isMaximized()) shown[i]->showNormal();
        // Must follow showNormal, so that the rectangle applies to a restored window.
        shown[i]->setGeometry(rects[i]);
        shown[i]->raise();
    }
}
