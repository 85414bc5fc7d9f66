// Every example in the designer's preview and in Chromium of the same run, at the sizes of
// two common screens, with its first submenu open: the pictures of both for a person to
// look at, and the icon pictures loaded in both.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "support/CChromiumRun.h"
#include "support/CPreviewHarness.h"
#include "support/CWebTestRun.h"

namespace {

const QString kShots = QStringLiteral(QV_SCREENSHOT_DIR "/examples");

// The icon pictures the page could not load, by address.
const QString kBrokenPictures = QStringLiteral(
    "'missing: ' + Array.from(document.images).filter(i => !i.complete || i.naturalWidth == 0)"
    ".map(i => i.getAttribute('src')).join(' ')");

// The centre of the link with this text, as "x y".
QString CentreScript(const QString& label) {
    return QStringLiteral(
               "(() => { const a = Array.from(document.querySelectorAll('a')).find(a => a.textContent.trim() == '%1');"
               " if (!a) return ''; const r = a.getBoundingClientRect();"
               " return Math.round(r.left + r.width / 2) + ' ' + Math.round(r.top + r.height / 2); })()")
        .arg(label);
}

// The page for Chromium: told it is the browser the Relative menus open their submenus
// for (the preview says the same), pointing at the item and its first sub item once loaded.
QByteArray ChromiumPage(QByteArray page, const QString& top, const QString& sub) {
    const QByteArray name =
        "<script>Object.defineProperty(Navigator.prototype, 'appName',"
        " { get: function () { return 'Microsoft Internet Explorer'; }, configurable: true });</script>";
    const qsizetype head = page.toLower().indexOf("<head>");
    page.insert(head < 0 ? 0 : head + 6, name);
    const QString point = QStringLiteral(
        "function qvPoint(label) { const a = Array.from(document.querySelectorAll('a'))"
        ".find(a => a.textContent.trim() == label);"
        " if (a) a.dispatchEvent(new MouseEvent('mouseover', { bubbles: true })); }");
    return page + ("<script>" + point + "</script>").toUtf8() +
           CChromiumRun::ResultScript(QStringLiteral("(qvPoint('%1'), qvPoint('%2'), %3)").arg(top, sub, kBrokenPictures))
               .toUtf8();
}

}  // namespace

class ExamplesWebTest : public QObject {
    Q_OBJECT
private slots:
    void previewAndChromiumShowEachExample_data();
    void previewAndChromiumShowEachExample();
};

void ExamplesWebTest::previewAndChromiumShowEachExample_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QSize>("size");
    const QFileInfoList examples =
        QDir(QStringLiteral(QV_BINARY_DIR "/examples")).entryInfoList({QStringLiteral("*.qvrp")}, QDir::Files);
    QVERIFY(examples.size() >= 6);
    for (const QFileInfo& file : examples)
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)})
            QTest::addRow("%s-%dx%d", qPrintable(file.baseName()), size.width(), size.height())
                << file.absoluteFilePath() << size;
}

void ExamplesWebTest::previewAndChromiumShowEachExample() {
    QFETCH(QString, project);
    QFETCH(QSize, size);
    if (CChromiumRun::Program().isEmpty()) QSKIP("needs chromium (scripts/install-deps test)");
    QDir().mkpath(kShots);
    const QString shot = kShots + '/' + QFileInfo(project).baseName() +
                         QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());

    CPreviewHarness h;
    QVERIFY(h.doc->OnOpenDocument(QFile::encodeName(project).toStdString()));
    const CMenuItem* top = h.doc->CurrentMenu.FirstItem;
    while (top && !top->FirstChild) top = top->Next;
    QVERIFY(top);
    const QString topLabel = QString::fromStdString(top->Text);
    const QString subLabel = QString::fromStdString(top->FirstChild->Text);
    h.view->resize(size);
    QVERIFY(h.Start());
    QCOMPARE(CWebTestRun::RunJs(*h.view, kBrokenPictures).toString(), QStringLiteral("missing: "));

    // The pointer on the item, then on its first sub item, as a person would move it.
    QWidget* surface = h.view->focusProxy() ? h.view->focusProxy() : h.view.get();
    for (const QString& label : {topLabel, subLabel}) {
        QString at;
        QTRY_VERIFY_WITH_TIMEOUT(!(at = CWebTestRun::RunJs(*h.view, CentreScript(label)).toString()).isEmpty(), 10000);
        const QStringList xy = at.split(' ');
        const QPoint point(xy[0].toInt(), xy[1].toInt());
        QTest::mouseMove(surface, point + QPoint(2, 0));
        QTest::mouseMove(surface, point);
        QTest::qWait(300);
    }
    QVERIFY(h.view->grab().save(shot + "-preview.png"));

    const QString copyPath = CChromiumRun::CopyBeside(
        h.view->PagePath(), [&](QByteArray page) { return ChromiumPage(std::move(page), topLabel, subLabel); });
    QVERIFY(!copyPath.isEmpty());
    QCOMPARE(CChromiumRun::Result(copyPath), QStringLiteral("missing: "));
    QVERIFY(CChromiumRun::Screenshot(copyPath, size, shot + "-chromium.png"));
}

int main(int argc, char** argv) { return CWebTestRun::Exec<ExamplesWebTest>(argc, argv); }

#include "ExamplesWebTest.moc"
