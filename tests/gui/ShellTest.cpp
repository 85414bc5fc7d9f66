/*
 * Checks the shell around the designer's documents: its welcome, about and splash windows, message
 * boxes, file dialogs, working folder, file types, command line, translations and stop signals.
 * Some tests call static mapping functions or build a face over a model on the stack; others open
 * a real modal window through CDesignerUserInterface. Such a call blocks until the window closes,
 * so WhenModal must be called first to queue what will be done in it. The tests share the
 * process's working folder and environment, which is why the folder is put back by
 * WorkingFolderGuard. Several tests also save pictures of the windows, some of them for the user
 * guide.
 */
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/CDesignerUserInterface.h"
#include "app/CFileTypes.h"
#include "app/CQVApp.h"
#include "app/CQtFileDialog.h"
#include "app/CQuitSignals.h"
#include "app/CSplashWnd.h"
#include "app/CWorkingFolder.h"
#include "dialogs/CAboutFace.h"
#include "dialogs/CShellArt.h"
#include "dialogs/CWelcomeFace.h"
#include "document/dialogs/CAboutDialog.h"
#include "document/dialogs/CWelcomeDialog.h"
#include "platform/CFileDialogModel.h"
#include "platform/CProfile.h"
#include "support/CEnglishEdition.h"
#include "support/CRecordingUI.h"

// QTest keeps column values by meta type, and the table of MessageBoxTypesMapToQt has columns of
// these three. The macro specialises a Qt template, so it must stand outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)
Q_DECLARE_METATYPE(QMessageBox::Icon)

namespace {

QString ScreenshotPath(const QString& name) {
    // Saving an image does not create missing folders, so the folder is made first; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(QStringLiteral(QV_SCREENSHOT_DIR));
    return QStringLiteral(QV_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
}

// A picture of the user guide: the English edition's named en-NAME.
QString GuidePicture(bool english, const QString& name) {
    // "welcome" becomes en-welcome.png or welcome.png, so the two editions can lie in one folder
    // without overwriting each other.
    return ScreenshotPath(english ? QStringLiteral("en-") + name : name);
}

// Finds a button by its object name, "welcome" followed by the control id. Callers use the result
// at once, so the id must be one the face has a button for.
QRadioButton* Radio(QWidget& face, int controlId) {
    return face.findChild<QRadioButton*>(QStringLiteral("welcome%1").arg(controlId));
}

// Runs action once the next modal window is up, then hands that window to it.
void WhenModal(std::function<void(QWidget*)> action) {
    // The caller goes on into a blocking modal call, and the timer fires inside that call's own
    // event loop. Every 20 ms it looks for a modal window and does nothing until there is one.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action runs, because the action may spin the event loop and
            // another tick would run it twice. deleteLater keeps the timer, and the lambda it
            // owns, alive until the lambda has returned.
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

// The bounding box of the pixels in which two pictures of one size differ.
QRect Difference(const QImage& a, const QImage& b) {
    // Starts as a null rectangle, which adds nothing to a union, so equal pictures give an empty
    // box. Edges are inclusive: a single differing pixel at (49, 200) gives left and right 49. The
    // loops follow the size of a, so b must not be smaller.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Keeps the working folder of the test program as it was.
struct WorkingFolderGuard {
    // Read when the guard is made, so a test declares the guard before it changes the folder. A
    // failed QVERIFY returns from the test, and the destructor still puts the folder back.
    QString saved = QDir::currentPath();
    ~WorkingFolderGuard() { QDir::setCurrent(saved); }
};

}  // namespace

// QTest runs the private slots in the order declared. A slot ending in _data is not a test: it
// fills the table for the slot of the same name, which then runs once per row.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void WelcomeWithoutLastFileOffersNewMenuAndDisablesLastFile();
    void WelcomeWithLastFileTakesEveryChoice();
    void WelcomeModelRefusesTheLastFileWhenThereIsNone();
    void AboutShowsNameVersionAndIcon();
    void SplashPictureIsTheSameOnEveryRun();
    void SplashWritesTheVersionEndingAtFiftyFromTwoHundred();
    void SplashWindowIsCentredFramelessAndIgnoresClicks();
    void MessageBoxTypesMapToQt_data();
    void MessageBoxTypesMapToQt();
    void MessageBoxAnswersWhatWasPressed();
    void DialogWithoutAFaceIsAnErrorNotAnOk();
    void PlatformFiltersBecomeQtFilters_data();
    void PlatformFiltersBecomeQtFilters();
    void FileDialogPlanFollowsTheModel();
    void SaveDialogReturnsAnAbsolutePathAndAnExportMovesTheWorkingFolder();
    void WorkingFolderIsRestoredOnlyWhenItExists();
    void FileTypesRegisterOnlyForAnInstalledProgram();
    void CommandLineNamesOneProject();
    void QtOwnTextsAreRussian();
    void StopSignalClosesTheWindowsTheOrdinaryWay();
};

void ShellTest::WelcomeWithoutLastFileOffersNewMenuAndDisablesLastFile() {
    CRecordingUI ui;
    CWelcomeDialog model;
    // LastFile is left empty in the model, and that is what must keep the last-file button
    // disabled.
    CWelcomeFace face(model, ui, nullptr);
    QCOMPARE(face.windowTitle(), QStringLiteral("Добро пожаловать"));
    QVERIFY(Radio(face, CWelcomeDialog::IDC_NEW)->isChecked());
    QRadioButton* last = Radio(face, CWelcomeDialog::IDC_LAST);
    QVERIFY(!last->isEnabled());
    // Clicking the other choices reapplies the group's rules; the last file stays out.
    QTest::mouseClick(Radio(face, CWelcomeDialog::IDC_OPEN), Qt::LeftButton);
    QTest::mouseClick(Radio(face, CWelcomeDialog::IDC_HELP), Qt::LeftButton);
    QVERIFY(!last->isEnabled());
    QVERIFY(Radio(face, CWelcomeDialog::IDC_EXAMPLES)->isEnabled());
    // Called directly in place of pressing a button. It carries the checked choice, help being the
    // last one clicked, into model.Choice.
    face.accept();
    QCOMPARE(face.result(), int(QDialog::Accepted));
    QCOMPARE(model.Choice, int(CWelcomeDialog::OpenHelp));
}

void ShellTest::WelcomeWithLastFileTakesEveryChoice() {
    // The order matters: the index is the value expected in model.Choice, so ids[2] must be the
    // button of OpenLastFile. The list needs an entry for each number below kChoiceCount.
    const int ids[] = {CWelcomeDialog::IDC_NEW, CWelcomeDialog::IDC_OPEN, CWelcomeDialog::IDC_LAST,
                       CWelcomeDialog::IDC_EXAMPLES, CWelcomeDialog::IDC_HELP};
    for (int choice = 0; choice < CWelcomeDialog::kChoiceCount; ++choice) {
        CRecordingUI ui;
        CWelcomeDialog model;
        model.LastFile = "/home/user/menus/site.qvrp";
        CWelcomeFace face(model, ui, nullptr);
        QRadioButton* radio = Radio(face, ids[choice]);
        QVERIFY(radio->isEnabled());
        QTest::mouseClick(radio, Qt::LeftButton);
        face.accept();
        QCOMPARE(model.Choice, choice);
        // A valid choice is accepted silently; a refusal shown to the user would be recorded here.
        QVERIFY(ui.Messages().empty());
    }
    // The user guide's pictures of it, in each edition.
    for (const bool english : {false, true}) {
        // Made before the model and the face, so the edition is in force while they are built, and
        // destroyed after them because locals go in reverse order.
        const CEnglishEdition edition(english);
        CRecordingUI ui;
        CWelcomeDialog model;
        model.LastFile = "/home/user/menus/site.qvrp";
        CWelcomeFace face(model, ui, nullptr);
        QTest::mouseClick(Radio(face, CWelcomeDialog::IDC_LAST), Qt::LeftButton);
        face.show();
        // Waits until the window is really on screen, so the picture is taken of a window that has
        // been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        QVERIFY(face.grab().save(GuidePicture(english, QStringLiteral("welcome"))));
    }
}

void ShellTest::WelcomeModelRefusesTheLastFileWhenThereIsNone() {
    CWelcomeDialog model;
    // Set directly, past Apply, to stand for a stored choice that no longer fits because LastFile
    // is empty.
    model.Choice = CWelcomeDialog::OpenLastFile;
    // A choice remembered from a run that had a last file opens on the first choice.
    QCOMPARE(std::get<long long>(model.GetControls().at("1184")), 0LL);
    // The whole radio group travels as one number under the key "1184"; 2 is the last file.
    const CControlValues last{{"1184", 2LL}};
    QVERIFY(!model.IsOkEnabled(last));
    // Apply returns an optional error: a value means the controls were refused, an empty optional
    // means they were taken. 9 and -1 below are refused for lying outside the choices.
    QVERIFY(model.Apply(last).has_value());
    QVERIFY(model.Apply({{"1184", 9LL}}).has_value());
    QVERIFY(model.Apply({{"1184", -1LL}}).has_value());
    // Text where a number belongs must come back as an error with a message, not as an exception
    // from the variant.
    const auto wrongKind = model.Apply({{"1184", std::string("2")}});
    QVERIFY(wrongKind && !wrongKind->message.empty());
    model.LastFile = "a.qvrp";
    // The very values refused above pass now, since the check looks at LastFile at the time of the
    // call.
    QVERIFY(!model.Apply(last).has_value());
    QCOMPARE(model.Choice, int(CWelcomeDialog::OpenLastFile));
}

void ShellTest::AboutShowsNameVersionAndIcon() {
    CRecordingUI ui;
    CAboutDialog model;
    CAboutFace face(model, ui, nullptr);
    QVERIFY(face.windowTitle().startsWith(QStringLiteral("О программе")));
    // Gathered with |= over all labels, so it does not matter which label holds the text and which
    // the icon.
    bool sawText = false, sawIcon = false;
    for (QLabel* label : face.findChildren<QLabel*>()) {
        // Position 3 is just behind the three characters of "<b>", so the name and version must
        // open the label and not merely occur in it.
        sawText |= label->text().contains(QStringLiteral("<b>Orvanta Quorvane V4.1.5</b><br>")) &&
                   label->text().indexOf(QStringLiteral("Orvanta Quorvane V4.1.5")) == 3;
        sawIcon |= !label->pixmap().isNull();
    }
    QVERIFY(sawText);
    QVERIFY(sawIcon);
    face.show();
    QVERIFY(QTest::qWaitForWindowExposed(&face));
    face.grab().save(ScreenshotPath(QStringLiteral("about")));
    {
        // The Russian face stays open while a second face is built over the same model. The block
        // ends the English edition before the test returns to the first face.
        const CEnglishEdition english;
        CAboutFace englishFace(model, ui, nullptr);
        QCOMPARE(englishFace.windowTitle(), QStringLiteral("About Quorvane"));
        englishFace.show();
        QVERIFY(QTest::qWaitForWindowExposed(&englishFace));
        QVERIFY(englishFace.grab().save(GuidePicture(true, QStringLiteral("about"))));
    }
    // Stays null if no button reads OK, and the QVERIFY below then ends the test before the click
    // could use it.
    QPushButton* ok = nullptr;
    for (QPushButton* b : face.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("OK")) ok = b;
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(face.result(), int(QDialog::Accepted));
}

void ShellTest::SplashPictureIsTheSameOnEveryRun() {
    // QImage compares pixel by pixel, so separate calls must draw exactly the same picture;
    // anything random or taken from the clock would fail here.
    const QImage first = CShellArt::SplashPicture();
    QCOMPARE(first.size(), QSize(300, 256));
    QCOMPARE(CShellArt::SplashPicture(), first);
    QCOMPARE(CSplashWnd::Compose(first), CSplashWnd::Compose(CShellArt::SplashPicture()));
    QCOMPARE(CShellArt::ProgramImage(48), CShellArt::ProgramImage(48));
    for (int id : {218, 219, 221, 222, 223})
        QCOMPARE(CShellArt::WelcomePicture(id).size(), QSize(16, 15));
    // 220 lies in the middle of the valid ids but has no picture, and the answer to that is a null
    // image.
    QVERIFY(CShellArt::WelcomePicture(220).isNull());
}

void ShellTest::SplashWritesTheVersionEndingAtFiftyFromTwoHundred() {
    const QImage picture = CShellArt::SplashPicture().convertToFormat(QImage::Format_RGB32);
    // Composing changes nothing but the pixels of the version text, so the box of the differences
    // is the place of that text.
    const QRect text = Difference(picture, CSplashWnd::Compose(picture));
    QVERIFY(!text.isEmpty());
    // The edge is inclusive, so 49 is the last column before 50. A few columns less are allowed,
    // since glyphs can have blank space at their right side.
    QVERIFY2(text.right() <= 49 && text.right() >= 46, qPrintable(QString::number(text.right())));
    QVERIFY(text.left() >= 10);
    QVERIFY(text.top() >= 200 && text.top() <= 203);
    QVERIFY(text.bottom() < 216);
    // Without a picture the version stands on a plain background, in the same place.
    const QRect alone = Difference(CSplashWnd::Compose(QImage()), CSplashWnd::Compose(picture));
    QVERIFY(!alone.isEmpty());
    // Compared with plain white, the composition without a picture must differ in exactly the same
    // box as before, which shows that the text's place does not depend on the picture.
    QImage blank(300, 256, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(Difference(blank, CSplashWnd::Compose(QImage())), text);
}

void ShellTest::SplashWindowIsCentredFramelessAndIgnoresClicks() {
    // The 300 by 256 picture is what gets centred: (1024 - 300) / 2 is 362 and (768 - 256) / 2 is
    // 256. On the second screen (1281 - 300) / 2 rounds down to 490 and the screen's left edge,
    // 1920, is added.
    QCOMPARE(CSplashWnd::CentredOn(QRect(0, 0, 1024, 768)), QPoint(362, 256));
    QCOMPARE(CSplashWnd::CentredOn(QRect(1920, 0, 1281, 1025)), QPoint(1920 + 490, 384));
    CSplashWnd splash;
    splash.ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // The picture's 300 by 256 with one pixel more on each side.
    QCOMPARE(splash.size(), QSize(302, 258));
    QCOMPARE(splash.windowTitle(), QStringLiteral("Quorvane Splash"));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    // Both kinds of click land in the middle of the window, and it must still be visible
    // afterwards.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(150, 128));
    QTest::mouseDClick(&splash, Qt::LeftButton, {}, QPoint(150, 128));
    QVERIFY(splash.isVisible());
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.save(ScreenshotPath(QStringLiteral("splash")));
    // Cutting from (1, 1) leaves out the one-pixel border, so what remains must equal the composed
    // picture exactly.
    QCOMPARE(shown.copy(1, 1, 300, 256), splash.Picture());
}

void ShellTest::MessageBoxTypesMapToQt_data() {
    // QFETCH finds a column by this name and type, and each row must supply its values in this
    // order.
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QMessageBox::StandardButton>("escape");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("ok") << unsigned(MB_OK) << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok
                        << QMessageBox::Ok << QMessageBox::NoIcon;
    // The type joins a button set and an icon with |, so each mapping function has to pick its own
    // part out of the whole number.
    QTest::newRow("ok cancel, error") << unsigned(MB_OKCANCEL | MB_ICONERROR)
                                      << QMessageBox::StandardButtons(QMessageBox::Ok | QMessageBox::Cancel)
                                      << QMessageBox::Ok << QMessageBox::Cancel << QMessageBox::Critical;
    QTest::newRow("yes no, question") << unsigned(MB_YESNO | MB_ICONQUESTION)
                                      << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No)
                                      << QMessageBox::Yes << QMessageBox::No << QMessageBox::Question;
    // With three buttons Escape means Cancel; in the two-button row above, which has no Cancel, it
    // means No.
    QTest::newRow("yes no cancel, exclamation")
        << unsigned(MB_YESNOCANCEL | MB_ICONEXCLAMATION)
        << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << QMessageBox::Yes
        << QMessageBox::Cancel << QMessageBox::Warning;
    QTest::newRow("ok, information") << unsigned(MB_OK | MB_ICONINFORMATION)
                                     << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok
                                     << QMessageBox::Ok << QMessageBox::Information;
    // Button sets the core never asks for still give a box that can be closed.
    QTest::newRow("unknown buttons") << 0x5u << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok
                                     << QMessageBox::Ok << QMessageBox::NoIcon;
}

void ShellTest::MessageBoxTypesMapToQt() {
    QFETCH(unsigned, type);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QMessageBox::StandardButton, escape);
    QFETCH(QMessageBox::Icon, icon);
    QCOMPARE(CDesignerUserInterface::ButtonsOf(type), buttons);
    QCOMPARE(CDesignerUserInterface::DefaultButtonOf(type), defaultButton);
    QCOMPARE(CDesignerUserInterface::EscapeButtonOf(type), escape);
    QCOMPARE(CDesignerUserInterface::IconOf(type), icon);
}

void ShellTest::MessageBoxAnswersWhatWasPressed() {
    // AnswerOf turns the Qt button back into the platform's answer code. The casts are there
    // because QCOMPARE wants the same type on both sides.
    QCOMPARE(CDesignerUserInterface::AnswerOf(QMessageBox::Yes, MB_YESNOCANCEL), int(IDYES));
    QCOMPARE(CDesignerUserInterface::AnswerOf(QMessageBox::No, MB_YESNOCANCEL), int(IDNO));
    QCOMPARE(CDesignerUserInterface::AnswerOf(QMessageBox::Cancel, MB_OKCANCEL), int(IDCANCEL));
    QCOMPARE(CDesignerUserInterface::AnswerOf(QMessageBox::Ok, MB_OKCANCEL), int(IDOK));
    // Closed without a button: the answer of Escape, never a Yes.
    QCOMPARE(CDesignerUserInterface::AnswerOf(QMessageBox::NoButton, MB_YESNO), int(IDNO));
    // These answers agree with the escape column of the table above: Cancel where there is one,
    // and OK for a box with nothing else.
    QCOMPARE(CDesignerUserInterface::AnswerOf(QMessageBox::NoButton, MB_YESNOCANCEL), int(IDCANCEL));
    QCOMPARE(CDesignerUserInterface::AnswerOf(QMessageBox::NoButton, MB_OK), int(IDOK));

    // The real box: caption, text and the button pressed in it.
    CDesignerUserInterface ui;
    // Filled by the lambda while MessageBox blocks and read after it returns, so they must be
    // declared outside the lambda.
    QString caption, text;
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        // The click closes the box, which ends the blocking call below and makes it return IDNO.
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(ui.MessageBox("Сохранить изменения в menu?", "Quorvane", MB_YESNOCANCEL | MB_ICONEXCLAMATION), int(IDNO));
    QCOMPARE(caption, QStringLiteral("Quorvane"));
    QCOMPARE(text, QStringLiteral("Сохранить изменения в menu?"));
    // Answers with the key in a real box, where Yes is the default button, and must still get No.
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QCOMPARE(ui.MessageBox("Switch?", "Quorvane", MB_YESNO | MB_ICONQUESTION), int(IDNO));
}

void ShellTest::DialogWithoutAFaceIsAnErrorNotAnOk() {
    // The smallest model the interface allows, with a template id that no face is registered for.
    // SetControls accepts everything, so a failure cannot come from the model refusing its values.
    struct Faceless : CDialogModel {
        int TemplateId() const override { return 9999; }
        std::string Caption() const override { return "Nowhere"; }
        CControlValues GetControls() const override { return {}; }
        std::optional<std::string> SetControls(const CControlValues&) override { return std::nullopt; }
    } model;
    CDesignerUserInterface ui;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    // True would tell the caller that the user had confirmed values nobody was shown. The message
    // carries the caption, so that the dialog concerned can be recognised.
    QVERIFY(!ui.DoModal(model));
    QVERIFY(text.contains(QStringLiteral("Nowhere")));
    QCOMPARE(icon, QMessageBox::Critical);
}

void ShellTest::PlatformFiltersBecomeQtFilters_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("qt");
    // The platform's list is name|pattern pairs closed by an empty name; Qt wants one string per
    // pair with the patterns in brackets.
    QTest::newRow("project") << "Quorvane Projects (*.qvrp)|*.qvrp||" << QStringList{"Quorvane Projects (*.qvrp)"};
    // In Qt "*.*" would match only names that contain a dot, so it has to become "*".
    QTest::newRow("all files mean every name")
        << "JavaScript (*.js)|*.js|All Files (*.*)|*.*||" << QStringList{"JavaScript (*.js)", "All Files (*)"};
    // The second field is split at semicolons, trimmed and joined with spaces, and the result
    // replaces the shorter pattern in the name's brackets.
    QTest::newRow("patterns come from the second field")
        << "Pictures (*.gif)|*.gif; *.jpg;*.jpeg|" << QStringList{"Pictures (*.gif *.jpg *.jpeg)"};
    // "GIF" has no wildcard, so its brackets are part of the name and the real pattern is added
    // behind them.
    QTest::newRow("a name in brackets that is no pattern stays")
        << "Pictures (GIF)|*.gif||" << QStringList{"Pictures (GIF) (*.gif)"};
    // After the pair A and *.a the next name is empty, so B is never reached.
    QTest::newRow("the list ends at the empty name") << "A|*.a||B|*.b||" << QStringList{"A (*.a)"};
    QTest::newRow("a blank name shows the patterns")
        << " |*.htm;*.html||" << QStringList{"*.htm *.html (*.htm *.html)"};
    // B is followed by an empty pattern, so B is dropped and C behind it is not read.
    QTest::newRow("an empty pattern ends the list too") << "A|*.a|B||C|*.c||" << QStringList{"A (*.a)"};
    QTest::newRow("empty") << "" << QStringList{};
    // The end of the string closes the last pair as well as bars would.
    QTest::newRow("no closing bars") << "Web pages|*.htm;*.html" << QStringList{"Web pages (*.htm *.html)"};
}

void ShellTest::PlatformFiltersBecomeQtFilters() {
    QFETCH(QString, platform);
    QFETCH(QStringList, qt);
    QCOMPARE(CQtFileDialog::Filters(platform.toStdString()), qt);
}

void ShellTest::FileDialogPlanFollowsTheModel() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The last case below passes the bare name "examples", and it takes a look at the disk to know
    // that this is a folder.
    QDir(dir.path()).mkdir(QStringLiteral("examples"));
    const std::string filter = "Quorvane Projects (*.qvrp)|*.qvrp|All Files (*.*)|*.*||";

    // The examples folder with its pattern: it opens there on the project filter.
    CFileDialogModel examples(true, ".qvrp", dir.path().toStdString() + "/examples/*.qvrp",
                              OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, "Открыть");
    // The path is split three ways: its folder becomes the start folder, its pattern selects the
    // filter, and no file name is left to propose. Being absolute, it does not use the working
    // folder "/".
    CQtFileDialog::Plan plan = CQtFileDialog::PlanFor(examples, QStringLiteral("/"));
    QCOMPARE(plan.folder, dir.path() + QStringLiteral("/examples"));
    QVERIFY(plan.file.isEmpty());
    QCOMPARE(plan.selectedFilter, QStringLiteral("Quorvane Projects (*.qvrp)"));
    QCOMPARE(plan.filters.size(), 2);
    QVERIFY(!plan.save && plan.mustExist);
    QCOMPARE(plan.title, QStringLiteral("Открыть"));

    // A pattern none of the filters has comes first.
    CFileDialogModel other(true, "", dir.path().toStdString() + "/*.bak", 0, filter, "");
    plan = CQtFileDialog::PlanFor(other, QStringLiteral("/"));
    // The two filters of the list plus the one made from *.bak, which serves as its own name.
    QCOMPARE(plan.filters.size(), 3);
    QCOMPARE(plan.selectedFilter, QStringLiteral("*.bak (*.bak)"));
    QVERIFY(!plan.mustExist);

    // Save as: a relative name from the working folder, the suffix without its dot.
    CFileDialogModel save(false, ".js", "menu.js", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                          "JavaScript Files (*.js)|*.js||", "Export");
    // The second argument stands in for the working folder, so the relative "menu.js" is placed in
    // it without changing the process's real one.
    plan = CQtFileDialog::PlanFor(save, dir.path());
    QVERIFY(plan.save && plan.confirmOverwrite && !plan.mustExist);
    QCOMPARE(plan.folder, dir.path());
    QCOMPARE(plan.file, QStringLiteral("menu.js"));
    QCOMPARE(plan.defaultSuffix, QStringLiteral("js"));
    // The opposite case: no overwrite flag, so no question; an empty filter string, so no filters;
    // and a suffix given without a dot, which stays as it is.
    CFileDialogModel noPrompt(false, "qvrp", "", 0, "", "");
    plan = CQtFileDialog::PlanFor(noPrompt, dir.path());
    QVERIFY(!plan.confirmOverwrite);
    QVERIFY(plan.filters.isEmpty());
    QCOMPARE(plan.defaultSuffix, QStringLiteral("qvrp"));
    // A folder for a name opens the folder.
    CFileDialogModel folder(true, "", "examples", 0, filter, "");
    QCOMPARE(CQtFileDialog::PlanFor(folder, dir.path()).folder, dir.path() + QStringLiteral("/examples"));
}

void ShellTest::SaveDialogReturnsAnAbsolutePathAndAnExportMovesTheWorkingFolder() {
    WorkingFolderGuard guard;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir(dir.path()).mkdir(QStringLiteral("site"));
    // Starts the working folder one level above "site", so a move by the export can be told from a
    // folder left alone.
    QDir::setCurrent(dir.path());
    CDesignerUserInterface ui;
    CFileDialogModel save(false, ".qvrp", "untitledmenu1.qvrp", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                          "Quorvane Projects (*.qvrp)|*.qvrp||", "Сохранить как");
    QString title;
    WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        // Typed as a person would, over the name the dialog proposes.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // "fileNameEdit" is the object name inside Qt's own file dialog. A native dialog has no
        // such child, and findChild would return null.
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("untitledmenu1.qvrp"));
        name->setText(dir.path() + QStringLiteral("/site/news"));
        // accept is protected in QFileDialog but public in QDialog, hence the cast; the call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    QVERIFY(ui.DoModal(save));
    QCOMPARE(title, QStringLiteral("Сохранить как"));
    // The name was typed as "news", so the ending comes from the model's default suffix.
    QCOMPARE(QString::fromStdString(save.GetPathName()), dir.path() + QStringLiteral("/site/news.qvrp"));
    // A project's folder is the recent list's: the working folder stays the exports'.
    QCOMPARE(QDir::currentPath(), dir.path());
    CFileDialogModel script(false, ".js", "menu.js", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                            "JavaScript Files (*.js)|*.js||", "Export");
    WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(dir.path() + QStringLiteral("/site/menu"));
        static_cast<QDialog*>(dialog)->accept();
    });
    QVERIFY(ui.DoModal(script));
    QCOMPARE(QString::fromStdString(script.GetPathName()), dir.path() + QStringLiteral("/site/menu.js"));
    // The same steps as for the project, but an export leaves the working folder where the file
    // went.
    QCOMPARE(QDir::currentPath(), dir.path() + QStringLiteral("/site"));

    // A cancelled dialog must return false and leave the model without a path.
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    CFileDialogModel cancelled(true, "", "", OFN_FILEMUSTEXIST, "", "");
    QVERIFY(!ui.DoModal(cancelled));
    QVERIFY(cancelled.GetPathName().empty());
}

void ShellTest::WorkingFolderIsRestoredOnlyWhenItExists() {
    WorkingFolderGuard guard;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString start = QDir::currentPath();
    // The settings lie in the temporary folder, so the user's own are not touched.
    CProfile profile((dir.path() + QStringLiteral("/Quorvane.conf")).toStdString());

    // Nothing stored, then a folder that no longer exists: the working folder stays.
    QVERIFY(!CWorkingFolder::Restore(profile));
    profile.WriteProfileString("Current", "Directory", (dir.path() + QStringLiteral("/gone")).toStdString());
    QVERIFY(!CWorkingFolder::Restore(profile));
    QCOMPARE(QDir::currentPath(), start);
    // ... and at exit the actual working folder is written back over it.
    QVERIFY(CWorkingFolder::Store(profile));
    // Read through a second CProfile on the same path, so the value must have reached the file and
    // not just the first object's memory.
    QCOMPARE(QString::fromStdString(CProfile(profile.Path()).GetProfileString("Current", "Directory")), start);

    QDir(dir.path()).mkdir(QStringLiteral("menus"));
    profile.WriteProfileString("Current", "Directory", (dir.path() + QStringLiteral("/menus")).toStdString());
    QVERIFY(CWorkingFolder::Restore(profile));
    QCOMPARE(QDir::currentPath(), dir.path() + QStringLiteral("/menus"));

    // A working folder removed while the program ran leaves the stored value alone.
    QVERIFY(QDir(dir.path() + QStringLiteral("/menus")).removeRecursively());
    QVERIFY(!CWorkingFolder::Store(profile));
    QCOMPARE(QString::fromStdString(profile.GetProfileString("Current", "Directory")),
             dir.path() + QStringLiteral("/menus"));
}

void ShellTest::FileTypesRegisterOnlyForAnInstalledProgram() {
    namespace fs = std::filesystem;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const fs::path root = dir.path().toStdString();
    const fs::path prefix = root / "opt";
    // Copies the layout of an installed program, with bin and share side by side under one prefix.
    // The program itself is never created; its path is enough for these functions.
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/quorvane/styles");
    fs::create_directories(prefix / "share/applications");
    fs::create_directories(prefix / "share/mime/packages");
    fs::copy_file(fs::path(QV_SOURCE_DIR) / "res/desktop/quorvane.desktop", prefix / "share/applications/quorvane.desktop");
    fs::copy_file(fs::path(QV_SOURCE_DIR) / "res/desktop/quorvane.xml", prefix / "share/mime/packages/quorvane.xml");
    const std::string exe = (prefix / "bin/quorvane").string();

    // The folder comes back with a slash at its end, the same form in which Register is given its
    // target below.
    QCOMPARE(QString::fromStdString(CFileTypes::InstalledShareFor(exe)),
             QString::fromStdString((prefix / "share").string() + "/"));
    // The build tree (data beside the program) and a test program never register.
    QVERIFY(CFileTypes::InstalledShareFor(QV_BINARY_DIR "/quorvane").empty());
    QVERIFY(CFileTypes::InstalledShareFor(QCoreApplication::applicationFilePath().toStdString()).empty());
    qputenv("XDG_DATA_DIRS", "/usr/share");
    // The switch is tried first on a path that would otherwise register, then removed, so the
    // false result can only come from the switch.
    qputenv("QV_NO_FILE_TYPES", "1");
    QVERIFY(!CFileTypes::ShouldRegister(exe));
    qunsetenv("QV_NO_FILE_TYPES");
    QVERIFY(CFileTypes::ShouldRegister(exe));
    // A prefix the desktop already reads needs no copy of its own.
    qputenv("XDG_DATA_DIRS", QByteArray("/usr/share:") + QByteArray::fromStdString((prefix / "share").string()));
    QVERIFY(!CFileTypes::ShouldRegister(exe));
    // Set again for the rest of the run. Register below still writes, because the switch is read
    // by ShouldRegister, not by Register.
    qputenv("QV_NO_FILE_TYPES", "1");

    const fs::path home = root / "home";
    // The result counts the files written: the desktop entry and the MIME package. The target is
    // passed in, so the user's real data folder stays as it is.
    QCOMPARE(CFileTypes::Register(exe, CFileTypes::InstalledShareFor(exe), home.string() + "/"), 2);
    std::ifstream entry(home / "applications/quorvane.desktop");
    std::string text((std::istreambuf_iterator<char>(entry)), {});
    // The installed entry's command is replaced by the full path, since a program under its own
    // prefix need not be on the search path.
    QVERIFY(text.find("\nExec=" + exe + " %f\n") != std::string::npos);
    QVERIFY(text.find("MimeType=application/x-quorvane-project;") != std::string::npos);
    QVERIFY(fs::exists(home / "mime/packages/quorvane.xml"));
    // Present files are never written again.
    QCOMPARE(CFileTypes::Register(exe, CFileTypes::InstalledShareFor(exe), home.string() + "/"), 0);
    // A path with a space must be quoted, or the desktop would take "/my" as the program and the
    // rest as arguments.
    QVERIFY(CFileTypes::PerUserDesktopEntry("Exec=quorvane %f\n", "/my apps/quorvane", "") ==
            "Exec=\"/my apps/quorvane\" %f\n");
}

void ShellTest::CommandLineNamesOneProject() {
    // The first plain name is the project and "other.qvrp" is dropped. An unknown option is
    // collected in its own list and does not stop the parsing.
    CQVApp::CommandLine line = CQVApp::ParseCommandLine({"--frobnicate", "menu.qvrp", "other.qvrp"});
    QCOMPARE(line.project, QStringLiteral("menu.qvrp"));
    QCOMPARE(line.unknown, QStringList{"--frobnicate"});
    QVERIFY(!line.help);
    // After "--" a name that looks like an option is a file.
    line = CQVApp::ParseCommandLine({"--", "-menu.qvrp"});
    QCOMPARE(line.project, QStringLiteral("-menu.qvrp"));
    QVERIFY(CQVApp::ParseCommandLine({"-h"}).help);
    QVERIFY(CQVApp::ParseCommandLine({}).project.isEmpty());
}

void ShellTest::QtOwnTextsAreRussian() {
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
        QSKIP("Qt's Russian translations are not installed");
    // Loaded before the box is made, because a message box takes the texts of its standard buttons
    // when it creates them.
    QVERIFY(CQVApp::LoadQtTranslations(*qApp));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorvane"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
    // The & only marks the shortcut letter and is not part of the word.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Да"));
}

void ShellTest::StopSignalClosesTheWindowsTheOrdinaryWay() {
    int calls = 0;
    {
        // Must exist before the raise, since the default action of SIGTERM would end the test
        // program.
        CQuitSignals quit([&calls] { ++calls; });
        std::raise(SIGTERM);
        // Runs the event loop while it waits, so the callback may arrive after raise has returned.
        QTRY_COMPARE(calls, 1);
        // The handler has stepped aside: a second signal would end the program.
        struct sigaction now = {};
        // With a null new action sigaction only reads the current one. SIGTERM was raised but
        // SIGINT is asked about, so one signal must release the handlers of both.
        sigaction(SIGINT, nullptr, &now);
        QVERIFY(now.sa_handler == SIG_DFL);
    }
    // The destructor has run by now and must not have called the callback again.
    QCOMPARE(calls, 1);
}

// Supplies main with a QApplication, which the widgets need, and runs the slots. The moc file is
// included because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
