#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "dialogs/CColorSwatch.h"
#include "dialogs/CTemplateDialog.h"
#include "support/CRecordingUI.h"

namespace {

QString ScreenshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(QV_SCREENSHOT_DIR));
    return QStringLiteral(QV_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
}

QRgb PixelAt(QWidget& w, int x, int y) { return w.grab().toImage().pixel(x, y); }

}  // namespace

class ColorFacesTest : public QObject {
    Q_OBJECT
private slots:
    void SwatchPicksThroughThePickerAndNotifies();
    void SwatchCancelKeepsItsColourSilently();
    void SwatchSpaceKeyOpensThePicker();
    void SwatchDrawsItsStates();
};

void ColorFacesTest::SwatchPicksThroughThePickerAndNotifies() {
    CRecordingUI ui;
    QWidget host;
    CColorSwatch swatch(ui, QStringLiteral("&Фон"), &host);
    swatch.setGeometry(0, 0, 120, 20);
    swatch.SetColor(0x123456);
    QSignalSpy changed(&swatch, &CColorSwatch::colorChanged);
    ui.AnswerOk({{"color", 0x00FF00LL}});
    QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<COLORREF>(), COLORREF(0x00FF00));
    QCOMPARE(swatch.Color(), COLORREF(0x00FF00));
    // The picker was opened on the old colour, titled with the text, without "no colour".
    QCOMPARE(ui.Dialogs().size(), size_t(1));
    QCOMPARE(ui.Dialogs()[0].templateId, 302);
    QCOMPARE(QString::fromStdString(ui.Dialogs()[0].caption), QStringLiteral("Фон"));
    QCOMPARE(std::get<long long>(ui.Dialogs()[0].values.at("color")), 0x123456LL);
    QCOMPARE(PixelAt(swatch, 10, 10), qRgb(0, 0xFF, 0));

    // A swatch that offers no colour hands the picker's no colour on.
    swatch.SetPicker("Select", true);
    ui.AnswerOk({{"color", static_cast<long long>(NO_COLOR)}});
    QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(swatch.Color(), NO_COLOR);
    QCOMPARE(QString::fromStdString(ui.Dialogs()[1].caption), QStringLiteral("Select"));
}

void ColorFacesTest::SwatchCancelKeepsItsColourSilently() {
    CRecordingUI ui;
    CColorSwatch swatch(ui, QStringLiteral("Цвет"), nullptr);
    swatch.resize(100, 20);
    swatch.SetColor(0xABCDEF);
    QSignalSpy changed(&swatch, &CColorSwatch::colorChanged);
    ui.AnswerCancel();
    QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(ui.Dialogs().size(), size_t(1));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(swatch.Color(), COLORREF(0xABCDEF));
}

void ColorFacesTest::SwatchSpaceKeyOpensThePicker() {
    CRecordingUI ui;
    CColorSwatch swatch(ui, QStringLiteral("Цвет"), nullptr);
    swatch.resize(100, 20);
    QSignalSpy changed(&swatch, &CColorSwatch::colorChanged);
    ui.AnswerOk({{"color", 0x0000FFLL}});
    QTest::keyClick(&swatch, Qt::Key_Space);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(swatch.Color(), COLORREF(0x0000FF));
}

void ColorFacesTest::SwatchDrawsItsStates() {
    CRecordingUI ui;
    QWidget host;
    host.setFont(CTemplateDialog::TemplateFont());
    host.resize(150, 100);
    host.setAutoFillBackground(true);
    auto* plain = new CColorSwatch(ui, QStringLiteral("&Цвет рамки"), &host);
    plain->setGeometry(4, 4, 140, 20);
    plain->SetColor(0x0080FF);
    auto* none = new CColorSwatch(ui, QStringLiteral("Нет цвета"), &host);
    none->setGeometry(4, 28, 140, 20);
    none->SetColor(NO_COLOR);
    auto* pressed = new CColorSwatch(ui, QStringLiteral("Нажат"), &host);
    pressed->setGeometry(4, 52, 140, 20);
    pressed->SetColor(0xFF0000);
    pressed->setDown(true);
    auto* focused = new CColorSwatch(ui, QStringLiteral("В фокусе"), &host);
    focused->setGeometry(4, 76, 140, 20);
    focused->SetColor(0x00FF00);
    host.show();
    QApplication::setActiveWindow(&host);
    focused->setFocus();

    // Orange fill inside a black outline.
    QCOMPARE(PixelAt(*plain, 0, 0), qRgb(0, 0, 0));
    QCOMPARE(PixelAt(*plain, 19, 19), qRgb(0, 0, 0));
    QCOMPARE(PixelAt(*plain, 10, 10), qRgb(0xFF, 0x80, 0));
    QCOMPARE(PixelAt(*plain, 1, 1), qRgb(0xFF, 0x80, 0));
    // No colour: white with both diagonals.
    QCOMPARE(PixelAt(*none, 5, 5), qRgb(0, 0, 0));
    QCOMPARE(PixelAt(*none, 5, 14), qRgb(0, 0, 0));
    QCOMPARE(PixelAt(*none, 10, 4), qRgb(0xFF, 0xFF, 0xFF));
    // Pressed: the second outline.
    QCOMPARE(PixelAt(*pressed, 1, 1), qRgb(0, 0, 0));
    QCOMPARE(PixelAt(*pressed, 18, 10), qRgb(0, 0, 0));
    QCOMPARE(PixelAt(*pressed, 10, 10), qRgb(0, 0, 0xFF));
    QVERIFY(host.grab().save(ScreenshotPath(QStringLiteral("color-swatch-states"))));
}

QTEST_MAIN(ColorFacesTest)
#include "ColorFacesTest.moc"
