/*
 * Drives the colour swatch and the two colour dialogs with simulated mouse and keyboard input,
 * then checks fields, drawn pixels and the colour left in the model. A dialog test builds a model,
 * gets its face from Open, works the controls and, if it closes the dialog, looks at the model's
 * m_clrColor, which edits reach only through OK. CRecordingUI takes the user's place: it records
 * dialogs and messages and gives answers queued beforehand. Colours are COLORREF values with red
 * in the lowest byte, so 0x0080FF is the orange that the hexadecimal field shows as FF8000.
 */
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "dialogs/CBrightnessBar.h"
#include "dialogs/CColorNumberField.h"
#include "dialogs/CColorPatch.h"
#include "dialogs/CColorPickerFace.h"
#include "dialogs/CColorSwatch.h"
#include "dialogs/CDialogFactory.h"
#include "dialogs/CDibImage.h"
#include "dialogs/COpaqueColorFace.h"
#include "dialogs/CQtText.h"
#include "document/dialogs/CColorMath.h"
#include "document/dialogs/CColorPickerDialog.h"
#include "document/dialogs/COpaqueColorDialog.h"
#include "document/dialogs/CColorContrast.h"
#include "model/CMenuDef.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"

namespace {

// Creates the directory first, because saving a pixmap does not make missing directories and the
// QVERIFY around the save would fail.
QString ScreenshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(QV_SCREENSHOT_DIR));
    return QStringLiteral(QV_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Renders the widget anew on each call, so the pixel shows its present state even if the widget
// was never shown. Coordinates are the widget's own.
QRgb PixelAt(QWidget& w, int x, int y) { return w.grab().toImage().pixel(x, y); }

// The face the designer makes for a model, shown without running a loop of its own.
template <class Face>
std::unique_ptr<Face> Open(CDialogModel& model, IUserInterface& ui) {
    std::unique_ptr<QDialog> dialog = CDialogFactory::Designer().Create(model, ui, nullptr);
    auto* face = dynamic_cast<Face*>(dialog.get());
    // On a face of another type the unique_ptr still owns the dialog and deletes it; the caller
    // gets null.
    if (!face) return nullptr;
    // Ownership is given up only after the cast has succeeded, and the returned pointer takes it
    // over.
    dialog.release();
    face->show();
    // The window is made active because several tests set or check keyboard focus, which a widget
    // has only in the active window.
    QApplication::setActiveWindow(face);
    return std::unique_ptr<Face>(face);
}

// Joins red, green, blue and the hexadecimal text into one string, such as "255 128 0 FF8000", so
// that a single comparison catches a field that was not brought up to date with the others.
QString Fields(CColorDialogFace& f) {
    return f.NumberField(0)->Text() + QLatin1Char(' ') + f.NumberField(1)->Text() + QLatin1Char(' ') +
           f.NumberField(2)->Text() + QLatin1Char(' ') + f.HexField()->text();
}

}  // namespace

// QTest runs the private slots as tests. The slot ending in _data supplies the rows for the slot
// of the same name without that ending, so the two have to be renamed together.
class ColorFacesTest : public QObject {
    Q_OBJECT
private slots:
    void SwatchPicksThroughThePickerAndNotifies();
    void SwatchCancelKeepsItsColourSilently();
    void SwatchSpaceKeyOpensThePicker();
    void SwatchDrawsItsStates();
    void FacesOpenFromTheirModels_data();
    void FacesOpenFromTheirModels();
    void TypingANumberMovesTheOthers();
    void WheelAndBarPickByMouseAndKeys();
    void SpinButtonsAndHexField();
    void NoColorBoxDisablesTheColourControls();
    void RefusedOpacityKeepsTheDialogOpen();
    void CancelChangesNothing();
    void ContrastOfThePairFollowsTheColour();
    void SurfaceDrawsAtAScale();
};

// Follows a whole pick: the click opens the picker through the recording interface, the queued
// answer becomes the swatch's colour, and the signal carries that colour.
void ColorFacesTest::SwatchPicksThroughThePickerAndNotifies() {
    CRecordingUI ui;
    QWidget host;
    CColorSwatch swatch(ui, QStringLiteral("&Фон"), &host);
    swatch.setGeometry(0, 0, 120, 20);
    swatch.SetColor(0x123456);
    QSignalSpy changed(&swatch, &CColorSwatch::colorChanged);
    // The answer is queued before the click, since the swatch asks for it while the click is being
    // handled.
    ui.AnswerOk({{"color", 0x00FF00LL}});
    QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(10, 10));
    // One signal per pick: SetColor was called before the pick, and the spy, created after it,
    // counts only what the click causes.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<COLORREF>(), COLORREF(0x00FF00));
    QCOMPARE(swatch.Color(), COLORREF(0x00FF00));
    // The picker was opened on the old colour, titled with the text, without "no colour".
    QCOMPARE(ui.Dialogs().size(), size_t(1));
    // The recorded dialog keeps the values it was opened with, so "color" is still the old
    // 0x123456 although the answer was green. The caption has lost the ampersand that marks the
    // mnemonic in the swatch's text.
    QCOMPARE(ui.Dialogs()[0].templateId, 302);
    QCOMPARE(CQtText().ToQt(ui.Dialogs()[0].caption), QStringLiteral("Фон"));
    QCOMPARE(std::get<long long>(ui.Dialogs()[0].values.at("color")), 0x123456LL);
    QCOMPARE(PixelAt(swatch, 10, 10), qRgb(0, 0xFF, 0));

    // A swatch that offers no colour hands the picker's no colour on.
    swatch.SetPicker("Select", true);
    // NO_COLOR is widened to long long because the recorder holds whole numbers in that type, as
    // the std::get above shows.
    ui.AnswerOk({{"color", static_cast<long long>(NO_COLOR)}});
    QTest::mouseClick(&swatch, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(swatch.Color(), NO_COLOR);
    // The recorder keeps earlier dialogs, so the second opening is at index 1.
    QCOMPARE(CQtText().ToQt(ui.Dialogs()[1].caption), QStringLiteral("Select"));
}

// A cancelled picker must neither change the colour nor emit colorChanged. The check on the number
// of dialogs proves that the click did open the picker, without which the other two checks would
// pass for nothing.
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
    // The key goes straight to the swatch, which needs no window or focus for this. The answer
    // 0x0000FF is red.
    QTest::keyClick(&swatch, Qt::Key_Space);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(swatch.Color(), COLORREF(0x0000FF));
}

// Puts four swatches on one host, which owns them as their parent, and checks pixels of the 20 by
// 20 square at the left of three of them. The focused one is checked by eye in the screenshot.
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
    // Holds the button in its pressed look without a click, which would open the picker.
    pressed->setDown(true);
    auto* focused = new CColorSwatch(ui, QStringLiteral("В фокусе"), &host);
    focused->setGeometry(4, 76, 140, 20);
    focused->SetColor(0x00FF00);
    host.show();
    // The focus look needs an active window, so the host is shown and activated before setFocus.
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

// Each row gives the colour a model starts with, the fields it must show and the colour OK must
// return with nothing edited.
void ColorFacesTest::FacesOpenFromTheirModels_data() {
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<bool>("allowNone");
    QTest::addColumn<uint>("color");
    QTest::addColumn<uint>("answer");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("shot");
    QTest::newRow("picker") << false << true << 0x0080FFu << 0x0080FFu << "255 128 0 FF8000" << "color-picker";
    // The low three bytes 0x56, 0x34 and 0x12 read as 86, 52 and 18. The top byte 0x80 holds the
    // opacity and has to survive opening and OK unchanged.
    QTest::newRow("picker, half opaque") << false << true << 0x80123456u << 0x80123456u << "86 52 18 563412"
                                         << "color-picker-half-opaque";
    // A picker that may not answer "no colour" turns NO_COLOR into black, so OK returns 0.
    QTest::newRow("picker from a swatch") << false << false << NO_COLOR << 0u << "0 0 0 000000"
                                          << "color-picker-swatch";
    // The opaque dialog has no opacity: the top byte 0x7F is dropped from the answer and the rest
    // stays.
    QTest::newRow("opaque") << true << false << 0x7F563412u << 0x563412u << "18 52 86 123456" << "color-opaque";
}

void ColorFacesTest::FacesOpenFromTheirModels() {
    QFETCH(bool, opaque);
    QFETCH(bool, allowNone);
    QFETCH(uint, color);
    QFETCH(uint, answer);
    QFETCH(QString, fields);
    QFETCH(QString, shot);
    CRecordingUI ui;
    // Both models are built for each row, but only the one chosen by opaque is opened and
    // compared.
    CColorPickerDialog picker(color, "Select Background Color", allowNone);
    COpaqueColorDialog opaqueModel;
    opaqueModel.SetColor(color);
    opaqueModel.SetTitle("Select Font Color");
    CDialogModel& model = opaque ? static_cast<CDialogModel&>(opaqueModel) : picker;
    auto face = Open<CColorDialogFace>(model, ui);
    QVERIFY(face);
    QCOMPARE(face->windowTitle(), CQtText().ToQt(model.Caption()));
    QCOMPARE(Fields(*face), fields);
    // The wheel and bar sit where the dialog template puts them.
    QCOMPARE(face->Wheel()->geometry(), QRect(32, 32, opaque ? 201 : 200, opaque ? 201 : 200));
    QCOMPARE(face->Bar()->geometry().topLeft(), QPoint(258, 32));
    // The names list follows the colour: entry 16 is the orange of the first row, entry 0 is
    // black, and -1 means that no name is selected, as for the half opaque colour and in the
    // opaque dialog.
    QCOMPARE(face->Names()->currentIndex(), !opaque && color == 0x0080FFu ? 16 : (!opaque && !allowNone ? 0 : -1));
    // The box and the opacity field belong to the picker alone, so the opaque row skips these
    // checks.
    if (auto* p = dynamic_cast<CColorPickerFace*>(face.get())) {
        QCOMPARE(p->NoColorBox()->isEnabled(), allowNone);
        QCOMPARE(p->OpacityField()->isEnabled(), allowNone);
        QCOMPARE(p->NoColorBox()->text(), allowNone ? QStringLiteral("No Color") : QStringLiteral("Прозрачный"));
    }
    QVERIFY(face->grab().save(ScreenshotPath(shot)));
    // No widget reaches past the dialog's edge.
    for (QWidget* child : face->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(face->rect().contains(child->geometry()), qPrintable(child->metaObject()->className()));
    face->OkButton()->click();
    QCOMPARE(face->result(), int(QDialog::Accepted));
    // OK is what writes the face's colour to the model, so the comparison has to come after the
    // click.
    QCOMPARE(opaque ? opaqueModel.m_clrColor : picker.m_clrColor, COLORREF(answer));
    QVERIFY(ui.Messages().empty());
}

// Changes the colour by field, slider and name in turn and checks after each that the other
// controls have followed.
void ColorFacesTest::TypingANumberMovesTheOthers() {
    CRecordingUI ui;
    CColorPickerDialog model(0x0080FF, "t", true);
    auto face = Open<CColorPickerFace>(model, ui);
    QLineEdit* red = face->NumberField(0)->Edit();
    red->setFocus();
    red->selectAll();
    QTest::keyClicks(red, QStringLiteral("3000"));  // the fourth digit does not fit
    // The field keeps the typed 300 while the colour takes only its low byte: 300 - 256 = 44,
    // which is 2C in hexadecimal. The value wraps and is not held at 255.
    QCOMPARE(Fields(*face), QStringLiteral("300 128 0 2C8000"));
    QCOMPARE(face->Slider(0)->value(), 44);
    // The shift binds tighter than the bitwise or, so this is 0x00802C: green 128 above red 44.
    QCOMPARE(face->Preview()->NewColor(), COLORREF(0x0080 << 8 | 44));
    QCOMPARE(face->Wheel()->Hue(), CColorMath::RgbToHsv(44, 128, 0).hue);

    // A slider moved from the keyboard rewrites all three fields.
    face->Slider(1)->setFocus();
    QTest::keyClick(face->Slider(1), Qt::Key_Home);
    // Home sets green to 0. The rewrite also replaces the typed 300 with the 44 it stood for.
    QCOMPARE(Fields(*face), QStringLiteral("44 0 0 2C0000"));

    face->Names()->setCurrentIndex(16);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the test emits
    // it itself.
    emit face->Names()->activated(16);
    QCOMPARE(Fields(*face), QStringLiteral("255 128 0 FF8000"));
    face->OkButton()->click();
    QCOMPARE(model.m_clrColor, COLORREF(0x0080FF));
}

// Checks how positions on the wheel turn into hue and saturation, and those on the bar into
// brightness. In the picker the wheel's centre is (100, 100) and its radius 100 pixels, with hue
// counted anticlockwise from the right.
void ColorFacesTest::WheelAndBarPickByMouseAndKeys() {
    CRecordingUI ui;
    CColorPickerDialog model(0x0000FF, "t", true);
    auto face = Open<CColorPickerFace>(model, ui);
    CColorWheel* wheel = face->Wheel();
    // The exact centre: hue 0, saturation 0, white at full brightness.
    QTest::mouseClick(wheel, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(wheel->Hue(), 0);
    QCOMPARE(wheel->Saturation(), 0);
    QCOMPARE(Fields(*face), QStringLiteral("255 255 255 FFFFFF"));
    QVERIFY(wheel->hasFocus());
    // Beyond the rim, straight up: full saturation at hue 90, the marker on the rim.
    QTest::mouseClick(wheel, Qt::LeftButton, {}, QPoint(100, 0));
    // The point is 99 pixels right of the centre and 99 below it, which is hue 315. Its distance
    // of about 140 exceeds the radius of 100, so saturation stops at 100 and the marker is put
    // back on the rim.
    QTest::mouseClick(wheel, Qt::LeftButton, {}, QPoint(199, 199));
    QCOMPARE(wheel->Saturation(), 100);
    QCOMPARE(wheel->Hue(), 315);
    const CMarker rim = CColorMath::WheelMarker(315, 100, 100);
    QCOMPARE(wheel->Marker(), QPoint(rim.x, rim.y));
    QCOMPARE(face->Preview()->NewColor(), CColorMath::HsvToRgb(315, 100, 100));
    // Arrow keys move the marker a pixel and pick there.
    QTest::mouseClick(wheel, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(wheel->Saturation(), 50);
    QTest::keyClick(wheel, Qt::Key_Right);
    QCOMPARE(wheel->Saturation(), 51);
    QCOMPARE(wheel->Marker(), QPoint(151, 100));

    CBrightnessBar* bar = face->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(10, 100));
    // The bar runs from full brightness at the top to 0 at the bottom, so 100 pixels down is 50.
    // Up then adds one, and End goes to 0, which is black whatever the wheel holds.
    QCOMPARE(bar->Value(), 50);
    QCOMPARE(face->Preview()->NewColor(), CColorMath::HsvToRgb(0, 51, 50));
    QTest::keyClick(bar, Qt::Key_Up);
    QCOMPARE(bar->Value(), 51);
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(Fields(*face), QStringLiteral("0 0 0 000000"));
    // Back on the wheel, a black bar comes back to full brightness.
    QTest::mouseClick(wheel, Qt::LeftButton, {}, QPoint(200, 100));
    QCOMPARE(bar->Value(), 100);
    QCOMPARE(Fields(*face), QStringLiteral("255 0 0 FF0000"));
    // The bar shows the wheel's hue: its top row is pure red.
    QCOMPARE(PixelAt(*bar, 2, 0), qRgb(0xFF, 0, 0));

    // The opaque dialog's wheel picks by its own rules.
    COpaqueColorDialog opaqueModel;
    auto opaque = Open<COpaqueColorFace>(opaqueModel, ui);
    QTest::mouseClick(opaque->Wheel(), Qt::LeftButton, {}, QPoint(150, 100));
    // The same click that gives 50 in the picker passes through OpaqueSaturation here.
    QCOMPARE(opaque->Wheel()->Saturation(), CColorMath::OpaqueSaturation(50));
    QTest::mouseClick(opaque->Bar(), Qt::LeftButton, {}, QPoint(10, 51));
    QCOMPARE(opaque->Bar()->Value(), 75);
    // The marker stays on the clicked row and is not moved to a row worked out from the rounded
    // value 75.
    QCOMPARE(opaque->Bar()->Marker(), QPoint(10, 51));
}

// Checks the limits of the spin buttons and how the hexadecimal field treats bad, overlong and
// finished input.
void ColorFacesTest::SpinButtonsAndHexField() {
    CRecordingUI ui;
    COpaqueColorDialog model;
    model.SetColor(0x0000FE);
    auto face = Open<COpaqueColorFace>(model, ui);
    CColorNumberField* red = face->NumberField(0);
    red->UpButton()->click();
    QCOMPARE(red->Text(), QStringLiteral("255"));
    // Stepping stops at 255, unlike typing, where a larger number wraps. Blue below stops at 0 in
    // the same way.
    red->UpButton()->click();
    QCOMPARE(red->Text(), QStringLiteral("255"));
    red->Edit()->setFocus();
    QTest::keyClick(red->Edit(), Qt::Key_Down);
    QCOMPARE(Fields(*face), QStringLiteral("254 0 0 FE0000"));
    face->NumberField(2)->DownButton()->click();
    QCOMPARE(face->NumberField(2)->Text(), QStringLiteral("0"));

    QLineEdit* hex = face->HexField();
    hex->setFocus();
    hex->selectAll();
    QTest::keyClicks(hex, QStringLiteral("8g"));
    // Only the leading hexadecimal digit counts, so the colour is 8, all of it blue. The field
    // keeps "8g" as typed, since rewriting it would disturb the person typing.
    QCOMPARE(Fields(*face), QStringLiteral("0 0 8 8g"));
    face->Slider(0)->setFocus();  // the hexadecimal field shows the colour again
    QCOMPARE(hex->text(), QStringLiteral("000008"));
    hex->setFocus();
    hex->selectAll();
    QTest::keyClicks(hex, QStringLiteral("abcdef1"));
    // Six characters fit, so the seventh is dropped.
    QCOMPARE(hex->text(), QStringLiteral("abcdef"));
    QCOMPARE(face->Slider(2)->value(), 0xEF);
    QTest::keyClick(hex, Qt::Key_Return);  // Enter is OK
    QCOMPARE(face->result(), int(QDialog::Accepted));
    // The text reads red, green, blue, while a COLORREF has red lowest, so abcdef becomes
    // 0xEFCDAB.
    QCOMPARE(model.m_clrColor, COLORREF(0xEFCDAB));
}

// Opens on NO_COLOR and toggles the box twice, checking that the controls, the opacity and the
// final answer follow it.
void ColorFacesTest::NoColorBoxDisablesTheColourControls() {
    CRecordingUI ui;
    CColorPickerDialog model(NO_COLOR, "Select Background Color", true);
    auto face = Open<CColorPickerFace>(model, ui);
    QVERIFY(face->NoColorBox()->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{face->Wheel(), face->Bar(), face->Names(), face->Slider(0),
                                                      face->NumberField(1), face->HexField(), face->OpacityField()})
        QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));
    QCOMPARE(PixelAt(*face->Wheel(), 100, 100), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(PixelAt(*face->Bar(), 10, 10), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(PixelAt(*face->Preview(), 2, 30), qRgb(0xFF, 0xFF, 0xFF));
    QVERIFY(face->grab().save(ScreenshotPath(QStringLiteral("color-picker-no-color"))));

    // The click lands near the left edge at half height, where the check box draws its indicator.
    QTest::mouseClick(face->NoColorBox(), Qt::LeftButton, {}, QPoint(6, face->NoColorBox()->height() / 2));
    QVERIFY(!face->NoColorBox()->isChecked());
    // Unticking gives full opacity and black, as there was no earlier colour to return to.
    QCOMPARE(face->OpacityField()->text(), QStringLiteral("100"));
    QVERIFY(face->Wheel()->isEnabled());
    QVERIFY(face->OpacityField()->isEnabled());
    QCOMPARE(face->Preview()->NewColor(), COLORREF(0));
    // Ticked again, OK answers no colour.
    QTest::mouseClick(face->NoColorBox(), Qt::LeftButton, {}, QPoint(6, face->NoColorBox()->height() / 2));
    QCOMPARE(face->OpacityField()->text(), QStringLiteral("0"));
    QTest::keyClick(face.get(), Qt::Key_Return);
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QCOMPARE(model.m_clrColor, NO_COLOR);
}

// An empty opacity must be refused with a message, the dialog left open and the field focused for
// another try.
void ColorFacesTest::RefusedOpacityKeepsTheDialogOpen() {
    CRecordingUI ui;
    CColorPickerDialog model(0x00FF00, "t", true);
    auto face = Open<CColorPickerFace>(model, ui);
    face->OpacityField()->setFocus();
    face->OpacityField()->selectAll();
    QTest::keyClicks(face->OpacityField(), QStringLiteral("-x"));  // digits only: nothing gets in
    // The refused keys leave the selection in place, so one Backspace empties the whole field.
    QTest::keyClick(face->OpacityField(), Qt::Key_Backspace);
    QCOMPARE(face->OpacityField()->text(), QString());
    // Focus is moved away first, so that finding it on the opacity field later proves the refusal
    // put it there.
    face->Slider(0)->setFocus();
    face->OkButton()->click();
    QVERIFY(face->isVisible());
    // Rejected is also the result of a dialog that has not been closed yet, so it is isVisible
    // above that shows the dialog stayed open.
    QCOMPARE(face->result(), int(QDialog::Rejected));
    QCOMPARE(ui.Messages().size(), size_t(1));
    QCOMPARE(QString::fromStdString(ui.Messages()[0].text),
             QStringLiteral("Пожалуйста, введите целое число между 0 и 100."));
    QVERIFY(face->OpacityField()->hasFocus());
    QCOMPARE(model.m_clrColor, COLORREF(0x00FF00));
    QTest::keyClicks(face->OpacityField(), QStringLiteral("50"));
    face->OkButton()->click();
    // Half of 255 is 127.5, stored as 0x7F in the top byte, with the green below it untouched.
    QCOMPARE(model.m_clrColor, COLORREF(0x7F00FF00));
}

void ColorFacesTest::CancelChangesNothing() {
    CRecordingUI ui;
    CColorPickerDialog model(0x123456, "t", true);
    auto face = Open<CColorPickerFace>(model, ui);
    // Picks white first, so that there is an edit for Escape to throw away.
    QTest::mouseClick(face->Wheel(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::keyClick(face.get(), Qt::Key_Escape);
    QCOMPARE(face->result(), int(QDialog::Rejected));
    QCOMPARE(model.m_clrColor, COLORREF(0x123456));
}

// The font colour's dialog shows its contrast on the menu's colour as the colour changes,
// and marks it below 4.5:1; a colour of no pair shows none.
void ColorFacesTest::ContrastOfThePairFollowsTheColour() {
    CRecordingUI ui;
    CMenuDef menu;
    menu.MenuColor = 0xFFFFFF;
    menu.FontColor = 0x000000;
    COpaqueColorDialog model;
    model.SetColor(menu.FontColor);
    // The member pointer tells ForField which of the menu's colours is being edited, and so which
    // pair to measure.
    model.Contrast = CColorContrast::ForField(menu, &CMenuDef::FontColor);
    auto face = Open<COpaqueColorFace>(model, ui);
    QVERIFY(face);
    auto* contrast = qobject_cast<QLabel*>(face->Control(IDC_COLOR_CONTRAST));
    QVERIFY(contrast);
    QCOMPARE(contrast->text(), QString("Контраст 21.0:1"));
    // #777777 on white is 4.47:1: just too faint.
    QLineEdit* hex = face->HexField();
    hex->setFocus();
    hex->selectAll();
    QTest::keyClicks(hex, QStringLiteral("777777"));
    // The ratio is cut to one decimal and not rounded: 4.47 rounded would read 4.5 and contradict
    // the warning beside it.
    QCOMPARE(contrast->text(), QString("Контраст 4.4:1 — плохо читается, нужно от 4.5:1"));
    face->Slider(0)->setFocus();
    QTest::keyClick(face->Slider(0), Qt::Key_Home);
    // With red at 0 the colour is #007777, about 5.38:1 on white, again cut to 5.3. The warning is
    // gone because the ratio has passed 4.5.
    QCOMPARE(contrast->text(), QString("Контраст 5.3:1"));
    QVERIFY(face->grab().save(ScreenshotPath("color-contrast")));
    QVERIFY(face->rect().contains(contrast->geometry()));

    COpaqueColorDialog border;
    border.Contrast = CColorContrast::ForField(menu, &CMenuDef::BorderColor);
    auto plain = Open<COpaqueColorFace>(border, ui);
    QVERIFY(!plain->Control(IDC_COLOR_CONTRAST));
}

// Draws a surface of 3 by 2 pixels at double size and checks its edges from inside and outside.
void ColorFacesTest::SurfaceDrawsAtAScale() {
    CDibSurface surface;
    surface.Resize(3, 2);
    // Surface pixels have red in the high byte, as 0x00RRGGBB, the reverse of COLORREF: this fill
    // is red and the pixel set below is blue.
    surface.Fill(0x00FF0000);
    surface.Lock();
    surface.SetPixel(0, 0, 0x000000FF);  // the top left pixel on screen
    surface.Unlock();
    QImage target(40, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    // The position is given in unscaled pixels and multiplied by the scale: (10, 5) at scale 2
    // starts at (20, 10).
    CDibImage::Draw(painter, surface, 2, 10, 5);
    // Painting has to be finished before the image is read.
    painter.end();
    // Twice the width and height, from (20, 10): (20..25, 10..13).
    QCOMPARE(target.pixel(20, 10), qRgb(0, 0, 0xFF));
    QCOMPARE(target.pixel(21, 11), qRgb(0, 0, 0xFF));
    QCOMPARE(target.pixel(22, 10), qRgb(0xFF, 0, 0));
    QCOMPARE(target.pixel(25, 13), qRgb(0xFF, 0, 0));
    QCOMPARE(target.pixel(26, 13), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(target.pixel(25, 14), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(target.pixel(19, 10), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(CDibImage::ToImage(surface).size(), QSize(3, 2));
}

QTEST_MAIN(ColorFacesTest)
#include "ColorFacesTest.moc"
