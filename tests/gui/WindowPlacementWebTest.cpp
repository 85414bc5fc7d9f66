// Windows that stay where they were put: the main window, its toolbar and the "Menu
// Properties" bar through the profile, project windows inside the work area, the bar
// docked or floating, and the open dialog's folder.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CMdiPlacement.h"
#include "app/CPropertiesBar.h"
#include "app/CQVView.h"
#include "app/CWindowPlacement.h"
#include "dialogs/CShellArt.h"
#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"
#include "support/CWebTestRun.h"

namespace {

// A main window on a profile file, made again from that file for a restart.
struct Run {
    QTemporaryDir dir;
    CRecordingUI ui;
    std::unique_ptr<CProfile> profile;
    std::unique_ptr<CMainFrame> frame;

    Run() { Start(); }
    QString ProfilePath() const { return dir.filePath(QStringLiteral("profile.conf")); }
    void Start(bool show = true) {
        frame.reset();
        profile = std::make_unique<CProfile>(ProfilePath().toStdString());
        CDocEnvironment env{&ui, profile.get(), QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"};
        frame = std::make_unique<CMainFrame>(env, *profile);
        if (show) {
            frame->show();
            QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        }
    }
    void Restart() {
        QVERIFY(frame->close());
        Start();
    }
    QString Copy(const QString& name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(QStringLiteral(QV_TEST_DATA "/files/v4_14.qvrp"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
};

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

bool Inside(const QRect& outer, const QRect& inner) { return outer.contains(inner); }

// Every shown project window lies whole inside the area and is no smaller than the minimum.
void CheckInside(QMdiArea& mdi) {
    const QRect area = mdi.viewport()->rect();
    const QSize minimum = CMdiPlacement::MinimumSize(area.size());
    for (QMdiSubWindow* sub : mdi.subWindowList()) {
        QVERIFY2(Inside(area, sub->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5x%6")
                                                               .arg(sub->x()).arg(sub->y()).arg(sub->width())
                                                               .arg(sub->height()).arg(area.width()).arg(area.height())));
        QVERIFY(sub->width() >= minimum.width() && sub->height() >= minimum.height());
    }
}

}  // namespace

class WindowPlacementWebTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QDir().mkpath(QV_SCREENSHOT_DIR); }
    void clampBringsAPlaceOntoAScreen_data();
    void clampBringsAPlaceOntoAScreen();
    void placesOfNewAndCascadedWindows();
    void placementSurvivesARestart();
    void anOffScreenPlaceComesBackOnScreen();
    void newWindowsOpenInsideTheWorkArea();
    void aProjectOpenedAtStartFitsBesideTheDockedBar();
    void cascadeKeepsWindowsInsideAndUseful();
    void barDocksAtTheBottomAndFloats();
    void openStartsInTheLastProjectFolder();
    void screenshots();
};

void WindowPlacementWebTest::clampBringsAPlaceOntoAScreen_data() {
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("kept");
    // A 1280×800 screen and a 1920×1024 one to its right (a taskbar of 56 below).
    const QRect one(0, 0, 1280, 800);
    const QList<QRect> two{one, QRect(1280, 0, 1920, 1024)};
    QTest::newRow("inside stays") << two << QRect(100, 50, 800, 600) << QRect(100, 50, 800, 600);
    QTest::newRow("past the right edge") << QList<QRect>{one} << QRect(900, 100, 800, 600) << QRect(480, 100, 800, 600);
    QTest::newRow("above and left") << two << QRect(-300, -50, 800, 600) << QRect(0, 0, 800, 600);
    QTest::newRow("larger than the screen") << QList<QRect>{one} << QRect(10, 10, 3000, 2000) << one;
    QTest::newRow("on a screen that has gone") << QList<QRect>{one} << QRect(3000, 200, 800, 600)
                                               << QRect(480, 200, 800, 600);
    QTest::newRow("across two, mostly on the second") << two << QRect(900, 100, 800, 600)
                                                      << QRect(1280, 100, 800, 600);
    QTest::newRow("past the bottom of the second") << two << QRect(1500, 900, 400, 300)
                                                   << QRect(1500, 724, 400, 300);
    QTest::newRow("on none: the primary") << two << QRect(1500, 1200, 400, 300) << QRect(880, 500, 400, 300);
}

void WindowPlacementWebTest::clampBringsAPlaceOntoAScreen() {
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, rect);
    QFETCH(QRect, kept);
    QCOMPARE(CWindowPlacement::Clamp(rect, screens), kept);
    QCOMPARE(CWindowPlacement::Clamp(rect, {}), rect);
}

void WindowPlacementWebTest::placesOfNewAndCascadedWindows() {
    const QSize area(1000, 500);
    // New windows: three quarters of the area, a step apart, starting again at the top
    // left before the next would leave the area.
    QCOMPARE(CMdiPlacement::NewWindow(area, 0, 20), QRect(0, 0, 750, 375));
    QCOMPARE(CMdiPlacement::NewWindow(area, 2, 20), QRect(40, 40, 750, 375));
    QCOMPARE(CMdiPlacement::NewWindow(area, 6, 20), QRect(120, 120, 750, 375));
    QCOMPARE(CMdiPlacement::NewWindow(area, 7, 20), QRect(0, 0, 750, 375));
    // A small area: the minimum size, or the area itself.
    QCOMPARE(CMdiPlacement::NewWindow(QSize(560, 360), 1, 20), QRect(20, 20, 480, 320));
    QCOMPARE(CMdiPlacement::NewWindow(QSize(300, 200), 3, 20), QRect(0, 0, 300, 200));

    // Cascade: as large as the steps allow, never below two thirds of the area.
    QCOMPARE(CMdiPlacement::Cascade(area, 2, 20), (QList<QRect>{QRect(0, 0, 980, 480), QRect(20, 20, 980, 480)}));
    const QList<QRect> many = CMdiPlacement::Cascade(area, 30, 20);
    QCOMPARE(many.size(), 30);
    for (const QRect& r : many) {
        QVERIFY(QRect(QPoint(), area).contains(r));
        QCOMPARE(r.size(), QSize(667, 333));
    }
    QCOMPARE(many[8].topLeft(), QPoint(160, 160));
    QCOMPARE(many[9].topLeft(), QPoint(0, 0));
    QVERIFY(CMdiPlacement::Cascade(area, 0, 20).isEmpty());
}

void WindowPlacementWebTest::placementSurvivesARestart() {
    Run run;
    // A first start: no place saved, the bar docked at the bottom.
    QCOMPARE(run.frame->dockWidgetArea(run.frame->PropertiesBar()), Qt::BottomDockWidgetArea);
    const QRect screen = Available();
    const QRect placed(screen.left() + 60, screen.top() + 40, 900, 640);
    run.frame->setGeometry(placed);
    run.frame->removeToolBar(run.frame->ToolBar());
    run.frame->addToolBar(Qt::LeftToolBarArea, run.frame->ToolBar());
    run.frame->ToolBar()->show();
    QDockWidget* dock = run.frame->PropertiesBar();
    dock->setFloating(true);
    const QPoint floated(screen.left() + 300, screen.top() + 200);
    dock->move(floated);
    QTRY_COMPARE(dock->pos(), floated);
    QTest::qWait(50);
    run.Restart();

    QCOMPARE(run.frame->geometry(), placed);
    QCOMPARE(run.frame->toolBarArea(run.frame->ToolBar()), Qt::LeftToolBarArea);
    dock = run.frame->PropertiesBar();
    QVERIFY(dock->isFloating());
    QTRY_VERIFY(dock->isVisible());
    QCOMPARE(dock->pos(), floated);
    QVERIFY(run.frame->Action(ID_VIEW_MENU_PROPERTIES)->isChecked());

    // Docked again, hidden and maximised: so it comes back.
    dock->setFloating(false);
    run.frame->RunCommand(ID_VIEW_MENU_PROPERTIES);
    QVERIFY(dock->isHidden());
    run.frame->showMaximized();
    QTRY_VERIFY(run.frame->isMaximized());
    run.Restart();
    QTRY_VERIFY(run.frame->isMaximized());
    dock = run.frame->PropertiesBar();
    QVERIFY(!dock->isFloating());
    QVERIFY(!dock->isVisible());
    run.frame->RefreshCommandStates();
    QVERIFY(!run.frame->Action(ID_VIEW_MENU_PROPERTIES)->isChecked());
    run.frame->RunCommand(ID_VIEW_MENU_PROPERTIES);
    QTRY_VERIFY(dock->isVisible());
    QCOMPARE(run.frame->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    // The size of before the maximising is kept under it.
    run.frame->showNormal();
    QTRY_VERIFY(!run.frame->isMaximized());
    QTRY_COMPARE(run.frame->geometry(), placed);
    // Docked and shown, it is so at the next start too.
    run.Restart();
    QTRY_VERIFY(run.frame->PropertiesBar()->isVisible());
    QVERIFY(!run.frame->PropertiesBar()->isFloating());
    QVERIFY(run.frame->Action(ID_VIEW_MENU_PROPERTIES)->isChecked());
}

void WindowPlacementWebTest::anOffScreenPlaceComesBackOnScreen() {
    Run run;
    QDockWidget* dock = run.frame->PropertiesBar();
    dock->setFloating(true);
    QTest::qWait(50);
    // Places of a screen that has gone since: far to the right and below.
    dock->move(5000, 4000);
    run.frame->setGeometry(4000, 3000, 900, 600);
    QTest::qWait(50);
    run.Restart();

    const QRect screen = Available();
    QVERIFY2(Inside(screen, run.frame->geometry()), qPrintable(QString::number(run.frame->x())));
    QCOMPARE(run.frame->size(), QSize(900, 600));
    dock = run.frame->PropertiesBar();
    QVERIFY(dock->isFloating());
    QTRY_VERIFY(dock->isVisible());
    QVERIFY2(Inside(screen, dock->geometry()), qPrintable(QStringLiteral("%1,%2").arg(dock->x()).arg(dock->y())));

    // A bar floated by hand past the edge comes back too.
    dock->setFloating(false);
    QTest::qWait(50);
    dock->setGeometry(screen.right() - 20, screen.bottom() - 20, dock->width(), dock->height());
    dock->setFloating(true);
    QTRY_VERIFY(Inside(screen, dock->geometry()));
}

void WindowPlacementWebTest::newWindowsOpenInsideTheWorkArea() {
    for (const QSize& size : {QSize(1280, 800), QSize(1400, 1000)}) {
        Run run;
        run.frame->setGeometry(QRect(Available().topLeft(), size).intersected(Available()));
        QTest::qWait(50);
        for (int i = 0; i < 3; ++i) QVERIFY(run.frame->NewDocument());
        QCOMPARE(run.frame->MdiArea()->subWindowList().size(), 3);
        CheckInside(*run.frame->MdiArea());
        // Each a step from the one before, the newest in front.
        const QList<QMdiSubWindow*> subs = run.frame->MdiArea()->subWindowList(QMdiArea::CreationOrder);
        QVERIFY(subs[1]->pos().x() > subs[0]->pos().x() && subs[2]->pos().y() > subs[1]->pos().y());
        QCOMPARE(run.frame->MdiArea()->activeSubWindow(), subs[2]);
        // A second window of the same project too.
        run.frame->RunCommand(ID_WINDOW_NEW);
        QCOMPARE(run.frame->MdiArea()->subWindowList().size(), 4);
        CheckInside(*run.frame->MdiArea());
    }
}

void WindowPlacementWebTest::aProjectOpenedAtStartFitsBesideTheDockedBar() {
    // As a file named on the command line: the window comes before the main window is shown.
    Run run;
    run.Start(false);
    run.frame->setGeometry(QRect(Available().topLeft(), QSize(1280, 800)).intersected(Available()));
    QVERIFY(run.frame->OpenDocumentFile(run.Copy(QStringLiteral("start.qvrp"))));
    QVERIFY(run.frame->NewDocument());
    run.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(run.frame.get()));
    QTest::qWait(50);
    QVERIFY(!run.frame->PropertiesBar()->isFloating());
    CheckInside(*run.frame->MdiArea());
    const QList<QMdiSubWindow*> subs = run.frame->MdiArea()->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(subs.size(), 2);
    QVERIFY(subs[1]->pos().x() > subs[0]->pos().x());
}

void WindowPlacementWebTest::cascadeKeepsWindowsInsideAndUseful() {
    Run run;
    run.frame->setGeometry(QRect(Available().topLeft(), QSize(1280, 800)).intersected(Available()));
    QTest::qWait(50);
    for (int i = 0; i < 12; ++i) QVERIFY(run.frame->NewDocument());
    QMdiArea& mdi = *run.frame->MdiArea();
    // Windows left anywhere, one maximised: Cascade brings them all back.
    mdi.subWindowList()[2]->move(2000, 2000);
    mdi.subWindowList()[3]->resize(60, 40);
    mdi.subWindowList()[5]->showMaximized();
    run.frame->RunCommand(ID_WINDOW_CASCADE);
    QTest::qWait(50);
    for (QMdiSubWindow* sub : mdi.subWindowList()) QVERIFY(!sub->isMaximized());
    CheckInside(mdi);
    const QSize area = mdi.viewport()->size();
    for (QMdiSubWindow* sub : mdi.subWindowList())
        QVERIFY(sub->width() >= area.width() * 2 / 3 && sub->height() >= area.height() * 2 / 3);
    // The front window stays in front, in the last place.
    QMdiSubWindow* front = mdi.activeSubWindow();
    QCOMPARE(mdi.subWindowList(QMdiArea::StackingOrder).last(), front);

    // Tiled, four windows share the area.
    while (mdi.subWindowList().size() > 4) delete mdi.subWindowList().last();
    run.frame->RunCommand(ID_WINDOW_TILE_HORZ);
    for (QMdiSubWindow* sub : mdi.subWindowList()) QVERIFY(Inside(mdi.viewport()->rect(), sub->geometry()));
}

void WindowPlacementWebTest::barDocksAtTheBottomAndFloats() {
    Run run;
    run.frame->NewDocument();
    QDockWidget* dock = run.frame->PropertiesBar();
    QCOMPARE(dock->windowTitle(), QString("Menu Properties"));
    QCOMPARE(run.frame->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    QTRY_VERIFY(dock->isVisible());
    QVERIFY(!dock->isFloating());
    // Below the project windows, above the status bar, covering none of them.
    const QRect mdi(run.frame->MdiArea()->mapTo(run.frame.get(), QPoint()), run.frame->MdiArea()->size());
    const QRect bar(dock->mapTo(run.frame.get(), QPoint()), dock->size());
    QVERIFY(bar.top() >= mdi.bottom());
    QVERIFY(bar.bottom() <= run.frame->statusBar()->geometry().top());
    QVERIFY(!bar.intersects(mdi));

    QAction* toggle = run.frame->Action(ID_VIEW_MENU_PROPERTIES);
    QVERIFY(toggle->isCheckable() && toggle->isChecked());
    toggle->trigger();
    QVERIFY(!dock->isVisible());
    QVERIFY(!toggle->isChecked());
    toggle->trigger();
    QVERIFY(dock->isVisible());
    QVERIFY(toggle->isChecked());
    // Its own close box hides it as the menu does.
    dock->close();
    QVERIFY(!dock->isVisible());
    QVERIFY(!toggle->isChecked());
    toggle->trigger();

    // Floating, it is a window of its own with the title, on the screen; docked again
    // it is back at the bottom.
    dock->setFloating(true);
    QTRY_VERIFY(dock->isWindow() && dock->isVisible());
    QVERIFY(Inside(Available(), dock->geometry()));
    QVERIFY(toggle->isChecked());
    toggle->trigger();
    QVERIFY(!dock->isVisible());
    toggle->trigger();
    QTRY_VERIFY(dock->isVisible() && dock->isFloating());
    dock->setFloating(false);
    QCOMPARE(run.frame->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    // Its controls still reach the project.
    CQVDoc* doc = run.frame->ActiveDocument();
    run.frame->RefreshCommandStates();
    QVERIFY(run.frame->Bar()->Control(ID_MENU_BACK_COLOR)->isEnabled());
    QVERIFY(doc);
}

void WindowPlacementWebTest::openStartsInTheLastProjectFolder() {
    Run run;
    const QString working = QDir::currentPath();
    const QString projects = run.dir.filePath(QStringLiteral("projects"));
    const QString project = run.Copy(QStringLiteral("projects/menu.qvrp"));
    // No project yet: the working folder (the exports').
    run.ui.AnswerCancel();
    run.frame->RunCommand(ID_FILE_OPEN);
    QCOMPARE(std::get<std::string>(run.ui.Dialogs().back().values.at("path")), std::string());

    QVERIFY(run.frame->OpenDocumentFile(project));
    run.ui.AnswerCancel();
    run.frame->RunCommand(ID_FILE_OPEN);
    QCOMPARE(QString::fromStdString(std::get<std::string>(run.ui.Dialogs().back().values.at("path"))),
             projects + QLatin1Char('/'));
    QCOMPARE(QDir::currentPath(), working);

    // A project saved elsewhere is the last one; a folder that has gone is passed over;
    // both survive a restart with the recent list.
    const QString other = run.dir.filePath(QStringLiteral("saved"));
    QVERIFY(QDir().mkpath(other));
    run.ui.AnswerPath((other + QStringLiteral("/copy.qvrp")).toStdString());
    run.frame->RunCommand(ID_FILE_SAVE_AS);
    QVERIFY(QFile::exists(other + QStringLiteral("/copy.qvrp")));
    run.Restart();
    run.ui.AnswerCancel();
    run.frame->RunCommand(ID_FILE_OPEN);
    QCOMPARE(QString::fromStdString(std::get<std::string>(run.ui.Dialogs().back().values.at("path"))),
             other + QLatin1Char('/'));
    QVERIFY(QDir(other).removeRecursively());
    run.ui.AnswerCancel();
    run.frame->RunCommand(ID_FILE_OPEN);
    QCOMPARE(QString::fromStdString(std::get<std::string>(run.ui.Dialogs().back().values.at("path"))),
             projects + QLatin1Char('/'));
}

void WindowPlacementWebTest::screenshots() {
    // The main window at the two usual screen sizes: the decorated example with a
    // submenu open and its link pointed at, the bar docked below.
    QApplication::setWindowIcon(CShellArt::ProgramIcon());
    for (const QSize& size : {QSize(1280, 800), QSize(1920, 1080)}) {
        Run run;
        run.frame->setGeometry(QRect(QPoint(0, 0), size));
        run.frame->setFixedSize(size);
        QVERIFY(run.frame->OpenDocumentFile(QStringLiteral(QV_BINARY_DIR "/examples/standard-horizontal-decorated.qvrp")));
        CQVView& view = *run.frame->ActiveChild()->RightView();
        const auto centre = [&view](const char* label) {
            const QVariantList at =
                CWebTestRun::RunJs(view, QStringLiteral("(() => { const a = Array.from(document.querySelectorAll('a'))"
                                                        ".find(a => a.textContent.trim().startsWith('%1'));"
                                                        " if (!a) return []; const r = a.getBoundingClientRect();"
                                                        " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                                             .arg(QLatin1String(label)))
                    .toList();
            return at.size() == 2 ? QPoint(at[0].toInt(), at[1].toInt()) : QPoint(-1, -1);
        };
        QTRY_VERIFY_WITH_TIMEOUT(centre("Products").x() >= 0, 20000);
        QWidget* surface = view.focusProxy() ? view.focusProxy() : &view;
        for (const char* label : {"Products", "Designer"}) {
            QTRY_VERIFY_WITH_TIMEOUT(centre(label).x() >= 0, 5000);
            QTest::mouseMove(surface, centre(label) + QPoint(2, 0));
            QTest::mouseMove(surface, centre(label));
            QTest::qWait(400);
        }
        QTRY_VERIFY_WITH_TIMEOUT(run.frame->StatusPrompt().endsWith(QStringLiteral(".html")), 10000);
        QVERIFY(run.frame->grab().save(QStringLiteral(QV_SCREENSHOT_DIR "/main-frame-%1x%2.png")
                                           .arg(size.width())
                                           .arg(size.height())));
    }
}

int main(int argc, char** argv) { return CWebTestRun::Exec<WindowPlacementWebTest>(argc, argv); }

#include "WindowPlacementWebTest.moc"
