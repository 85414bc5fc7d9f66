// The preview view in a real browser: what the page shows, when it is rewritten, and
// what reaches the status bar.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <memory>

#include "app/CQVView.h"
#include "dialogs/CQtText.h"
#include "document/CQVDoc.h"
#include "platform/CCodePage.h"
#include "platform/CProfile.h"
#include "support/CPreviewHarness.h"
#include "support/CRecordingUI.h"
#include "support/CWebTestRun.h"

namespace {

// Waits for the next page of the view to finish loading.
bool WaitLoaded(CQVView& view, int timeout = 20000) {
    // Counts only loads that finish after this line, so call it straight after asking for an
    // update, before the event loop runs again. A timeout gives false, and so does a load that
    // ended with an error, because the signal's first argument is its success flag.
    QSignalSpy spy(&view, &QWebEngineView::loadFinished);
    return spy.wait(timeout) && spy.first().first().toBool();
}

// Whether an element of this id is in the page.
bool HasElement(QWebEngineView& view, const std::string& id) {
    // The id goes into the script between single quotes without escaping, so it must hold no quote
    // or backslash. The double negation turns the element into a plain boolean that can come back
    // as a QVariant.
    return CWebTestRun::RunJs(view, QStringLiteral("!!document.getElementById('%1')").arg(CQtText().ToQt(id))).toBool();
}

// Reads textContent, which ignores styles, so the links of a closed submenu are listed too. A text
// found here proves that the link is in the page, not that it can be seen.
QStringList LinkTexts(QWebEngineView& view) {
    return CWebTestRun::RunJs(view, "Array.from(document.querySelectorAll('a')).map(a => a.textContent.trim())")
        .toStringList();
}

}  // namespace

// Tests build their own harnesses, and with them their own documents and views. Settings made
// before Start() are in the first page; later changes need UpdateAllViews() and a wait for the
// load.
class PreviewWebTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheDocumentsMenu();
    void lookChangeReloadsOnce();
    void twoDocumentsShowTheirOwnMenus();
    void relativeMenuOpensItsSubmenus();
    // Qt Test finds this slot by its _data suffix, runs it first, and then calls the test of the
    // same name once for each row.
    void statusTextHidesTheTemporaryFolder_data();
    void statusTextHidesTheTemporaryFolder();
    void hoveredLinkReachesTheStatusText();
    void failedWriteKeepsTheOldPage();
    void eachProjectShowsItsOwnTint();
    void textEncodingFollowsTheCharset();
    void screenshotWithSubmenuOpen();
};

void PreviewWebTest::showsTheDocumentsMenu() {
    CPreviewHarness h;
    // Local pictures named as icons, by path and by file: address: the page may load
    // them, though they lie elsewhere.
    h.doc->CurrentMenu.IconMode = 3;
    // The first picture is a bare path and the second a file: address. The address is made by
    // plain joining, so QV_BINARY_DIR has to be an absolute path.
    h.Top(0)->IconImage = QV_BINARY_DIR "/styles/b1.gif";
    h.Top(1)->IconImage = "file://" QV_BINARY_DIR "/styles/b2.gif";
    QVERIFY(h.Start());
    // The page lies in a folder of this view inside the private temporary folder.
    const QFileInfo file(h.view->PagePath());
    // The first absolutePath() drops the file name and the second drops the view's own folder,
    // which leaves the temporary folder. The slash is added because GetTempPath() is expected to
    // end with one.
    QCOMPARE(file.fileName(), QString("quorvane.htm"));
    QCOMPARE(QFileInfo(file.absolutePath()).absolutePath() + '/',
             QFile::decodeName(h.doc->GetTempPath().c_str()));
    // The page is loaded through the preview's own scheme, yet the path in the address is still
    // the full path of the file on disk.
    QCOMPARE(h.view->url().scheme(), QString("qvpreview"));
    QCOMPARE(h.view->url().path(), h.view->PagePath());

    const QStringList links = LinkTexts(*h.view);
    QVERIFY2(links.contains("Home") && links.contains("Item 1") && links.contains("Quorvane"),
             qPrintable(links.join('|')));
    // A right click opens no browser menu (back, reload, view source).
    QWidget* surface = h.view->focusProxy() ? h.view->focusProxy() : h.view.get();
    // Mouse events go to the focus proxy, the child widget in which the web engine takes its
    // input; sent to the view itself they would not reach the page.
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(300, 300));
    // A menu would appear only after the browser has answered the click, so checking at once would
    // pass even if one were on its way.
    QTest::qWait(500);
    QVERIFY(!QApplication::activePopupWidget());
    // A picture that failed to load also counts as complete; only a natural width above 0 shows
    // that it was really read and decoded.
    for (const char* picture : {"/styles/b1.gif", "/styles/b2.gif"})
        QTRY_VERIFY_WITH_TIMEOUT(CWebTestRun::RunJs(*h.view,
                                       QStringLiteral("Array.from(document.images).some(i => i.src.endsWith('%1')"
                                                      " && i.complete && i.naturalWidth > 0)")
                                           .arg(picture))
                                     .toBool(),
                                 10000);
}

void PreviewWebTest::lookChangeReloadsOnce() {
    CPreviewHarness h;
    QVERIFY(h.Start());
    const QString hasColour =
        "Array.from(document.querySelectorAll('*'))"
        ".some(e => getComputedStyle(e).backgroundColor == 'rgb(18, 52, 86)')";
    // Makes sure the colour is absent at first, otherwise the same check at the end would prove
    // nothing.
    QVERIFY(!CWebTestRun::RunJs(*h.view, hasColour).toBool());

    QSignalSpy loads(h.view.get(), &QWebEngineView::loadFinished);
    // Colours are stored with red in the lowest byte: 0x563412 is red 0x12, green 0x34, blue 0x56,
    // which the browser reports as rgb(18, 52, 86).
    h.doc->CurrentMenu.MenuColor = 0x563412;
    h.doc->CurrentMenu.SubmenuColor = 0x563412;
    // Two updates of one command: one page shows the end state.
    h.doc->UpdateAllViews(nullptr, HINT_LOOK);
    h.doc->UpdateAllViews(nullptr, HINT_LOOK);
    // UpdateAllViews() only marks the page as due and returns, which is what lets two calls in a
    // row end in one load.
    QVERIFY(h.view->IsUpdatePending());
    QVERIFY(loads.wait(20000));
    // Leaves time for a second load to show up; without this pause the count of 1 would be checked
    // too early to catch it.
    QTest::qWait(300);
    QCOMPARE(loads.count(), 1);
    QVERIFY(CWebTestRun::RunJs(*h.view, hasColour).toBool());
}

void PreviewWebTest::twoDocumentsShowTheirOwnMenus() {
    CPreviewHarness one;
    CPreviewHarness two;
    QVERIFY(one.Start());
    QVERIFY(two.Start());
    QVERIFY(one.view->PagePath() != two.view->PagePath());

    one.Top(0)->Text = "Alpha";
    two.Top(0)->Text = "Beta";
    QSignalSpy loadsOne(one.view.get(), &QWebEngineView::loadFinished);
    QSignalSpy loadsTwo(two.view.get(), &QWebEngineView::loadFinished);
    one.doc->UpdateAllViews(nullptr, HINT_ITEM_CHANGED, one.Top(0));
    two.doc->UpdateAllViews(nullptr, HINT_ITEM_CHANGED, two.Top(0));
    // Both counts are watched in one wait. Waiting for one spy after the other could miss a load
    // that finished during the first wait.
    QTRY_VERIFY_WITH_TIMEOUT(loadsOne.count() == 1 && loadsTwo.count() == 1, 20000);

    const QStringList first = LinkTexts(*one.view);
    const QStringList second = LinkTexts(*two.view);
    QVERIFY2(first.contains("Alpha") && !first.contains("Beta"), qPrintable(first.join('|')));
    QVERIFY2(second.contains("Beta") && !second.contains("Alpha"), qPrintable(second.join('|')));

    // A closed window takes its folder along.
    const QString gone = QFileInfo(one.view->PagePath()).absolutePath();
    // The path was taken beforehand because the view is destroyed next, and it is the view's
    // destruction that must remove the folder.
    QVERIFY(QFileInfo(gone).isDir());
    one.view.reset();
    QVERIFY(!QFileInfo::exists(gone));
    QVERIFY(QFile::exists(two.view->PagePath()));

    // A new preview clears away the folders of runs that ended without closing theirs,
    // and only those.
    const QDir root(QFile::decodeName(two.doc->GetTempPath().c_str()));
    // The first number in a folder name is the process id. 2147483000 is far above the ids Linux
    // hands out, so its owner counts as ended, while the folder named with this process's own id
    // counts as running. The third name does not follow the pattern at all.
    const QString ended = "preview-2147483000-1";
    const QString running = QStringLiteral("preview-%1-999").arg(QCoreApplication::applicationPid());
    for (const QString& name : {ended, running, QString("keep-me")}) {
        // The inner folder keeps each one from being empty, so clearing has to remove contents
        // too, and the two that must survive can be checked down to their contents.
        QVERIFY(root.mkpath(name + "/inside"));
    }
    CPreviewHarness three;
    QVERIFY(three.Start());
    QVERIFY(!root.exists(ended));
    QVERIFY(root.exists(running + "/inside"));
    QVERIFY(root.exists("keep-me/inside"));
    QVERIFY(QFile::exists(two.view->PagePath()));
    // No view owns these two folders, so the test removes them itself.
    QVERIFY(QDir(root.filePath(running)).removeRecursively());
    QVERIFY(QDir(root.filePath("keep-me")).removeRecursively());
}

void PreviewWebTest::relativeMenuOpensItsSubmenus() {
    for (int style : {STYLE_HORIZONTAL, STYLE_VERTICAL}) {
        CPreviewHarness h(MENU_RELATIVE);
        h.doc->CurrentMenu.MenuStyle = style;
        // Connected before Start() so that a note sent with the first page is counted. After the
        // second load below the count must still be 1: the note comes once per view, not once per
        // page.
        QSignalSpy notes(h.view.get(), &CQVView::statusText);
        QVERIFY(h.Start());

        QWebEngineProfile* profile = h.view->page()->profile();
        // The view must have a profile of its own that keeps nothing on disk, apart from the
        // default one that other web views would share.
        QVERIFY(profile != QWebEngineProfile::defaultProfile());
        QVERIFY(profile->isOffTheRecord());
        // Reads a global variable of the page's script. If the script had not run, the result
        // would be invalid and toInt() would give 0.
        QCOMPARE(CWebTestRun::RunJs(*h.view, "bBrowserOK").toInt(), 1);
        const std::string& id = h.doc->CurrentMenu.MenuId;
        CMenuItem* sub = h.Top(1)->FirstChild;
        QVERIFY(sub);
        QVERIFY2(HasElement(*h.view, sub->GetItemId(id)), sub->GetItemId(id).c_str());
        QVERIFY(LinkTexts(*h.view).contains("Quorvane"));

        h.doc->UpdateAllViews(nullptr, HINT_LOOK);
        QVERIFY(WaitLoaded(*h.view));
        QCOMPARE(notes.count(), 1);
        QVERIFY(notes.first().first().toString().contains("Internet Explorer"));
    }

    // A Standard menu gets no such note.
    CPreviewHarness standard;
    QSignalSpy notes(standard.view.get(), &CQVView::statusText);
    QVERIFY(standard.Start());
    QCOMPARE(notes.count(), 0);
}

void PreviewWebTest::statusTextHidesTheTemporaryFolder_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shown");
    // These folders must match the page path and temporary folder that the test function passes to
    // StatusTextFor(), or the relative rows would compare unrelated paths.
    const QString root = "/run/user/0/quorvane/";
    const QString folder = root + "preview-7-1/";
    const QString page = "file://" + folder + "quorvane.htm";
    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("the page") << page << QString();
    QTest::newRow("the page with an anchor") << page + "#top" << QString();
    QTest::newRow("the page's folder") << "file://" + folder << QString();
    QTest::newRow("the temporary folder") << "file://" + root << QString();
    QTest::newRow("a file beside the page") << "file://" + folder + "news.html"
                                            << "news.html";
    // The path is decoded, so %20 becomes a space, while the query and the anchor are kept as they
    // are.
    QTest::newRow("below the page, with query and anchor") << "file://" + folder + "docs/a%20b.htm?x=1#part"
                                                           << "docs/a b.htm?x=1#part";
    QTest::newRow("above the page") << "file://" + root + "x.html"
                                    << "../x.html";
    QTest::newRow("beside the page's folder") << "file://" + root + "preview-7-2/quorvane.htm"
                                              << "../preview-7-2/quorvane.htm";
    QTest::newRow("a web address") << "http://example.org/shop.html"
                                   << "http://example.org/shop.html";
    QTest::newRow("a script") << "javascript:go(1)"
                              << "javascript:go(1)";
    QTest::newRow("another local file") << "file:///home/anna/site/index.html"
                                        << "file:///home/anna/site/index.html";
    // The name begins with the same letters as the temporary folder but is another folder, so a
    // comparison of prefixes has to stop at a slash.
    QTest::newRow("a neighbour folder") << "file:///run/user/0/quorvane2/x.htm"
                                        << "file:///run/user/0/quorvane2/x.htm";
    // The page's own addresses stand for the files they serve.
    const QString served = "qvpreview://preview-7-1" + folder;
    // The host repeats the view's folder name and the full file path follows it, so the same rules
    // apply as for file: addresses.
    QTest::newRow("served: the page") << served + "quorvane.htm#top" << QString();
    QTest::newRow("served: beside the page") << served + "docs/a%20b.htm?x=1#part"
                                             << "docs/a b.htm?x=1#part";
    // A served file outside the temporary folder is shown as the file: address it stands for,
    // without the host.
    QTest::newRow("served: another file") << "qvpreview://preview-7-1/home/anna/site/index.html"
                                          << "file:///home/anna/site/index.html";
}

void PreviewWebTest::statusTextHidesTheTemporaryFolder() {
    QFETCH(QString, link);
    QFETCH(QString, shown);
    QCOMPARE(CQVView::StatusTextFor(link, "/run/user/0/quorvane/preview-7-1/quorvane.htm",
                                    "/run/user/0/quorvane/"),
             shown);
}

void PreviewWebTest::hoveredLinkReachesTheStatusText() {
    CPreviewHarness h;
    h.doc->CurrentMenu.MenuStyle = STYLE_HORIZONTAL;
    h.Top(0)->Url = "news.html";
    QVERIFY(h.Start());
    QSignalSpy texts(h.view.get(), &CQVView::statusText);
    // Gives the middle of the link in page coordinates, used below as widget coordinates. If no
    // link reads Home, the script fails, the list is empty and the size check stops the test.
    const QVariantList rect =
        CWebTestRun::RunJs(*h.view, QStringLiteral("(() => { const a = Array.from(document.querySelectorAll('a')).find(a "
                                      "=> a.textContent.trim() == 'Home');"
                                      " const r = a.getBoundingClientRect(); return [r.left + r.width / 2, "
                                      "r.top + r.height / 2]; })()"))
            .toList();
    QCOMPARE(rect.size(), 2);
    QWidget* surface = h.view->focusProxy() ? h.view->focusProxy() : h.view.get();
    const QPoint at(rect[0].toInt(), rect[1].toInt());
    // Two moves to different points, so that the pointer really travels over the link even if it
    // already stood at the target.
    QTest::mouseMove(surface, at + QPoint(1, 1));
    QTest::mouseMove(surface, at);
    QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty() && texts.last().first().toString() == "news.html", 10000);
    const QString folder = QFile::decodeName(h.doc->GetTempPath().c_str());
    // Checks each text sent so far and not just the last, since the temporary folder must not
    // flash up on the way either.
    for (const QList<QVariant>& t : texts)
        QVERIFY2(!t.first().toString().contains(folder), qPrintable(t.first().toString()));
}

void PreviewWebTest::failedWriteKeepsTheOldPage() {
    CPreviewHarness h;
    QVERIFY(h.Start());
    const QString path = h.view->PagePath();
    // A folder in the place of the page file: the page cannot be written.
    QVERIFY(QFile::remove(path));
    // The old file had to go first, as a folder cannot be made over an existing file.
    QVERIFY(QDir().mkdir(path));
    h.Top(0)->Text = "Changed";
    QSignalSpy loads(h.view.get(), &QWebEngineView::loadFinished);
    h.doc->UpdateAllViews(nullptr, HINT_ITEM_CHANGED, h.Top(0));
    // No load is expected here, so the end of the attempt is seen from the pending flag. The pause
    // after it would let an unwanted load show itself.
    QTRY_VERIFY(!h.view->IsUpdatePending());
    QTest::qWait(300);
    QCOMPARE(loads.count(), 0);
    QCOMPARE(h.ui.Messages().size(), size_t(1));
    QCOMPARE(h.ui.Messages()[0].caption, std::string("Quorvane"));
    const QStringList links = LinkTexts(*h.view);
    QVERIFY(links.contains("Home") && !links.contains("Changed"));

    // Once the file can be written again, the next update shows the change.
    QVERIFY(QDir().rmdir(path));
    // The hint names no item, yet the text changed earlier must appear: the page is written from
    // the document's present state, not from the change that failed.
    h.doc->UpdateAllViews(nullptr, HINT_LOOK);
    QVERIFY(WaitLoaded(*h.view));
    QVERIFY(LinkTexts(*h.view).contains("Changed"));
    QCOMPARE(h.ui.Messages().size(), size_t(1));
}

void PreviewWebTest::eachProjectShowsItsOwnTint() {
    CPreviewHarness one;
    CPreviewHarness two;
    one.doc->CurrentMenu.TopImage = 1;
    two.doc->CurrentMenu.TopImage = 1;
    // With red in the lowest byte, 0x0000FF is red and 0xFF0000 is blue. Both projects use the
    // same picture, so only the tint can make the files differ.
    one.doc->CurrentMenu.MenuColor = 0x0000FF;
    two.doc->CurrentMenu.MenuColor = 0xFF0000;
    QVERIFY(one.Start());
    QVERIFY(two.Start());
    // Returns the bytes of the view's own copy of the picture, or an empty array if it cannot be
    // opened; hence the checks for emptiness before the two are compared.
    auto picture = [](CPreviewHarness& h) {
        QFile file(QFileInfo(h.view->PagePath()).absolutePath() + "/b1.gif");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray red = picture(one);
    const QByteArray blue = picture(two);
    QVERIFY(!red.isEmpty() && !blue.isEmpty() && red != blue);
    // The page takes the picture from beside itself.
    const QString ownPicture =
        QStringLiteral(
            "Array.from(document.querySelectorAll('*')).some(e =>"
            " getComputedStyle(e).backgroundImage.includes('%1'))")
            .arg(QFileInfo(one.view->PagePath()).absolutePath() + "/b1.gif");
    QVERIFY(CWebTestRun::RunJs(*one.view, ownPicture).toBool());

    // Another project changing its colour leaves the first one's pictures alone.
    two.doc->CurrentMenu.MenuColor = 0x00FF00;
    two.doc->UpdateAllViews(nullptr, HINT_LOOK);
    QVERIFY(WaitLoaded(*two.view));
    // The first project is written again after the second changed to green, so its picture must
    // come out byte for byte as before.
    one.doc->UpdateAllViews(nullptr, HINT_LOOK);
    QVERIFY(WaitLoaded(*one.view));
    QCOMPARE(picture(one), red);
    QVERIFY(picture(two) != blue);
}

void PreviewWebTest::textEncodingFollowsTheCharset() {
    // Read before the default is changed further down. Charset 0 and the number 8, past the known
    // ones, both fall back to it.
    const QString programDefault = QString::fromStdString(CCodePage::ProgramDefault());
    QCOMPARE(CQVView::TextEncodingFor(0), programDefault);
    QCOMPARE(CQVView::TextEncodingFor(4), QString("windows-1251"));
    QCOMPARE(CQVView::TextEncodingFor(7), QString("windows-1254"));
    QCOMPARE(CQVView::TextEncodingFor(8), programDefault);

    // A Greek menu with its charset line, then the same bytes read without one: as
    // bytes of the program's code page.
    CPreviewHarness h;
    h.doc->CurrentMenu.Charset = 5;
    // Menu texts are held as bytes of a code page, not as UTF-8, so the text must be converted to
    // the one that the charset stands for.
    h.Top(0)->Text = CCodePage::FromUtf8("Αρχή", "windows-1253");
    QVERIFY(h.Start());
    QCOMPARE(h.view->page()->settings()->defaultTextEncoding(), QString("windows-1253"));
    QVERIFY(LinkTexts(*h.view).contains("Αρχή"));

    // Set before the update, because with charset 0 the page has no charset line and the view
    // takes its encoding from this default. The same view must switch from windows-1253 to
    // windows-1251.
    CCodePage::SetProgramDefault("windows-1251");
    h.doc->CurrentMenu.Charset = 0;
    h.Top(0)->Text = CCodePage::FromUtf8("Главная", "windows-1251");
    h.doc->UpdateAllViews(nullptr, HINT_LOOK);
    QVERIFY(WaitLoaded(*h.view));
    QCOMPARE(h.view->page()->settings()->defaultTextEncoding(), QString("windows-1251"));
    QVERIFY2(LinkTexts(*h.view).contains("Главная"), qPrintable(LinkTexts(*h.view).join('|')));
}

void PreviewWebTest::screenshotWithSubmenuOpen() {
    QDir().mkpath(QV_SCREENSHOT_DIR);
    // One picture to take: the menu type given to the harness, the image number used for both the
    // top menu and the submenu, and the file name.
    struct Shot {
        int type;
        int images;
        const char* name;
    };
    for (const Shot& shot : {Shot{MENU_STANDARD, 0, "preview-standard-submenu.png"},
                             Shot{MENU_STANDARD, 3, "preview-standard-decorated-submenu.png"},
                             Shot{MENU_RELATIVE, 0, "preview-relative-submenu.png"}}) {
        CPreviewHarness h(shot.type);
        h.doc->CurrentMenu.MenuStyle = STYLE_HORIZONTAL;
        h.doc->CurrentMenu.TopImage = shot.images;
        h.doc->CurrentMenu.SubmenuImage = shot.images;
        h.doc->ShowRulers = 1;
        QVERIFY(h.Start());
        const QVariantList rect =
            CWebTestRun::RunJs(*h.view,
                  QStringLiteral("(() => { const a = Array.from(document.querySelectorAll('a')).find(a => "
                                 "a.textContent.trim() == 'Item 1');"
                                 " const r = a.getBoundingClientRect(); return [r.left + r.width / 2, r.top "
                                 "+ r.height / 2]; })()"))
                .toList();
        QCOMPARE(rect.size(), 2);
        QWidget* surface = h.view->focusProxy() ? h.view->focusProxy() : h.view.get();
        const QPoint at(rect[0].toInt(), rect[1].toInt());
        // Hovering Item 1 is what opens its submenu; as above, two different points make sure
        // there is a real movement.
        QTest::mouseMove(surface, at + QPoint(2, 0));
        QTest::mouseMove(surface, at);
        // The submenu's link is in the page even while closed, so its presence is not enough: it
        // must be computed as visible and have a width.
        const QString visible = QStringLiteral(
            "(() => { const a = Array.from(document.querySelectorAll('a')).find(a => a.textContent.trim() == "
            "'Quorvane');"
            " return !!a && getComputedStyle(a).visibility == 'visible' && a.getBoundingClientRect().width > "
            "0; })()");
        QTRY_VERIFY_WITH_TIMEOUT(CWebTestRun::RunJs(*h.view, visible).toBool(), 10000);
        // The styles can say visible before the picture is painted, so the grab waits a little
        // longer.
        QTest::qWait(200);
        QVERIFY(h.view->grab().save(QV_SCREENSHOT_DIR "/" + QString(shot.name)));
    }
}

int main(int argc, char** argv) { return CWebTestRun::Exec<PreviewWebTest>(argc, argv); }

#include "PreviewWebTest.moc"
