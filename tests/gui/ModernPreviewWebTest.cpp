// The preview with "Современный просмотр" checked: it shows the modern export of the
// project (nav, style sheet and script in one page), decoration pictures included.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <memory>

#include "app/CMainFrame.h"
#include "app/CQVView.h"
#include "document/CQVDoc.h"
#include "document/commands/CModernCommands.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"
#include "support/CWebTestRun.h"


namespace {

// The document is given raw addresses of ui and profile, and the view a reference to the document,
// so members stand in the order of dependence and are destroyed from the last to the first.
struct CModernHarness {
    CRecordingUI ui;
    CProfile profile;
    std::unique_ptr<CQVDoc> doc;
    std::unique_ptr<CQVView> view;

    CModernHarness() {
        doc = std::make_unique<CQVDoc>(
            CDocEnvironment{&ui, &profile, QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"});
        doc->OnNewDocument();
        view = std::make_unique<CQVView>(*doc);
        view->resize(700, 360);
    }
    // The view goes while the document it refers to is still alive.
    ~CModernHarness() { view.reset(); }

    // The spy is set up before OnInitialUpdate starts the load, so the signal can't be missed.
    // True needs two things: loadFinished within 30 seconds, and its argument, the page's own
    // success flag, being true.
    bool Start() {
        view->show();
        QSignalSpy spy(view.get(), &QWebEngineView::loadFinished);
        view->OnInitialUpdate();
        return spy.wait(30000) && spy.first().first().toBool();
    }
    // The command goes to the document, not to the view, so this passes when the change reaches
    // the view and makes it load again. The same call switches the preview on and off.
    bool Toggle() {
        QSignalSpy spy(view.get(), &QWebEngineView::loadFinished);
        doc->OnCommand(ID_VIEW_MODERN_PREVIEW);
        return spy.wait(30000) && spy.first().first().toBool();
    }
    // A script whose result is undefined or null counts as false.
    bool Js(const QString& script) { return CWebTestRun::RunJs(*view, script).toBool(); }
};

}  // namespace

class ModernPreviewWebTest : public QObject {
    Q_OBJECT
private slots:
    void checkSwitchesBetweenTheTwoExports();
    void decoratedMenuShowsItsPicturesAndOpens();
    void designerEntriesExportAndCheckThePreview();
};

void ModernPreviewWebTest::checkSwitchesBetweenTheTwoExports() {
    CModernHarness h;
    QVERIFY(h.Start());
    QVERIFY(!h.Js("!!document.querySelector('nav.qvm')"));
    QVERIFY(h.Toggle());
    // No script element with a src means the script is written into the page itself.
    QVERIFY(h.Js("!!document.querySelector('nav.qvm.qvm-js') && !document.querySelector('script[src]')"));
    // The links of the new project's tree, in its order, are in the markup.
    const QString links =
        CWebTestRun::RunJs(*h.view, "Array.from(document.querySelectorAll('nav a')).map(a => a.textContent).join('|')")
            .toString();
    QVERIFY2(links.startsWith("Home|Item 1|Quorvane"), qPrintable(links));
    QVERIFY(h.Toggle());
    QVERIFY(!h.Js("!!document.querySelector('nav.qvm')"));
}

void ModernPreviewWebTest::decoratedMenuShowsItsPicturesAndOpens() {
    QDir().mkpath(QV_SCREENSHOT_DIR);
    CModernHarness h;
    // Set before Start, so the first page loaded is already the modern one and no Toggle is
    // needed.
    h.profile.WriteProfileInt("Show", "ModernPreview", 1);
    CMenuDef& menu = h.doc->CurrentMenu;
    menu.MenuType = MENU_STANDARD;
    menu.TopImage = 3;
    menu.SubmenuImage = 3;
    // Called once both picture numbers are set and before the page loads. Top set 3 is what makes
    // the bar's picture end in /b3.gif below.
    h.doc->PrepareDecorationPreview();
    QVERIFY(h.Start());
    // The bar's picture is the tinted copy beside the page.
    QVERIFY(h.Js("(() => { const u = getComputedStyle(document.querySelector('nav .qvm-bar')).backgroundImage;"
                 " const m = /url\\(\"(.*)\"\\)/.exec(u); if (!m || !m[1].endsWith('/b3.gif')) return false;"
                 " window.barPicture = new Image(); barPicture.src = m[1]; return true; })()"));
    // A broken image is complete too; the width above 0 tells that it was decoded.
    QTRY_VERIFY_WITH_TIMEOUT(h.Js("barPicture.complete && barPicture.naturalWidth > 0"), 10000);
    // A height above 0 shows that the submenu is laid out and not merely marked with the class.
    QVERIFY(h.Js("(() => { document.querySelector('nav .qvm-open').click();"
                 " const ul = document.querySelector('nav li.qvm-shown > ul');"
                 " return !!ul && ul.getBoundingClientRect().height > 0; })()"));
    QTest::qWait(200);
    QVERIFY(h.view->grab().save(QV_SCREENSHOT_DIR "/modern-preview-decorated.png"));
}

void ModernPreviewWebTest::designerEntriesExportAndCheckThePreview() {
    QTemporaryDir out;
    CRecordingUI ui;
    CProfile profile;
    CDocEnvironment env{&ui, &profile, QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"};
    CMainFrame frame(env, profile);
    frame.resize(1000, 640);
    frame.show();
    QVERIFY(frame.NewDocument());
    QAction* check = frame.Action(ID_VIEW_MODERN_PREVIEW);
    QVERIFY(check && check->isCheckable() && !check->isChecked());
    QCOMPARE(check->text(), QString("Современный просмотр"));
    QCOMPARE(frame.Action(ID_FILE_EXPORT_MODERN)->text(), QString("Экспорт современного меню..."));

    frame.RunCommand(ID_VIEW_MODERN_PREVIEW);
    QVERIFY(check->isChecked());
    CQVView* view = frame.findChild<CQVView*>();
    QVERIFY(view);
    // No load signal is watched here, so the page is polled until the modern markup is there.
    QTRY_VERIFY_WITH_TIMEOUT(CWebTestRun::RunJs(*view, "!!document.querySelector('nav.qvm.qvm-js')").toBool(), 20000);
    // The script's value is its last expression, read after the click has run.
    QVERIFY(CWebTestRun::RunJs(*view, "document.querySelector('nav .qvm-open').click();"
                                      " !!document.querySelector('nav li.qvm-shown > ul')")
                .toBool());
    QTest::qWait(200);
    QVERIFY(frame.grab().save(QV_SCREENSHOT_DIR "/modern-preview-designer.png"));

    // The answers are queued before the command that asks for them. The path has no extension:
    // from /menu come menu.html, menu.css and menu.js.
    ui.AnswerPath((out.path() + "/menu").toStdString()).AnswerOk();
    frame.RunCommand(ID_FILE_EXPORT_MODERN);
    for (const char* name : {"/menu.html", "/menu.css", "/menu.js"}) QVERIFY2(QFile::exists(out.path() + name), name);
    frame.RunCommand(ID_VIEW_MODERN_PREVIEW);
    QVERIFY(!check->isChecked());
}

int main(int argc, char** argv) { return CWebTestRun::Exec<ModernPreviewWebTest>(argc, argv); }

#include "ModernPreviewWebTest.moc"
