/*
 * Writes the main window's geometry, bar layout and maximised state to the profile and puts them
 * back. Restore works in a fixed order: normal geometry, bars, floating bars pulled onto a screen,
 * then maximising. Clamp does the fitting for the window and the floating bars alike, against the
 * areas AvailableScreens lists at that moment.
 */
#include "app/CWindowPlacement.h"

#include <QByteArray>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <string>

#include "platform/CProfile.h"

namespace {

const char* const kSection = "Window";

long long Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    // The cast comes before the multiplication so that the product is computed in long long.
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

}  // namespace

QRect CWindowPlacement::Clamp(const QRect& rect, const QList<QRect>& screens) {
    if (screens.isEmpty()) return rect;
    QRect screen = screens.front();
    long long best = 0;
    // The comparison is strict, so on a tie the earlier screen wins.
    for (const QRect& s : screens)
        if (const long long o = Overlap(rect, s); o > best) {
            best = o;
            screen = s;
        }
    QRect r(rect.topLeft(), rect.size().boundedTo(screen.size()).expandedTo(QSize(1, 1)));
    // QRect's right() is left + width - 1, hence the + 1. On a screen from 0 to 1919, a window 400
    // wide at 1800 moves to 1520. Bounding the size first keeps the upper limit from falling below
    // the lower one, which std::clamp requires.
    r.moveLeft(std::clamp(r.left(), screen.left(), screen.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), screen.top(), screen.bottom() + 1 - r.height()));
    return r;
}

QList<QRect> CWindowPlacement::AvailableScreens() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) areas << s->availableGeometry();
    return areas;
}

void CWindowPlacement::Save(CProfile& profile, const QMainWindow& window) {
    // While maximised or full-screen, geometry() gives the enlarged size; the normal one is what
    // the window goes back to.
    const QRect r = window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
    profile.BeginUpdate();
    profile.WriteProfileInt(kSection, "Left", r.left());
    profile.WriteProfileInt(kSection, "Top", r.top());
    profile.WriteProfileInt(kSection, "Width", r.width());
    profile.WriteProfileInt(kSection, "Height", r.height());
    profile.WriteProfileInt(kSection, "Maximized", window.isMaximized() ? 1 : 0);
    // The toolbar's and the bar's places, floating or docked, as the window describes them.
    profile.WriteProfileString(kSection, "Bars", window.saveState().toBase64().toStdString());
    profile.EndUpdate();
}

bool CWindowPlacement::Restore(const CProfile& profile, QMainWindow& window) {
    if (!profile.HasValue(kSection, "Width") || !profile.HasValue(kSection, "Height")) return false;
    const QRect saved(profile.GetProfileInt(kSection, "Left", 0), profile.GetProfileInt(kSection, "Top", 0),
                      profile.GetProfileInt(kSection, "Width", 0), profile.GetProfileInt(kSection, "Height", 0));
    if (saved.width() > 0 && saved.height() > 0) window.setGeometry(Clamp(saved, AvailableScreens()));
    const QByteArray bars =
        QByteArray::fromBase64(QByteArray::fromStdString(profile.GetProfileString(kSection, "Bars")));
    // A damaged value leaves the bars where the window put them.
    if (!bars.isEmpty()) window.restoreState(bars);
    // restoreState can put a floating bar where a screen used to be, so this has to follow it.
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        if (dock->isFloating()) KeepOnScreen(*dock);
    // Maximising is added to the current state last, so that the geometry set above remains the
    // one to return to.
    if (profile.GetProfileInt(kSection, "Maximized", 0)) window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}

void CWindowPlacement::KeepOnScreen(QWidget& window) {
    const QRect now = window.geometry();
    const QRect kept = Clamp(now, AvailableScreens());
    if (kept != now) window.setGeometry(kept);
}
