// Start-up and the application's commands, with the real main window and its preview.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWindow>

#include "app/CChildFrame.h"
#include "app/CHelpWindow.h"
#include "app/CMainFrame.h"
#include "app/CQVApp.h"
#include "app/CQVView.h"
#include "app/CSplashWnd.h"
#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "support/CEnglishEdition.h"
#include "support/CRecordingUI.h"
#include "support/CWebTestRun.h"

namespace {

// Adjacent string literals are joined at compile time, so QV_BINARY_DIR has to be a literal macro.
// The tests compare this text with the path of an opened document, so it must stay spelled as the
// program reports it.
const QString kExample = QStringLiteral(QV_BINARY_DIR "/examples/standard-horizontal-decorated.qvrp");

QString ScreenshotPath(const QString& name) {
    // Saving a picture does not create folders, so the folder is made first; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(QStringLiteral(QV_SCREENSHOT_DIR));
    return QStringLiteral(QV_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
}

// One run of the program on a profile of its own, with the build tree's folders.
struct Run {
    // The order of the members matters: the application holds a pointer to ui and keeps its
    // profile in home, so both are declared before it and outlive it.
    QTemporaryDir home;
    // Taken before the application exists, because InitInstance can move the working folder to the
    // one named in the profile.
    QString saved = QDir::currentPath();
    CRecordingUI ui;
    std::unique_ptr<CQVApp> app;

    // prepare writes the profile the run starts with.
    explicit Run(bool splash = false, const std::function<void(CProfile&, const QString& home)>& prepare = {}) {
        // The temporary profile goes out of scope before the application is built on the same
        // path, so the application starts from what prepare has written.
        if (prepare) {
            CProfile profile(ProfilePath());
            prepare(profile, home.path());
        }
        app = std::make_unique<CQVApp>(ProfilePath(), &ui);
        // These are set after construction and before InitInstance, which leaves a test room to
        // change them in between, as those that turn the welcome off do.
        app->Settings().splash = splash;
        app->Settings().registerFileTypes = false;
        // The guide and the examples are looked for beside this path: with it they come from the
        // build tree's help and examples folders. Tests of a missing guide point it into the
        // temporary folder instead.
        app->Settings().programPath = QV_BINARY_DIR "/quorvane";
    }
    // The application goes first, while its folder still exists. The working folder is put back
    // before the members are destroyed, so the process no longer stands inside home when that
    // folder is removed.
    ~Run() {
        app.reset();
        QDir::setCurrent(saved);
    }
    std::string ProfilePath() const { return (home.path() + QStringLiteral("/Quorvane.conf")).toStdString(); }
    CMainFrame& Frame() const { return *app->MainFrame(); }
    // Lets the welcome dialog, which waits for the event loop, come and go.
    void Settle(int ms = 50) const { QTest::qWait(ms); }
};

// Counts project windows rather than projects, so two windows on one project would count as two.
int Documents(const CMainFrame& frame) { return frame.MdiArea()->subWindowList().size(); }

// The pictures of a page, or -1 when one of them cannot be read.
int Pictures(QTextDocument& page) {
    int count = 0;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            // Asking the document resolves a relative picture name against the page, the same way
            // the browser does when it draws it.
            const QVariant picture = page.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            // The resource may arrive as either type, so it counts as unreadable when both come
            // out null. Three good pictures give 3, but a bad second one gives -1 at once, so a
            // caller's test for more than zero refuses both a page without pictures and a broken
            // one.
            if (picture.value<QImage>().isNull() && picture.value<QPixmap>().isNull()) return -1;
            ++count;
        }
    }
    return count;
}

}  // namespace

// Each test builds its own Run, so profile, recorded dialogs and main window start afresh. What
// passes between tests is the state of the process: the environment, and the working folder, which
// Run restores. Answers are given to the recording UI before the step that opens the dialog, and
// the tests then check what it recorded.
class ShellWebTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests; the variable belongs to the process, so it holds for every Run
    // that follows.
    void initTestCase() { qputenv("QV_NO_FILE_TYPES", "1"); }
    void FirstStartOffersTheWelcomeAndMakesANewMenu();
    void CancelledWelcomeLeavesTheEmptyFrame();
    void WelcomeOpensTheLastFileTheExamplesAndTheGuide();
    void ProjectOnTheCommandLineIsOpenedWithoutWelcome();
    void BrokenProjectOnTheCommandLineIsReportedAndTheProgramStays();
    void SplashEndsAfterItsTimeAndTheWelcomeWaitsForIt();
    void AboutHelpAndHomePageCommands();
    void GuideInTheLanguageOfTheProgram();
    void WorkingFolderAndARelativeProject();
};

void ShellWebTest::FirstStartOffersTheWelcomeAndMakesANewMenu() {
    Run run;
    run.ui.AnswerOk();  // the welcome dialog, as it opens: a new empty menu
    QVERIFY(run.app->InitInstance({}));
    // No empty project is made before the welcome dialog has been answered.
    QCOMPARE(Documents(run.Frame()), 0);
    QVERIFY(run.Frame().isVisible());
    run.Settle();
    QCOMPARE(run.ui.Dialogs().size(), size_t(1));
    const CRecordingUI::Shown welcome = run.ui.Dialogs()[0];
    QCOMPARE(welcome.templateId, 216);
    // Values are keyed by the control's number as text. 1184 holds the choice: 0 is a new menu
    // here, and the tests below use 2 for the last file, 3 for the examples and 4 for the guide.
    // std::get throws if the value is of another type.
    QCOMPARE(std::get<long long>(welcome.values.at("1184")), 0LL);
    QCOMPARE(Documents(run.Frame()), 1);
    QCOMPARE(QString::fromStdString(run.Frame().ActiveDocument()->GetTitle()), QStringLiteral("untitledmenu1"));
}

void ShellWebTest::CancelledWelcomeLeavesTheEmptyFrame() {
    Run run;
    run.ui.AnswerCancel();
    QVERIFY(run.app->InitInstance({}));
    run.Settle();
    // One recorded dialog shows that the frame is empty because the welcome was cancelled, and not
    // because it was never offered.
    QCOMPARE(run.ui.Dialogs().size(), size_t(1));
    QCOMPARE(Documents(run.Frame()), 0);
    QCOMPARE(run.Frame().MenuResource(), 128);
}

void ShellWebTest::WelcomeOpensTheLastFileTheExamplesAndTheGuide() {
    {
        // The recent file must be in the profile before the application is built, hence the
        // prepare function and not a later write.
        Run run(false, [](CProfile& profile, const QString&) {
            profile.WriteProfileString("Recent File List", "File1", kExample.toStdString());
        });
        // Keeps InitInstance from offering the welcome by itself, so that RunWelcome below shows
        // it directly and no waiting is needed.
        run.app->Settings().welcome = false;
        QVERIFY(run.app->InitInstance({}));
        // The last file makes its choice available, and taking it opens the file.
        run.ui.AnswerWith([](CDialogModel& model) {
            // The && stops at a disabled 1189, so the choice is applied only when the last file is
            // on offer. Apply's result is negated because it is false when the values were
            // accepted.
            return model.IsControlEnabled(1189, model.GetControls()) && !model.Apply({{"1184", 2LL}});
        });
        QVERIFY(run.app->RunWelcome());
        QCOMPARE(Documents(run.Frame()), 1);
        QCOMPARE(QString::fromStdString(run.Frame().ActiveDocument()->GetPathName()), kExample);
    }
    {
        // A last file that has gone is reported, and the program stays without a project.
        Run run(false, [](CProfile& profile, const QString& home) {
            profile.WriteProfileString("Recent File List", "File1", (home + QStringLiteral("/gone.qvrp")).toStdString());
        });
        run.app->Settings().welcome = false;
        QVERIFY(run.app->InitInstance({}));
        run.ui.AnswerOk({{"1184", 2LL}});
        // RunWelcome still gives true although the file could not be opened; the failure shows in
        // the messages.
        QVERIFY(run.app->RunWelcome());
        QVERIFY(!run.ui.Messages().empty());
        QCOMPARE(Documents(run.Frame()), 0);
        QVERIFY(run.Frame().isVisible());
    }
    {
        // The examples: the open dialog in the examples folder with its pattern; cancelled, nothing opens.
        Run run;
        run.app->Settings().welcome = false;
        QVERIFY(run.app->InitInstance({}));
        run.ui.AnswerWith([](CDialogModel& model) {
            // The reverse of the first case: a new profile has no last file, so 1189 has to be
            // disabled before choice 3 is applied.
            return model.IsControlEnabled(1189, model.GetControls()) == false && !model.Apply({{"1184", 3LL}});
        });
        QVERIFY(run.app->RunWelcome());
        // The welcome is the first dialog and the open dialog the second. One answer was given,
        // for the welcome, and the open dialog ends without a file.
        QCOMPARE(run.ui.Dialogs().size(), size_t(2));
        const CRecordingUI::Shown open = run.ui.Dialogs()[1];
        QCOMPARE(open.templateId, 0);
        QCOMPARE(QString::fromStdString(std::get<std::string>(open.values.at("path"))),
                 QStringLiteral(QV_BINARY_DIR "/examples/*.qvrp"));
        QCOMPARE(Documents(run.Frame()), 0);
    }
    {
        Run run;
        run.app->Settings().welcome = false;
        QVERIFY(run.app->InitInstance({}));
        run.ui.AnswerOk({{"1184", 4LL}});
        QVERIFY(run.app->RunWelcome());
        QVERIFY(run.app->HelpWindow() && run.app->HelpWindow()->isVisible());
        // Nothing was passed on to be opened outside the program; the guide is shown in its own
        // window.
        QVERIFY(run.ui.Opened().empty());
        QVERIFY(run.ui.Messages().empty());
    }
}

void ShellWebTest::ProjectOnTheCommandLineIsOpenedWithoutWelcome() {
    // In each edition, for the picture of the designer in its user guide (the English one's en-).
    for (const bool english : {false, true}) {
        // Declared before the Run so that it is destroyed after it: the language stays the same
        // from the application's construction to its end.
        const CEnglishEdition edition(english);
        Run run;
        QVERIFY(run.app->InitInstance({kExample}));
        // The welcome would come from the event loop, so the check for no dialogs means something
        // only after the loop has turned.
        run.Settle(300);
        QVERIFY(run.ui.Dialogs().empty());
        QCOMPARE(Documents(run.Frame()), 1);
        QCOMPARE(QString::fromStdString(run.Frame().ActiveDocument()->GetPathName()), kExample);
        // The picture below is cut from the screen's top left corner at 1200 by 1000, so the frame
        // is put exactly there.
        run.Frame().setGeometry(0, 0, 1200, 1000);
        run.Frame().MdiArea()->subWindowList().front()->setGeometry(0, 0, 1000, 560);
        QVERIFY(QTest::qWaitForWindowExposed(&run.Frame()));
        // The preview loads and draws in its own time, and an exposed window says nothing about
        // its content.
        QTest::qWait(4000);
        // The screen, as the guide's reader sees it.
        run.Frame().screen()->grabWindow(0, 0, 0, 1200, 1000).save(
            ScreenshotPath(english ? QStringLiteral("en-mainwindow") : QStringLiteral("mainwindow")));
        if (english) continue;

        // And with a submenu open, its link in the status bar, for the README.
        CQVView* preview = run.Frame().findChild<CQVView*>();
        QVERIFY(preview);
        // The script answers with two rounded numbers in one text: a link at left 8, top 10 and
        // height 30 gives "28 25", a point 20 inside its left edge and halfway down.
        const QStringList at =
            CWebTestRun::RunJs(*preview, QStringLiteral("(() => { const a = Array.from(document.querySelectorAll('a'))"
                                                        ".find(a => a.textContent.trim().startsWith('Products'));"
                                                        " const r = a.getBoundingClientRect();"
                                                        " return Math.round(r.left + 20) + ' ' + Math.round(r.top + r.height / 2); })()"))
                .toString()
                .split(' ');
        // Guards the indexing below, since an empty answer splits into a single part.
        QCOMPARE(at.size(), 2);
        // A web view takes its mouse input through its focus proxy, so the moves are sent there;
        // the view itself serves when it has none.
        QWidget* surface = preview->focusProxy() ? preview->focusProxy() : preview;
        const QPoint point(at[0].toInt(), at[1].toInt());
        // Two moves, 2 pixels apart, make sure the pointer really moves over the link even if it
        // already rested on that point.
        QTest::mouseMove(surface, point + QPoint(2, 0));
        QTest::mouseMove(surface, point);
        QTest::qWait(1000);
        run.Frame().screen()->grabWindow(0, 0, 0, 1200, 1000).save(ScreenshotPath(QStringLiteral("designer")));
    }
}

void ShellWebTest::BrokenProjectOnTheCommandLineIsReportedAndTheProgramStays() {
    Run run;
    // A project that cannot be read does not make the start fail: InitInstance gives true and the
    // failure goes to the messages.
    QVERIFY(run.app->InitInstance({QStringLiteral(QV_TEST_DATA "/broken/cut-in-menu.qvrp")}));
    run.Settle();
    QVERIFY(!run.ui.Messages().empty());
    QVERIFY(run.Frame().isVisible());
    QCOMPARE(Documents(run.Frame()), 0);
    // The welcome dialog is for a start without a project; a project that failed was asked for.
    QVERIFY(run.ui.Dialogs().empty());

    // Built while the first run is alive, and destroyed before it, so the working folder is
    // restored in steps, back to the one the test began with.
    Run missing;
    QVERIFY(missing.app->InitInstance({QStringLiteral("/no/such/folder/menu.qvrp")}));
    QVERIFY(!missing.ui.Messages().empty());
    QVERIFY(missing.Frame().isVisible());
}

void ShellWebTest::SplashEndsAfterItsTimeAndTheWelcomeWaitsForIt() {
    Run run(true);
    run.ui.AnswerCancel();
    QElapsedTimer clock;
    // Started before InitInstance, so the measured time contains the whole life of the splash
    // window.
    clock.start();
    QVERIFY(run.app->InitInstance({}));
    QVERIFY(run.app->Splash());
    QVERIFY(run.app->Splash()->isVisible());
    run.Settle(300);
    QVERIFY(run.ui.Dialogs().empty());
    // Splash() turns null when the window has ended. One that stays fails here after 3000 ms; one
    // that closes too early fails the 1400 ms check that follows.
    QTRY_VERIFY_WITH_TIMEOUT(!run.app->Splash(), 3000);
    QVERIFY(clock.elapsed() >= 1400);
    QTRY_COMPARE(run.ui.Dialogs().size(), size_t(1));
    QCOMPARE(run.ui.Dialogs()[0].templateId, 216);
}

void ShellWebTest::AboutHelpAndHomePageCommands() {
    Run run;
    run.app->Settings().welcome = false;
    QVERIFY(run.app->InitInstance({}));
    run.ui.AnswerOk();
    run.Frame().RunCommand(57664);
    QCOMPARE(run.ui.Dialogs().size(), size_t(1));
    QCOMPARE(run.ui.Dialogs()[0].templateId, 100);

    // The guide in the program's own window, with its pictures and its links.
    run.Frame().RunCommand(32801);
    QVERIFY(run.ui.Opened().empty());
    CHelpWindow* help = run.app->HelpWindow();
    QVERIFY(help && help->isVisible());
    QTextBrowser* page = help->Browser();
    QCOMPARE(page->source(), QUrl::fromLocalFile(QStringLiteral(QV_BINARY_DIR "/help/index.html")));
    QVERIFY(page->toPlainText().contains(QStringLiteral("Начало работы")));
    const QVariant picture = page->document()->resource(QTextDocument::ImageResource, QUrl("welcome.png"));
    QVERIFY(!picture.value<QImage>().isNull() || !picture.value<QPixmap>().isNull());
    // A jump inside the page is a step in the browser's history too, so going back must be
    // possible and must stay on the same file.
    page->setSource(QUrl(QStringLiteral("#export")));
    QVERIFY(page->isBackwardAvailable());
    page->backward();
    QCOMPARE(page->source().fileName(), QStringLiteral("index.html"));
    QVERIFY(help->grab().save(QV_SCREENSHOT_DIR "/help-window.png"));
    run.Frame().RunCommand(32801);  // again: the same window, to the front
    QCOMPARE(run.app->HelpWindow(), help);

    run.Frame().RunCommand(32804);
    QCOMPARE(run.ui.Opened().back(), std::string("http://www.orvanta.com/quorvane/"));
    QTRY_VERIFY(run.Frame().isMinimized());
    run.Frame().showNormal();
    // Written while the program runs: the command reads the address each time it is used, so the
    // new one counts without a restart.
    run.app->Profile().WriteProfileString("Settings", "HomePage", "https://menus.example.org/");
    run.Frame().RunCommand(32804);
    QCOMPARE(run.ui.Opened().back(), std::string("https://menus.example.org/"));

    // A program without its guide says so instead of doing nothing.
    Run bare;
    bare.app->Settings().welcome = false;
    // No help folder exists beside this path, so the command must leave one message and no help
    // window.
    bare.app->Settings().programPath = (bare.home.path() + QStringLiteral("/bin/quorvane")).toStdString();
    QVERIFY(bare.app->InitInstance({}));
    bare.Frame().RunCommand(32801);
    QVERIFY(!bare.app->HelpWindow());
    QCOMPARE(bare.ui.Messages().size(), size_t(1));
    QVERIFY(bare.ui.Messages()[0].text.find("Руководство пользователя") != std::string::npos);
}

void ShellWebTest::GuideInTheLanguageOfTheProgram() {
    const struct {
        bool english;
        QString page, title;
    } cases[] = {
        {true, QStringLiteral(QV_BINARY_DIR "/help/en/index.html"), QStringLiteral("Quorvane — User Guide")},
        {false, QStringLiteral(QV_BINARY_DIR "/help/index.html"),
         QStringLiteral("Quorvane — руководство пользователя")},
    };
    for (const auto& c : cases) {
        const CEnglishEdition edition(c.english);
        Run run;
        run.app->Settings().welcome = false;
        QVERIFY(run.app->InitInstance({}));
        run.Frame().RunCommand(32801);
        CHelpWindow* help = run.app->HelpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->Browser()->source(), QUrl::fromLocalFile(c.page));
        QCOMPARE(help->windowTitle(), c.title);
        QVERIFY(Pictures(*help->Browser()->document()) > 0);
        if (c.english) QVERIFY(help->grab().save(ScreenshotPath(QStringLiteral("en-help-window"))));
    }

    // A program whose English guide is missing shows the Russian one.
    const CEnglishEdition english;
    Run bare;
    bare.app->Settings().welcome = false;
    bare.app->Settings().programPath = (bare.home.path() + QStringLiteral("/bin/quorvane")).toStdString();
    const QString russian = bare.home.path() + QStringLiteral("/bin/help/index.html");
    // QFile::copy does not create folders, so the target folder has to exist first.
    QVERIFY(QDir().mkpath(bare.home.path() + QStringLiteral("/bin/help")));
    QVERIFY(QFile::copy(QStringLiteral(QV_BINARY_DIR "/help/index.html"), russian));
    QVERIFY(bare.app->InitInstance({}));
    bare.Frame().RunCommand(32801);
    QVERIFY(bare.ui.Messages().empty());
    QVERIFY(bare.app->HelpWindow());
    QCOMPARE(bare.app->HelpWindow()->Browser()->source(), QUrl::fromLocalFile(russian));
}

void ShellWebTest::WorkingFolderAndARelativeProject() {
    Run run(false, [](CProfile& profile, const QString& home) {
        QDir(home).mkdir(QStringLiteral("start"));
        QDir(home).mkdir(QStringLiteral("later"));
        profile.WriteProfileString("Current", "Directory", (home + QStringLiteral("/start")).toStdString());
    });
    // A project named relative to the folder the program starts in is opened from there.
    const QString here = run.home.path() + QStringLiteral("/here");
    QVERIFY(QDir().mkpath(here));
    QVERIFY(QFile::copy(kExample, here + QStringLiteral("/menu.qvrp")));
    // Done after the Run was built, which has by then saved the original folder for its
    // destructor.
    QDir::setCurrent(here);
    QVERIFY(run.app->InitInstance({QStringLiteral("menu.qvrp")}));
    QVERIFY(run.ui.Messages().empty());
    QCOMPARE(QString::fromStdString(run.Frame().ActiveDocument()->GetPathName()), here + QStringLiteral("/menu.qvrp"));
    // The start has moved to the profile's folder, yet the project came from the earlier one. The
    // name must therefore be resolved before the move; afterwards it would mean start/menu.qvrp,
    // which does not exist.
    QCOMPARE(QDir::currentPath(), run.home.path() + QStringLiteral("/start"));
    // The file dialogs move the working folder while the program runs.
    QDir::setCurrent(run.home.path() + QStringLiteral("/later"));
    run.app->ExitInstance();
    // Read through a new CProfile, so the value comes from the file and not from the running
    // application's memory.
    QCOMPARE(QString::fromStdString(CProfile(run.ProfilePath()).GetProfileString("Current", "Directory")),
             run.home.path() + QStringLiteral("/later"));
}

QTEST_MAIN(ShellWebTest)
#include "ShellWebTest.moc"
