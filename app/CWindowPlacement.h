#pragma once
#include <QList>
#include <QRect>

class CProfile;
class QMainWindow;
class QWidget;

// Where the main window stands, whether it is maximised, and where its toolbar and
// "Menu Properties" bar are, kept in the profile's "Window" section from one run to
// the next. A place on a screen that has gone since comes back on one that is there.
class CWindowPlacement {
public:
    // rect moved (and shrunk where it is larger) into the screen area it overlaps most,
    // or into the first one when it overlaps none. No screens: rect as it is.
    static QRect Clamp(const QRect& rect, const QList<QRect>& screens);
    // The available areas of the screens there are now, the primary one first.
    static QList<QRect> AvailableScreens();

    static void Save(CProfile& profile, const QMainWindow& window);
    // Before the window is first shown. False, and the window left as it is, when
    // nothing was saved.
    static bool Restore(const CProfile& profile, QMainWindow& window);
    // A window of its own (a floating bar) moved back onto a screen.
    static void KeepOnScreen(QWidget& window);
};
