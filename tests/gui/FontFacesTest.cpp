/*
 * Opens the font chooser and the symbol picker on real models, works them by mouse and keyboard,
 * and checks what ends up in the record or model. A test builds a model, has the factory make the
 * face for it, presses keys or clicks, then reads the dialog's result and the model's values. The
 * faces are shown without a modal loop and stay owned by the test, so a closed dialog can still be
 * asked for its result. Messages go to a recording interface instead of the screen, and tests
 * count them to tell a refusal from silent success. No state is shared between tests; a few also
 * leave pictures in the screenshot folder.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "dialogs/CDialogFactory.h"
#include "dialogs/CFontFace.h"
#include "dialogs/CQtText.h"
#include "dialogs/CSymbolFace.h"
#include "dialogs/CSymbolGrid.h"
#include "document/dialogs/CFontDialog.h"
#include "document/dialogs/CSymbolDialog.h"
#include "support/CRecordingUI.h"

namespace {

// Creates the folder first, as QPixmap::save does not make missing directories. Callers ignore
// what save returns, so a picture that cannot be written fails no test.
QString ScreenshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(QV_SCREENSHOT_DIR));
    return QStringLiteral(QV_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Builds the record the chooser edits. A negative height is the character height in pixels, a
// positive one the cell height. The chooser edits neither lfCharSet nor lfQuality, so their fixed
// values here let a test see that they survive an OK.
LOGFONT Font(const char* face, int32_t height, int32_t weight = 400) {
    LOGFONT f;
    SetFaceName(f, face);
    f.lfHeight = height;
    f.lfWeight = weight;
    f.lfCharSet = 204;
    f.lfQuality = 5;
    return f;
}

// Makes the dialog the application would make for this model and hands it over as its concrete
// face, or null if the factory made another type. The model must outlive the face, so tests
// declare it first and locals are destroyed in reverse order.
template <class Face, class Model>
std::unique_ptr<Face> Open(Model& model, IUserInterface& ui) {
    std::unique_ptr<QDialog> dialog = CDialogFactory::Designer().Create(model, ui, nullptr);
    auto* face = dynamic_cast<Face*>(dialog.get());
    // The cast comes before the release: on a mismatch the first pointer still owns the dialog and
    // deletes it.
    if (!face) return nullptr;
    dialog.release();
    std::unique_ptr<Face> owned(face);
    owned->show();
    return owned;
}

// keyClick sends the key to the widget it is given, focused or not. Setting the focus first makes
// the two agree, as with a real keyboard.
void PressKey(QWidget* w, Qt::Key key) {
    w->setFocus();
    QTest::keyClick(w, key);
}

// The symbol font this machine has, if any.
QString InstalledSymbolFont() {
    const QStringList families = CSymbolFace::SymbolFamilies();
    return families.isEmpty() ? QString() : families.front();
}

}  // namespace

// QTest runs a slot once for each row that the slot of the same name with _data added has filled
// in. The names must keep matching, and so must the column names that QFETCH reads.
class FontFacesTest : public QObject {
    Q_OBJECT
private slots:
    void FacesOpenFromTheirModelsAndOkKeepsWhatTheyShow();
    void GridCellsFollowTheControlSize_data();
    void GridCellsFollowTheControlSize();
    void GridClickAndNoIconEndWithOk();
    void SymbolEnterKeepsTheSymbolAndEscapeCancels();
    void SymbolKeyboardPicksTheCursorCell();
    void SymbolFontListFollowsTheInitialFont();
    void SymbolSaysWhenNoSymbolFontIsInstalled();
    void FontUnderlineAndStyleAndFace();
    void FontSizeAndHeight_data();
    void FontSizeAndHeight();
    void FontRefusedSizeKeepsTheDialogOpen();
    void FontCancelLeavesTheRecordAlone();
};

// Opens each dialog and confirms it untouched: OK alone must change nothing. The whole record is
// compared with a copy, so a field rewritten to a rounded or default value would show.
void FontFacesTest::FacesOpenFromTheirModelsAndOkKeepsWhatTheyShow() {
    CRecordingUI ui;
    {
        LOGFONT target = Font("DejaVu Sans", -16, 700);
        const LOGFONT before = target;
        CFontDialog model(target);
        auto face = Open<CFontFace>(model, ui);
        QVERIFY(face);
        face->grab().save(ScreenshotPath(QStringLiteral("font-chooser")));
        QCOMPARE(face->windowTitle(), QStringLiteral("Выбор Шрифта"));
        QCOMPARE(face->FaceList()->currentText(), QStringLiteral("DejaVu Sans"));
        // At 96 pixels per inch 16 pixels are 16 * 72 / 96 = 12 points, and weight 700 selects the
        // bold style.
        QCOMPARE(face->SizeEdit()->text(), QStringLiteral("12"));
        QCOMPARE(face->StyleList()->currentItem()->text(), QStringLiteral("Жирный"));
        QVERIFY(!face->Underline()->isChecked());
        QTest::keyClick(face->FaceList(), Qt::Key_Return);
        QCOMPARE(face->result(), int(QDialog::Accepted));
        QVERIFY(target == before);
    }
    {
        CSymbolDialog model;
        // No font is set on this model, so the Webdings expected below is its default. Code 0x6C
        // is 108, and 108 - 33 = 75 puts it in row 4, column 11 of the grid.
        model.InitialCode = 0x6C;
        auto face = Open<CSymbolFace>(model, ui);
        QVERIFY(face);
        face->grab().save(ScreenshotPath(QStringLiteral("symbol-picker")));
        QCOMPARE(face->windowTitle(), QStringLiteral("Выбор символа"));
        QCOMPARE(face->Grid()->FontName(), QStringLiteral("Webdings"));
        QTest::keyClick(face.get(), Qt::Key_Return);
        QCOMPARE(face->result(), int(QDialog::Accepted));
        QCOMPARE(model.Code(), 0x6C);
        QCOMPARE(model.FontName(), std::string("Webdings"));
    }
    QVERIFY(ui.Messages().empty());
}

void FontFacesTest::GridCellsFollowTheControlSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("320 by 280") << QSize(320, 280);
    QTest::newRow("uneven 517 by 389") << QSize(517, 389);
}

// The grid has 16 columns and 14 rows, 224 cells for the codes 33 to 256. A code's cell follows
// from code - 33: the quotient by 16 is the row, the remainder the column. So 256 gives 223 = 13 *
// 16 + 15, the last cell.
void FontFacesTest::GridCellsFollowTheControlSize() {
    QFETCH(QSize, size);
    CSymbolGrid grid(CQtText(), nullptr);
    grid.resize(size);
    // Cell sizes stay fractional. At 517 by 389 a cell is 32.3125 by about 27.79 pixels;
    // whole-pixel cells would leave a strip at the right and bottom that belongs to no cell.
    const double w = size.width() / 16.0;
    const double h = size.height() / 14.0;
    QCOMPARE(grid.CellRect(33), QRectF(0, 0, w, h));
    QCOMPARE(grid.CellRect(256), QRectF(15 * w, 13 * h, w, h));
    QCOMPARE(grid.CellRect(33 + 16 * 5 + 7), QRectF(7 * w, 5 * h, w, h));
    // Every cell's centre and its inner corners hit that cell.
    for (int code = 33; code <= 256; ++code) {
        const QRectF cell = grid.CellRect(code);
        QCOMPARE(grid.CodeAt(cell.center()), code);
        // The corners are taken 0.01 inside because neighbours share their edges: the bottom right
        // corner of a QRectF is already the top left corner of the next cell diagonally.
        QCOMPARE(grid.CodeAt(cell.topLeft() + QPointF(0.01, 0.01)), code);
        QCOMPARE(grid.CodeAt(cell.bottomRight() - QPointF(0.01, 0.01)), code);
    }
    QCOMPARE(grid.CodeAt(QPointF(0, 0)), 33);
    QCOMPARE(grid.CodeAt(QPointF(size.width() - 1, size.height() - 1)), 256);
    // Glyphs hang from the top centre of their cells, four fifths of a cell high.
    QCOMPARE(grid.GlyphOrigin(33), QPoint(int(w / 2), 0));
    // The sum is cut to whole pixels once, at the end. At width 517 that is int(16.16 + 96.94) =
    // 113, while cutting each part first would give 16 + 96 = 112 and let glyphs drift to the
    // left.
    QCOMPARE(grid.GlyphOrigin(33 + 16 + 3), QPoint(int(w / 2 + 3 * w), int(h)));
    // Integer arithmetic with rounding: int(h * 6) is the size in tenths of a point, 96 / 720
    // turns it into pixels, and 360 is half the divisor. For a height of 280, h is 20 and (120 *
    // 96 + 360) / 720 gives 16, four fifths of 20.
    QCOMPARE(grid.GlyphFont().pixelSize(), (int(h * 6) * 96 + 360) / 720);
}

// One click on a cell or on the "no icon" box both chooses and closes the dialog, with no OK to
// press. The starting code 65 is none of the expected results, so a click that did nothing could
// not pass.
void FontFacesTest::GridClickAndNoIconEndWithOk() {
    CRecordingUI ui;
    struct Case {
        const char* name;
        QPoint point;  // in cells, -1 for "Без значков"
        int code;
    };
    // The second case is row 2, column 5, counted from zero: 33 + 2 * 16 + 5 = 70. The last cell
    // is blank but can still be picked, and "no icon" is code 0.
    for (const Case& c : {Case{"top left", {0, 0}, 33}, Case{"row 2 column 5", {5, 2}, 33 + 32 + 5},
                          Case{"blank last cell", {15, 13}, 256}, Case{"no icon", {-1, -1}, 0}}) {
        CSymbolDialog model;
        model.InitialFont = "OpenSymbol";
        model.InitialCode = 65;
        auto face = Open<CSymbolFace>(model, ui);
        if (c.point.x() < 0) {
            auto* noIcon = qobject_cast<QCheckBox*>(face->Control(CSymbolDialog::IDC_NO_ICON));
            // Clicks near the left edge, since a check box reacts on its mark and text and not
            // over its full width.
            QTest::mouseClick(noIcon, Qt::LeftButton, {}, QPoint(5, noIcon->height() / 2));
        } else {
            const QRectF cell = face->Grid()->CellRect(33 + c.point.y() * 16 + c.point.x());
            QTest::mouseClick(face->Grid(), Qt::LeftButton, {}, cell.center().toPoint());
        }
        QVERIFY2(face->result() == QDialog::Accepted && !face->isVisible(), c.name);
        QCOMPARE(model.Code(), c.code);
        QCOMPARE(model.FontName(), std::string("OpenSymbol"));
    }
    QVERIFY(ui.Messages().empty());
}

// Enter confirms whichever control has the focus and returns the starting code: 0 for no icon, 90
// from the grid, and 20, which lies below the first cell.
void FontFacesTest::SymbolEnterKeepsTheSymbolAndEscapeCancels() {
    CRecordingUI ui;
    // A symbol no cell shows (a loaded file may hold one) is kept all the same.
    for (int initial : {0, 90, 20}) {
        CSymbolDialog model;
        model.InitialCode = initial;
        auto face = Open<CSymbolFace>(model, ui);
        for (QWidget* w :
             {face->Control(CSymbolDialog::IDC_NO_ICON), face->Control(CSymbolDialog::IDC_FONT_LIST),
              static_cast<QWidget*>(face->Grid())}) {
            // The same face is used for all three controls. Accepting hides it and leaves its
            // result at Accepted, so it is shown again and the result cleared; otherwise the next
            // check would pass on the old value.
            face->show();
            face->setResult(0);
            PressKey(w, Qt::Key_Return);
            QCOMPARE(face->result(), int(QDialog::Accepted));
            QCOMPARE(model.Code(), initial);
        }
    }
    QVERIFY(ui.Messages().empty());
    // Handed back as shown, such a symbol is no new choice either.
    CSymbolDialog loaded;
    loaded.InitialCode = 20;
    // Apply answers false when the controls bring no new choice, so a code outside the grid must
    // not be mistaken for a change or be moved into range.
    QVERIFY(!loaded.Apply(loaded.GetControls()));
    QCOMPARE(loaded.Code(), 20);

    CSymbolDialog model;
    model.InitialCode = 90;
    auto face = Open<CSymbolFace>(model, ui);
    QTest::keyClick(face->Grid(), Qt::Key_Right);
    QTest::keyClick(face->Grid(), Qt::Key_Escape);
    QCOMPARE(face->result(), int(QDialog::Rejected));
    QCOMPARE(model.Code(), 90);
    QCOMPARE(model.FontName(), std::string("Webdings"));
}

void FontFacesTest::SymbolKeyboardPicksTheCursorCell() {
    CRecordingUI ui;
    CSymbolDialog model;
    model.InitialCode = 50;
    auto face = Open<CSymbolFace>(model, ui);
    QCOMPARE(face->Grid()->Cursor(), 0);
    // The first arrow shows the cursor on the current symbol, the next ones move it.
    PressKey(face->Grid(), Qt::Key_Down);
    QCOMPARE(face->Grid()->Cursor(), 50);
    QTest::keyClick(face->Grid(), Qt::Key_Down);
    QTest::keyClick(face->Grid(), Qt::Key_Right);
    QTest::keyClick(face->Grid(), Qt::Key_Up);
    QTest::keyClick(face->Grid(), Qt::Key_Up);
    QTest::keyClick(face->Grid(), Qt::Key_Up);  // off the top: stays
    QCOMPARE(face->Grid()->Cursor(), 35);
    QTest::keyClick(face->Grid(), Qt::Key_End);
    QCOMPARE(face->Grid()->Cursor(), 48);
    face->grab().save(ScreenshotPath(QStringLiteral("symbol-picker-cursor")));
    QTest::keyClick(face->Grid(), Qt::Key_Return);
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QCOMPARE(model.Code(), 48);

    CSymbolDialog spaced;
    auto second = Open<CSymbolFace>(spaced, ui);
    // Space confirms just as Enter does. With no starting code set and no arrow pressed, the first
    // cell's code comes back.
    PressKey(second->Grid(), Qt::Key_Space);
    QCOMPARE(spaced.Code(), 33);
}

void FontFacesTest::SymbolFontListFollowsTheInitialFont() {
    const QString installed = InstalledSymbolFont();
    if (installed.isEmpty()) QSKIP("no symbol font installed");
    CRecordingUI ui;
    CSymbolDialog model;
    // The name is given in lower case to show that the list finds the font regardless of case and
    // then displays its own spelling.
    model.InitialFont = CQtText().FromQt(installed.toLower());
    auto face = Open<CSymbolFace>(model, ui);
    QCOMPARE(face->FontList()->currentText(), installed);
    QVERIFY(face->NoFontsNote()->isHidden());
    // A symbol font draws each byte as its own picture; control codes and 256 stay blank.
    QCOMPARE(face->Grid()->GlyphText(0xC0), QString(QChar(0xC0)));
    QCOMPARE(face->Grid()->GlyphText(127), QString());
    QCOMPARE(face->Grid()->GlyphText(256), QString());
    face->grab().save(ScreenshotPath(QStringLiteral("symbol-picker-installed")));

    // A font not in the list selects nothing; the grid keeps the name and OK returns it.
    CSymbolDialog other;
    other.InitialFont = "Zapf Nowhere";
    auto missing = Open<CSymbolFace>(other, ui);
    QCOMPARE(missing->FontList()->currentIndex(), -1);
    QCOMPARE(missing->Grid()->FontName(), QStringLiteral("Zapf Nowhere"));
    // Any other font shows the byte as the project's code page has it, as the page will.
    QCOMPARE(missing->Grid()->GlyphText(0xC0), QStringLiteral("А"));
    QCOMPARE(missing->Grid()->GlyphText(0x98), QString());
    // Choosing from the list hands the font to the grid.
    missing->FontList()->setCurrentIndex(0);
    // QComboBox emits activated only when a user chooses; setCurrentIndex does not. The signal is
    // therefore sent by hand, or the grid would keep the old font.
    emit missing->FontList()->activated(0);
    QCOMPARE(missing->Grid()->FontName(), installed);
    QTest::mouseClick(missing->Grid(), Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(other.FontName(), CQtText().FromQt(installed));
    QCOMPARE(other.Code(), 33);

    // A whole name wins over one it begins; else the search starts at the second entry.
    const QStringList entries{"Wingdings 2", "Wingdings", "Wingdings 3"};
    // The full match at index 1 wins although "Wingdings 2" at index 0 also begins with the name.
    // "Wing" matches all three and gives 1 because the search starts there; "S" finds nothing at
    // index 1 and wraps round to 0. An empty name or an empty list gives -1.
    QCOMPARE(CSymbolFace::FindEntry(entries, QStringLiteral("wingdings")), 1);
    QCOMPARE(CSymbolFace::FindEntry(entries, QStringLiteral("Wing")), 1);
    QCOMPARE(CSymbolFace::FindEntry({"Symbol", "Webdings"}, QStringLiteral("S")), 0);
    QCOMPARE(CSymbolFace::FindEntry(entries, QString()), -1);
    QCOMPARE(CSymbolFace::FindEntry({}, QStringLiteral("Webdings")), -1);
}

void FontFacesTest::SymbolSaysWhenNoSymbolFontIsInstalled() {
    CRecordingUI ui;
    CSymbolDialog model;
    auto face = Open<CSymbolFace>(model, ui);
    // Empties the family list by hand, so the test does not depend on which fonts the machine has.
    face->SetFamilies({});
    QVERIFY(face->NoFontsNote()->isVisible());
    QVERIFY(!face->FontList()->isEnabled());
    face->grab().save(ScreenshotPath(QStringLiteral("symbol-picker-no-fonts")));
    // Picking still returns the font asked for and the cell.
    QTest::mouseClick(face->Grid(), Qt::LeftButton, {}, face->Grid()->CellRect(34).center().toPoint());
    QCOMPARE(model.FontName(), std::string("Webdings"));
    QCOMPARE(model.Code(), 34);

    // A font name the project's code page cannot hold is refused, and the picker stays.
    CRecordingUI refusing;
    CSymbolDialog kept;
    auto other = Open<CSymbolFace>(kept, refusing);
    other->SetFamilies({QStringLiteral("Знаки ✓")});
    emit other->FontList()->activated(0);
    QTest::mouseClick(other->Grid(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(other->isVisible());
    // Exactly one message for the choice and the click together, and the model keeps its previous
    // font name.
    QCOMPARE(refusing.Messages().size(), size_t(1));
    QCOMPARE(kept.FontName(), std::string("Webdings"));
}

// The sample must follow each control at once, before OK, while the record gets the values only on
// OK.
void FontFacesTest::FontUnderlineAndStyleAndFace() {
    CRecordingUI ui;
    LOGFONT target = Font("DejaVu Sans", -13);
    CFontDialog model(target);
    auto face = Open<CFontFace>(model, ui);
    QTest::mouseClick(face->Underline(), Qt::LeftButton, {}, QPoint(5, face->Underline()->height() / 2));
    QVERIFY(face->SampleFont().underline());
    QList<QListWidgetItem*> italic = face->StyleList()->findItems(QStringLiteral("Курсив"), Qt::MatchExactly);
    QCOMPARE(italic.size(), 1);
    face->StyleList()->setCurrentItem(italic.front());
    QVERIFY(face->SampleFont().italic());
    face->FaceList()->setCurrentIndex(face->FaceList()->findText(QStringLiteral("DejaVu Serif")));
    QCOMPARE(face->SampleFont().family(), QStringLiteral("DejaVu Serif"));
    QTest::mouseClick(face->OkButton(), Qt::LeftButton);
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QCOMPARE(target.lfUnderline, uint8_t(1));
    QCOMPARE(target.lfItalic, uint8_t(1));
    QCOMPARE(target.lfWeight, 400);
    QCOMPARE(QString(target.lfFaceName), QStringLiteral("DejaVu Serif"));
    // What the chooser does not edit stays as it was.
    QCOMPARE(target.lfHeight, -13);
    QCOMPARE(target.lfCharSet, uint8_t(204));
    QCOMPARE(target.lfQuality, uint8_t(5));

    // Unticking clears it; a face this machine lacks stays in the list and in the record.
    LOGFONT absent = Font("Verdana", 12, 0);
    absent.lfUnderline = 1;
    CFontDialog second(absent);
    auto other = Open<CFontFace>(second, ui);
    QCOMPARE(other->FaceList()->currentText(), QStringLiteral("Verdana"));
    QCOMPARE(other->StyleList()->currentItem()->text(), QStringLiteral("Обычный"));
    QVERIFY(other->Underline()->isChecked());
    QTest::keyClick(other->Underline(), Qt::Key_Space);
    QTest::keyClick(other->Underline(), Qt::Key_Return);
    QCOMPARE(other->result(), int(QDialog::Accepted));
    QCOMPARE(absent.lfUnderline, uint8_t(0));
    QCOMPARE(QString(absent.lfFaceName), QStringLiteral("Verdana"));
    QCOMPARE(absent.lfWeight, 0);
    QCOMPARE(absent.lfHeight, 12);
}

// Each row gives the height in the record, the points the size field should show, what is typed,
// and the height expected after OK. Points are pixels * 72 / 96 and pixels are points * 96 / 72,
// both rounded to the nearest whole number.
void FontFacesTest::FontSizeAndHeight_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");  // empty: the size is left alone
    QTest::addColumn<int>("written");
    QTest::newRow("9 pt kept") << -12 << "9"
                               << "" << -12;
    // A positive height shows the same number of points as its negative, but keeps its sign if the
    // size is left alone.
    QTest::newRow("cell height kept") << 12 << "9"
                                      << "" << 12;
    // 14 pixels are 10.5 points, shown as 11. Converting 11 back would give 15 pixels, so an
    // untouched size must leave the stored height as it is.
    QTest::newRow("14 px shows 11 pt and stays 14") << -14 << "11"
                                                    << "" << -14;
    QTest::newRow("12 pt typed") << -12 << "9"
                                 << "12" << -16;
    // 10 * 96 / 72 is 13.33, rounded to 13. A typed size is always written as a negative height,
    // the character height.
    QTest::newRow("10 pt typed") << -12 << "9"
                                 << "10" << -13;
    QTest::newRow("smallest") << -12 << "9"
                              << "1" << -1;
    QTest::newRow("largest") << -12 << "9"
                             << "1638" << -2184;
    // Here the empty field is accepted because nobody changed it; a field emptied after showing a
    // size is refused, as FontRefusedSizeKeepsTheDialogOpen checks.
    QTest::newRow("no height shows nothing") << 0 << ""
                                             << "" << 0;
    // INT32_MIN cannot be negated in 32 bits, so the conversion needs wider arithmetic: 2147483648
    // * 72 / 96 = 1610612736. That is far above the 1638 that may be typed, yet it is shown and a
    // new size can replace it.
    QTest::newRow("lowest height") << int(INT32_MIN) << "1610612736"
                                   << "72" << -96;
}

void FontFacesTest::FontSizeAndHeight() {
    QFETCH(int, height);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(int, written);
    CRecordingUI ui;
    LOGFONT target = Font("DejaVu Sans", height);
    CFontDialog model(target);
    auto face = Open<CFontFace>(model, ui);
    QCOMPARE(face->SizeEdit()->text(), shown);
    if (!typed.isEmpty()) {
        // Cleared first, since typed keys add to the text already in the field.
        face->SizeEdit()->clear();
        QTest::keyClicks(face->SizeEdit(), typed);
        QCOMPARE(face->SampleFont().pixelSize(), -written);
    }
    QTest::keyClick(face->SizeEdit(), Qt::Key_Return);
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QCOMPARE(target.lfHeight, written);
    QVERIFY(ui.Messages().empty());
}

// A refused OK has to leave the dialog open, say why once, move the focus to the control at fault
// and leave the record alone.
void FontFacesTest::FontRefusedSizeKeepsTheDialogOpen() {
    CRecordingUI ui;
    LOGFONT target = Font("DejaVu Sans", -16);
    const LOGFONT before = target;
    CFontDialog model(target);
    auto face = Open<CFontFace>(model, ui);
    // The field takes digits only.
    QTest::keyClicks(face->SizeEdit(), QStringLiteral("-x5"));
    QCOMPARE(face->SizeEdit()->text(), QStringLiteral("125"));
    // The values just outside 1 to 1638, and an empty field. They are set with setText, which does
    // not pass through the field's validator.
    for (const char* typed : {"0", "1639", ""}) {
        face->SizeEdit()->setText(QString::fromLatin1(typed));
        // Moves the focus away, so that finding it on the size field afterwards shows that the
        // refusal put it there.
        face->FaceList()->setFocus();
        ui.Clear();
        QTest::mouseClick(face->OkButton(), Qt::LeftButton);
        QVERIFY2(face->isVisible() && face->result() != QDialog::Accepted, typed);
        QCOMPARE(ui.Messages().size(), size_t(1));
        QCOMPARE(ui.Messages()[0].text, std::string("Пожалуйста, введите целое число между 1 и 1638."));
        QVERIFY(face->focusWidget() == face->SizeEdit());
        QVERIFY(target == before);
    }
    // Up and down walk the offered sizes.
    face->SizeEdit()->setText(QStringLiteral("10"));
    QTest::keyClick(face->SizeEdit(), Qt::Key_Down);
    QCOMPARE(face->SizeEdit()->text(), QStringLiteral("11"));
    QCOMPARE(face->SizeList()->currentItem()->text(), QStringLiteral("11"));
    QTest::keyClick(face->SizeEdit(), Qt::Key_Return);
    // 11 points are 14.67 pixels, rounded to 15.
    QCOMPARE(target.lfHeight, -15);

    // A record without a face cannot be confirmed until one is chosen.
    LOGFONT empty = Font("", -12);
    CFontDialog noFace(empty);
    auto second = Open<CFontFace>(noFace, ui);
    QCOMPARE(second->FaceList()->currentIndex(), -1);
    ui.Clear();
    QTest::keyClick(second->SizeEdit(), Qt::Key_Return);
    QVERIFY(second->isVisible());
    QCOMPARE(ui.Messages().size(), size_t(1));
    QCOMPARE(ui.Messages()[0].text, std::string(CFontDialog::kNoFontMessage));
    QVERIFY(second->focusWidget() == second->FaceList());
}

// Changes every control and then cancels, once with Escape and once with the button. The record
// must equal its copy both times, so edits cannot be written to it before OK.
void FontFacesTest::FontCancelLeavesTheRecordAlone() {
    CRecordingUI ui;
    LOGFONT target = Font("DejaVu Sans", -16, 700);
    const LOGFONT before = target;
    CFontDialog model(target);
    auto face = Open<CFontFace>(model, ui);
    face->FaceList()->setCurrentIndex(face->FaceList()->findText(QStringLiteral("DejaVu Serif")));
    face->StyleList()->setCurrentRow(0);
    face->SizeEdit()->setText(QStringLiteral("30"));
    face->Underline()->setChecked(true);
    QTest::keyClick(face->SizeEdit(), Qt::Key_Escape);
    QCOMPARE(face->result(), int(QDialog::Rejected));
    QVERIFY(target == before);

    auto again = Open<CFontFace>(model, ui);
    again->Underline()->setChecked(true);
    QTest::mouseClick(qobject_cast<QPushButton*>(again->Control(2)), Qt::LeftButton);
    QCOMPARE(again->result(), int(QDialog::Rejected));
    QVERIFY(target == before);
}

// The test class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after
// it; without that its meta-object would be missing at link time.
QTEST_MAIN(FontFacesTest)
#include "FontFacesTest.moc"
