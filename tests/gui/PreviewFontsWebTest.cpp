// The preview draws the families a browser draws: the same page in the designer's preview
// and in Chromium of this machine gives a label the same width.
#include <QTest>
#include <cstring>

#include "support/CChromiumRun.h"
#include "support/CPreviewHarness.h"
#include "support/CWebTestRun.h"

namespace {

constexpr const char* kLabel = "Products and services";

// The width of the label's link, as text.
QString WidthScript() {
    return QStringLiteral(
               "String(Array.from(document.querySelectorAll('a'))"
               ".find(a => a.textContent.trim() == '%1').getBoundingClientRect().width)")
        .arg(QLatin1String(kLabel));
}

}  // namespace

class PreviewFontsWebTest : public QObject {
    Q_OBJECT
private slots:
    void labelIsAsWideAsInChromium_data();
    void labelIsAsWideAsInChromium();
};

void PreviewFontsWebTest::labelIsAsWideAsInChromium_data() {
    QTest::addColumn<QString>("face");
    // A family no font has (the system's aliases name a replacement the browser does not
    // take), one a font has, and the generic families.
    for (const char* face : {"Verdana", "Tahoma", "Times New Roman", "DejaVu Serif", "serif", "sans-serif",
                             "monospace", "cursive", "fantasy"})
        QTest::newRow(face) << QString::fromLatin1(face);
}

void PreviewFontsWebTest::labelIsAsWideAsInChromium() {
    QFETCH(QString, face);
    if (CChromiumRun::Program().isEmpty()) QSKIP("needs chromium (scripts/install-deps test)");
    CPreviewHarness h;
    LOGFONT& font = h.doc->CurrentMenu.Font;
    std::strncpy(font.lfFaceName, face.toLatin1().constData(), sizeof font.lfFaceName - 1);
    font.lfHeight = -20;
    h.doc->CurrentMenu.TopItemWidth = 400;
    h.Top(0)->Text = kLabel;
    QVERIFY(h.Start());
    const double preview = CWebTestRun::RunJs(*h.view, WidthScript()).toString().toDouble();
    QVERIFY2(preview > 0, "the label is not in the preview");

    // The same page, with the measure at its end, beside the preview's own.
    const QString copyPath = CChromiumRun::CopyBeside(
        h.view->PagePath(), [](QByteArray page) { return page + CChromiumRun::ResultScript(WidthScript()).toLatin1(); });
    QVERIFY(!copyPath.isEmpty());
    const QString result = CChromiumRun::Result(copyPath);
    QVERIFY2(!result.isEmpty(), "chromium gave no width");
    const double chromium = result.toDouble();
    QVERIFY2(qAbs(preview - chromium) <= 1.0,
             qPrintable(QStringLiteral("%1: preview %2 px, chromium %3 px").arg(face).arg(preview).arg(chromium)));
}

int main(int argc, char** argv) { return CWebTestRun::Exec<PreviewFontsWebTest>(argc, argv); }

#include "PreviewFontsWebTest.moc"
