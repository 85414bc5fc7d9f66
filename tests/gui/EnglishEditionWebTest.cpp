/*
 * Starts the main window under different locales and language settings and checks that menus, a
 * dialog and the core's error report all come out in the same language, Russian or English.
 * SetLocale prepares the environment; a Designer then chooses the language, loads Qt's texts and
 * builds the window, in that order. The chosen language and the environment belong to the whole
 * process, so the Designer's destructor and the cleanup slot set them back for the next test.
 * Other tests cover the language menu and take screenshots of the English windows.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/CMainFrame.h"
#include "app/CQVApp.h"
#include "dialogs/CAboutFace.h"
#include "dialogs/CDialogFactory.h"
#include "dialogs/CTemplateDialog.h"
#include "dialogs/CWelcomeFace.h"
#include "document/CDocEnvironment.h"
#include "document/dialogs/CAboutDialog.h"
#include "document/dialogs/CMenuIdDialog.h"
#include "document/dialogs/CWelcomeDialog.h"
#include "platform/CLanguage.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CEnglishEdition.h"
#include "support/CRecordingUI.h"
#include "support/CWebTestRun.h"

namespace {

// Titles keep their ampersands and come in menu bar order, so a comparison also checks mnemonics
// and order.
QStringList MenuTitles(QMainWindow& window) {
    QStringList titles;
    for (QAction* top : window.menuBar()->actions()) titles << top->text();
    return titles;
}

// The designer as it starts: the language chosen from the profile and the locale, its
// texts loaded, then the main window.
struct Designer {
    QTemporaryDir dir;
    CRecordingUI ui;
    CProfile profile;
    std::unique_ptr<CMainFrame> frame;

    explicit Designer(const char* setting) {
        // An empty setting writes nothing to the profile, which leaves the choice to the locale.
        if (*setting) profile.WriteProfileString("Settings", "Language", setting);
        CLanguage::Choose(profile);
        CQVApp::LoadQtTranslations(*qApp);
        CDocEnvironment env{&ui, &profile, QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"};
        frame = std::make_unique<CMainFrame>(env, profile);
        frame->resize(1100, 760);
        frame->show();
    }
    ~Designer() {
        // The window goes first, while ui and profile still exist and before the language changes
        // beneath it.
        frame.reset();
        CLanguage::SetCurrent(CLanguage::kRussian);
        CQVApp::LoadQtTranslations(*qApp);
    }
};

void SetLocale(const QString& lcAll, const QString& lang) {
    // An empty lcAll removes the variable. LC_ALL outranks LC_MESSAGES, which outranks LANG, so a
    // value left over from the surrounding environment would hide the one under test.
    if (lcAll.isEmpty()) qunsetenv("LC_ALL");
    else qputenv("LC_ALL", lcAll.toLocal8Bit());
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", lang.toLocal8Bit());
}

}  // namespace

class EnglishEditionWebTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this after each test and each data row, also after a failed one.
    void cleanup() { SetLocale(QStringLiteral("C.UTF-8"), QStringLiteral("C.UTF-8")); }
    void menusDialogsAndMessagesFollowTheLanguage_data();
    void menusDialogsAndMessagesFollowTheLanguage();
    void theLanguageMenuKeepsTheChoiceForTheNextStart();
    void screenshots();
};

// English is expected from an English locale or the setting "en". The setting beats the locale,
// LC_ALL beats LANG, and the plain C locale gives Russian.
void EnglishEditionWebTest::menusDialogsAndMessagesFollowTheLanguage_data() {
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << "" << "en_US.UTF-8" << "" << true;
    QTest::newRow("ru_RU") << "" << "ru_RU.UTF-8" << "" << false;
    QTest::newRow("C") << "" << "C" << "" << false;
    QTest::newRow("LC_ALL over LANG") << "ru_RU.UTF-8" << "en_US.UTF-8" << "" << false;
    QTest::newRow("setting over a Russian locale") << "" << "ru_RU.UTF-8" << "en" << true;
    QTest::newRow("setting over an English locale") << "" << "en_US.UTF-8" << "ru" << false;
}

// Each window is in one language: the menus, a dialog and a message of the core.
void EnglishEditionWebTest::menusDialogsAndMessagesFollowTheLanguage() {
    QFETCH(QString, lcAll);
    QFETCH(QString, lang);
    QFETCH(QString, setting);
    QFETCH(bool, english);
    SetLocale(lcAll, lang);
    // The pointer from qPrintable lasts only until the end of this statement, which is enough
    // because the constructor uses the text and does not keep it.
    Designer d(qPrintable(setting));
    QCOMPARE(CLanguage::IsEnglish(), english);
    // Without a document there are three menus; NewDocument below brings the full set.
    QCOMPARE(MenuTitles(*d.frame), english ? (QStringList{"&File", "&View", "&Help"})
                                           : (QStringList{"&Файл", "&Вид", "&Помощь"}));
    QVERIFY(d.frame->NewDocument());
    QCOMPARE(MenuTitles(*d.frame),
             english ? (QStringList{"&File", "&Edit", "&View", "&Menu", "&Main Menu", "&Submenu", "&Window", "&Help"})
                     : (QStringList{"&Файл", "&Правка", "&Вид", "&Меню", "&Главное меню", "&Подменю", "&Окна", "&Помощь"}));
    QCOMPARE(d.frame->Action(ID_EDIT_DELETE_ITEM)->text(), english ? "De&lete Item\tDel" : "&Удалить пункт\tDel");
    QCOMPARE(d.frame->Action(ID_FILE_NEW)->statusTip(), english ? "Create a new menu project" : "Создать новый проект меню");

    CMenuIdDialog model;
    // The dialog is created but not run, so its texts can be read without an event loop waiting
    // for an answer.
    std::unique_ptr<QDialog> dialog = CDialogFactory::Designer().Create(model, d.ui, nullptr);
    auto* face = qobject_cast<CTemplateDialog*>(dialog.get());
    QVERIFY(face);
    QCOMPARE(face->windowTitle(), english ? "Menu ID (Number)" : "ID (номер) Меню");
    QStringList labels;
    for (QLabel* label : face->findChildren<QLabel*>()) labels << label->text();
    QVERIFY2(labels.contains(english ? "Menu ID:" : "ID меню:"), qPrintable(labels.join(" | ")));
    // Control 2 is the Cancel button, by the usual Windows numbering.
    QCOMPARE(qobject_cast<QPushButton*>(face->Control(2))->text(), english ? "Cancel" : "Отмена");

    // A damaged project: the core's report in the language of the box around it.
    const QString broken = d.dir.filePath("cut.qvrp");
    QVERIFY(QFile::copy(QV_TEST_DATA "/broken/cut-in-item.qvrp", broken));
    // Drops earlier messages, so that the last one read below comes from this attempt to open the
    // file.
    d.ui.Clear();
    QVERIFY(!d.frame->OpenDocumentFile(broken));
    QVERIFY(!d.ui.Messages().empty());
    const std::string report = d.ui.Messages().back().text;
    const std::string expected = english ? "The file is damaged: the project in it breaks off before its end."
                                         : "Файл повреждён: проект в нём обрывается раньше своего конца.";
    // The sentence is searched for within the message, which may hold more text around it.
    QVERIFY2(report.find(expected) != std::string::npos, report.c_str());
}

void EnglishEditionWebTest::theLanguageMenuKeepsTheChoiceForTheNextStart() {
    SetLocale(QString(), QStringLiteral("ru_RU.UTF-8"));
    Designer d("");
    // Brings the check marks up to date before they are read for the first time.
    d.frame->RefreshCommandStates();
    QVERIFY(d.frame->Action(ID_VIEW_LANGUAGE_RUSSIAN)->isChecked());
    QVERIFY(!d.frame->Action(ID_VIEW_LANGUAGE_ENGLISH)->isChecked());

    d.frame->RunCommand(ID_VIEW_LANGUAGE_ENGLISH);
    QCOMPARE(d.profile.GetProfileString("Settings", "Language"), std::string("en"));
    QCOMPARE(d.ui.Messages().size(), size_t(1));
    QCOMPARE(d.ui.Messages()[0].text, std::string("Язык программы сменится при следующем запуске Quorvane."));
    // No refresh is called here, so RunCommand itself has to move the check mark.
    QVERIFY(d.frame->Action(ID_VIEW_LANGUAGE_ENGLISH)->isChecked());
    QVERIFY(!d.frame->Action(ID_VIEW_LANGUAGE_RUSSIAN)->isChecked());
    // This start stays Russian; choosing the same again says nothing more.
    QCOMPARE(MenuTitles(*d.frame).first(), QString("&Файл"));
    d.frame->RunCommand(ID_VIEW_LANGUAGE_ENGLISH);
    QCOMPARE(d.ui.Messages().size(), size_t(1));
    // The comparison is with the stored choice and not the running language: going back to Russian
    // in a Russian window still stores "ru" and shows the message again.
    d.frame->RunCommand(ID_VIEW_LANGUAGE_RUSSIAN);
    QCOMPARE(d.profile.GetProfileString("Settings", "Language"), std::string("ru"));
    QCOMPARE(d.ui.Messages().size(), size_t(2));

    // The next start reads the choice.
    Designer next("en");
    QCOMPARE(MenuTitles(*next.frame).first(), QString("&File"));
}

void EnglishEditionWebTest::screenshots() {
    Designer d("en");
    d.frame->move(0, 0);
    // If the example cannot be opened, a new document takes its place, since the Edit menu used
    // below needs one.
    QVERIFY(d.frame->OpenDocumentFile(QV_BINARY_DIR "/examples/standard-horizontal-decorated.qvrp") ||
            d.frame->NewDocument());
    // Gives the window time to draw its contents before the grab.
    QTest::qWait(1500);
    QDir().mkpath(QV_SCREENSHOT_DIR);
    QVERIFY(d.frame->grab().save(QV_SCREENSHOT_DIR "/en-main-frame.png"));
    // With a document open the second menu is Edit.
    QMenu* edit = d.frame->menuBar()->actions().at(1)->menu();
    // popup returns at once, where exec would block until the menu closed.
    edit->popup(d.frame->mapToGlobal(QPoint(40, 20)));
    QTest::qWait(300);
    QVERIFY(edit->grab().save(QV_SCREENSHOT_DIR "/en-edit-menu.png"));
    edit->hide();

    // The first windows a reader of English meets.
    CWelcomeDialog welcome;
    welcome.LastFile = "/home/user/menus/site.qvrp";
    CWelcomeFace welcomeFace(welcome, d.ui, nullptr);
    QCOMPARE(welcomeFace.windowTitle(), QString("Welcome"));
    welcomeFace.show();
    // A grab is taken only after the window system has exposed the window.
    QVERIFY(QTest::qWaitForWindowExposed(&welcomeFace));
    QVERIFY(welcomeFace.grab().save(QV_SCREENSHOT_DIR "/en-welcome.png"));
    CAboutDialog about;
    CAboutFace aboutFace(about, d.ui, nullptr);
    QVERIFY(aboutFace.windowTitle().startsWith("About Quorvane"));
    aboutFace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&aboutFace));
    QVERIFY(aboutFace.grab().save(QV_SCREENSHOT_DIR "/en-about.png"));
}

int main(int argc, char** argv) { return CWebTestRun::Exec<EnglishEditionWebTest>(argc, argv); }

#include "EnglishEditionWebTest.moc"
