/*
 * Drives the option dialogs the way a user does: a dialog model is filled with values, the factory
 * builds a widget face over it, and the tests type, click or press keys there and then read the
 * model back. A shared table of filled models feeds the round-trip and cancel tests, and other
 * tests fill their own. A recording user interface takes the place of message boxes, colour picker
 * and clipboard, so a refusal is read as a recorded message. Some tests start from the document's
 * command instead and open the face inside the scripted answer. The face works on a reference to
 * its model, so the model is declared first and outlives it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "dialogs/CColorSwatch.h"
#include "dialogs/CDialogFactory.h"
#include "dialogs/CImageDecorationFace.h"
#include "dialogs/CQtText.h"
#include "dialogs/CTemplateDialog.h"
#include "document/dialogs/CBorderDialog.h"
#include "document/dialogs/CDialogExchange.h"
#include "document/dialogs/CExportOptionsDialog.h"
#include "document/dialogs/CFixedOptionsDialog.h"
#include "document/dialogs/CHtmlCodeDialog.h"
#include "document/dialogs/CIconsDialog.h"
#include "document/dialogs/CImageDecorationDialog.h"
#include "document/dialogs/CLanguageDialog.h"
#include "document/dialogs/CMenuColorsDialog.h"
#include "document/dialogs/CMenuIdDialog.h"
#include "document/dialogs/CModernExportDialog.h"
#include "document/dialogs/CStandardOptionsDialog.h"
#include "res/resource.h"
#include "support/CEnglishEdition.h"
#include "support/CRecordingUI.h"
#include "support/CStyleTestDoc.h"

namespace {

using ModelMaker = std::function<std::unique_ptr<CDialogModel>(IUserInterface&)>;

// One row of the shared table. The name labels the test row and the screenshot, and make builds a
// fresh model at every call, so changes made in one test don't reach the next.
struct FaceCase {
    const char* name;
    ModelMaker make;
    // Compared with the window title character by character, so a trailing space, as in the HTML
    // code dialog, belongs to it. For the English run it is the key that EnglishOf translates.
    QString caption;
};

// Turns a filler for one model type into a maker that returns the base type, so different dialogs
// fit in one table. M must be default constructible and the user interface is ignored; a model
// that takes the interface in its constructor needs a maker of its own.
template <typename M>
ModelMaker Make(std::function<void(M&)> fill) {
    return [fill](IUserInterface&) {
        auto m = std::make_unique<M>();
        fill(*m);
        return std::unique_ptr<CDialogModel>(std::move(m));
    };
}

// All values here are acceptable, for instance a delay of 1.5 between 0.1 and 10 and offsets of -4
// and 2 between -1000 and 1000. The refusal tests rely on that: the field they spoil is then the
// one wrong field.
void FillFixed(CFixedOptionsDialog& m) {
    m.m_nPositionX = 10;
    m.m_nPositionY = 120;
    m.m_nTopItemHeight = 22;
    m.m_nMenuWidth = 640;
    m.m_nSubmenuWidth = 150;
    m.m_nSubmenuItemHeight = 20;
    m.m_bAutoHide = 1;
    m.m_dAutoHideDelay = 1.5;
    m.m_nSubmenuOffsetX = -4;
    m.m_nSubmenuOffsetY = 2;
    m.m_nSubmenuShift = 30;
}

// Acceptable values again, with a height of 24 between 1 and 300. The negative offset checks that
// a sign survives the trip through the edit field.
void FillStandard(CStandardOptionsDialog& m) {
    m.m_nSubmenuOffsetY = -3;
    m.m_nTopItemWidth = 100;
    m.m_nSubmenuWidth = 160;
    m.m_nSubmenuItemHeight = 21;
    m.m_nTopItemHeight = 24;
    m.m_nSubmenuShift = 50;
}

// Built at the first call and kept for the whole run, so references to its rows stay valid, and a
// row's index means the same in the data function and in the test.
const std::vector<FaceCase>& Cases() {
    static const std::vector<FaceCase> cases = {
        {"fixed-options", Make<CFixedOptionsDialog>(FillFixed), "Свойства фиксированного меню"},
        {"standard-options", Make<CStandardOptionsDialog>(FillStandard), "Параметры Стандартного меню"},
        {"image-decoration", Make<CImageDecorationDialog>([](auto& m) {
             // These are the last entries of their lists, counted from 0: 13 of 14 top sets, 2 of
             // 3 arrow modes and 12 of 13 submenu sets. A list one entry short would fail to show
             // them.
             m.m_nTopImage = 13;
             m.m_nArrowMode = 2;
             m.m_nSubmenuImage = 12;
             m.m_bUnicodeArrows = 1;
         }),
         "Оформление изображением"},
        {"language", Make<CLanguageDialog>([](auto& m) {
             m.m_nCharset = 3;
             m.m_nDocType = 1;
         }),
         "Язык Меню"},
        {"export-options", Make<CExportOptionsDialog>([](auto& m) {
             m.UrlPrefix = "http://example.org/";
             m.ImagePrefix = "/pics/";
             m.ExportForWeb = 1;
         }),
         "Параметры экспортирования"},
        {"export-options-preview", Make<CExportOptionsDialog>([](auto& m) { m.UrlPrefix = "kept"; }),
         "Параметры экспортирования"},
        {"menu-colors", Make<CMenuColorsDialog>([](auto& m) {
             // Colours are COLORREF values with red in the lowest byte: 0x00000080 is a dark red
             // and 0x00FF0000 is blue.
             m.m_clrMenuColor = 0x00C0C0C0;
             m.m_clrBorderColor = 0x00000080;
             m.m_clrFontColor = 0x00FFFFFF;
             m.m_clrFontHighlight = 0x0000FFFF;
             m.m_clrSpaceColor = 0x00808000;
             m.m_bEditColors = 1;
             m.m_bEditFont = 1;
             m.m_clrSubmenuColor = 0x00F0E0D0;
             m.m_clrSubmenuBorderColor = 0x00102030;
             m.m_clrSubmenuFontColor = 0x00000000;
             m.m_clrSubmenuFontHighlight = 0xFF000000;  // no colour
             m.m_clrSubmenuHighlight = 0x0000FF00;
             m.m_clrItemBorderColor = 0x00FF0000;
         }),
         "Цвета меню"},
        {"icons", Make<CIconsDialog>([](auto& m) {
             m.m_nColumnWidth = 18;
             m.m_nIconMode = 2;
             m.m_clrBackColor = 0x00E0E0E0;
             m.m_clrIconColor = 0x00202080;
         }),
         "Значки"},
        {"modern-export", Make<CModernExportDialog>([](auto& m) {
             m.CompactBelow = 600;
             m.Label = "Site";
         }),
         "Экспорт современного меню"},
        {"menu-id", Make<CMenuIdDialog>([](auto& m) { m.m_strMenuId = "nav2"; }), "ID (номер) Меню"},
        {"menu-id-empty", Make<CMenuIdDialog>([](auto&) {}), "ID (номер) Меню"},
        {"borders", Make<CBorderDialog>([](auto& m) {
             m.m_clrFirst = 0x00336699;
             // The width list has 17 entries, so 16 and 0 reach for its two ends.
             m.m_nFirstWidth = 16;
             m.m_clrSecond = 0x00996633;
             m.m_nSecondWidth = 0;
         }),
         "Рамка/Окантовка Меню"},
        {"html-code",
         [](IUserInterface& ui) {
             // CHtmlCodeDialog takes the user interface in its constructor, so Make can't build it
             // and the row has its own maker.
             auto m = std::make_unique<CHtmlCodeDialog>(ui);
             m->ScriptPath = "/home/anna/site/menu.js";
             m->ScriptName = "menu.js";
             m->Fallback = "<NOSCRIPT><A HREF=\"index.html\">Home</A></NOSCRIPT>\r\n";
             return std::unique_ptr<CDialogModel>(std::move(m));
         },
         "HTML код меню "},
    };
    return cases;
}

// Creates the directory at each call, since saving a picture doesn't create it and mkpath succeeds
// when it is already there. The name "icons-en" gives options-icons-en.png.
QString ShotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(QV_SCREENSHOT_DIR));
    return QStringLiteral(QV_SCREENSHOT_DIR) + QStringLiteral("/options-") + name + QStringLiteral(".png");
}

// Builds the face as the program does and shows it without a modal loop, so the test keeps
// control. Returns null when the factory's dialog is no CTemplateDialog; the dialog is then
// destroyed on return. The model and the user interface must outlive the result.
std::unique_ptr<CTemplateDialog> OpenFace(CDialogModel& model, IUserInterface& ui) {
    std::unique_ptr<QDialog> dialog = CDialogFactory::Designer().Create(model, ui, nullptr);
    auto* face = qobject_cast<CTemplateDialog*>(dialog.get());
    if (!face) return nullptr;
    // Ownership is let go after the cast has succeeded and passes straight to a pointer of the
    // derived type; both pointers owning it would delete the dialog twice.
    dialog.release();
    std::unique_ptr<CTemplateDialog> owned(face);
    owned->show();
    return owned;
}

// Null when the control is missing or is no line edit. Callers that use the result unchecked rely
// on the id being an edit of that template.
QLineEdit* Edit(CTemplateDialog& face, int id) {
    return qobject_cast<QLineEdit*>(face.Control(id));
}

std::string Text(const CControlValues& values, int id) {
    auto it = values.find(std::to_string(id));
    return it == values.end() ? std::string("<none>") : std::get<std::string>(it->second);
}

// Controls cut by the dialog's edge or by each other, and texts cut by their control.
QStringList LayoutFaults(QWidget& dialog) {
    QStringList faults;
    std::vector<QWidget*> controls;
    // Direct children alone are taken because their geometry is in the dialog's own coordinates
    // and so compares with its rect. Hidden ones are skipped, so the dialog must be shown before
    // it is checked.
    for (QWidget* w : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        const QString name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ');
        if (!dialog.rect().contains(w->geometry())) faults << name + QStringLiteral("outside the dialog");
        // Stays 0 for widgets whose text isn't measured, such as wrapping labels and edits, and 0
        // never exceeds a width. A label needing 120 pixels in 100 is reported as "text cut: 100
        // of 120".
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
            needed = label->fontMetrics().horizontalAdvance(label->text());
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QComboBox*>(w))
            needed = w->sizeHint().width();
        if (needed > w->width())
            faults << name + QStringLiteral("text cut: %1 of %2").arg(w->width()).arg(needed);
        // Widgets that take no focus, such as plain labels, are left out of the overlap check,
        // because they may lie around or behind the controls they belong to.
        if (w->focusPolicy() != Qt::NoFocus) controls.push_back(w);
    }
    // Starting the inner loop at i + 1 compares a pair once and no control with itself. Neighbours
    // that merely touch don't intersect.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                faults << QStringLiteral("%1 overlaps %2")
                              .arg(QString::fromLatin1(controls[i]->metaObject()->className()),
                                   QString::fromLatin1(controls[j]->metaObject()->className()));
    return faults;
}

// What a person sees in the text box: its line ends as the platform writes them.
std::string CodeShown(CTemplateDialog& face) {
    // Goes through the face's exchange values, which carry CR LF, whereas toPlainText gives a bare
    // line feed. Tests that compare with the model's own strings need this form.
    return Text(face.Shown(), CHtmlCodeDialog::IDC_CODE);
}

}  // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row; the other slots run once.
class OptionFacesTest : public QObject {
    Q_OBJECT

private slots:
    void opensShowsAndRoundTrips_data();
    void opensShowsAndRoundTrips();
    void refusedValueKeepsTheDialogOpen_data();
    void refusedValueKeepsTheDialogOpen();
    void acceptedBounds_data();
    void acceptedBounds();
    void firstWrongFieldIsReported();
    void keyboardOnlyRefusalAndRetry();
    void digitsOnlyEditsTakeDigitsOnly();
    void cancelKeepsTheModel();
    void decorationListsAreNotSorted();
    void decorationStripsShowTheChosenSets();
    void exportOptionsRadioEffects();
    void htmlCodeFollowsTheBoxesAndCopies();
    void menuColorFlagsLeaveEverySwatchUsable();
    void bordersOfAFixedMenuShowTheCellPairFirst();
    void optionsCommandCancelledThroughTheFace();
};

// A row holds the index into Cases and the language, not the model, which the test makes itself.
// Index 0 gives the rows "fixed-options" and "fixed-options/en".
void OptionFacesTest::opensShowsAndRoundTrips_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("english");
    // In English too: its texts are longer, and must fit as well.
    for (bool english : {false, true})
        for (size_t i = 0; i < Cases().size(); ++i)
            QTest::newRow(qPrintable(QString::fromLatin1(Cases()[i].name) + (english ? "/en" : "")))
                << static_cast<int>(i) << english;
}

// Every face opens from its model with its caption, shows the model's values, closes
// with OK on them without a word, and gives the model back what it had.
void OptionFacesTest::opensShowsAndRoundTrips() {
    QFETCH(int, index);
    QFETCH(bool, english);
    // Comes before the model and the face, so the language is settled when their texts are made,
    // and stays alive until the test ends.
    const CEnglishEdition edition(english);
    const FaceCase& c = Cases()[static_cast<size_t>(index)];
    CRecordingUI ui;
    std::unique_ptr<CDialogModel> model = c.make(ui);
    // Taken before the face exists; both the values shown and those handed back are measured
    // against it.
    const CControlValues before = model->GetControls();
    auto face = OpenFace(*model, ui);
    QVERIFY(face);
    QCOMPARE(face->windowTitle(), english ? EnglishOf(c.caption) : c.caption);
    QVERIFY(face->font() == CTemplateDialog::TemplateFont());
    QCOMPARE(face->OkButton()->text(), QStringLiteral("OK"));
    // Saved before the layout is checked, because a failed check leaves the function at once and
    // the picture helps to see what was cut.
    QVERIFY(face->grab().save(ShotPath(QString::fromLatin1(c.name) + (english ? "-en" : ""))));
    const QStringList faults = LayoutFaults(*face);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // Goes by the model's keys, so controls that the face shows beyond them don't matter. The
    // count comes first because at() throws on a missing key.
    for (const auto& [key, value] : before) {
        if (key == CDialogExchange::Key(CHtmlCodeDialog::IDC_CODE)) continue;  // shown with the box's line ends
        const auto shown = face->Shown();
        QVERIFY2(shown.count(key), key.c_str());
        QVERIFY2(shown.at(key) == value, key.c_str());
    }
    face->accept();
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QVERIFY(ui.Messages().empty());
    // The whole set is compared here, the code text included, although its shown form was passed
    // over above.
    QVERIFY(model->GetControls() == before);
}

// Each row spoils one field and names the message expected. Two kinds of refusal are told apart:
// text that is no number at all, and a number outside the bounds, so "left" and "-1001" in the
// same field get different messages.
void OptionFacesTest::refusedValueKeepsTheDialogOpen_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString uintMsg = QStringLiteral("Пожалуйста, введите положительное целое число.");
    const QString intMsg = QStringLiteral("Пожалуйста, введите целое число.");
    const QString offsetMsg = QStringLiteral("Пожалуйста, введите целое число между -1000 и 1000.");
    const QString timeoutMsg = QStringLiteral("Пожалуйста, введите номер между 0.1 и 10.");
    const QString heightMsg = QStringLiteral("Пожалуйста, введите целое число между 1 и 300.");
    QTest::newRow("fixed x empty") << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT1) << QStringLiteral("")
                                   << uintMsg;
    QTest::newRow("fixed y pasted text")
        << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT2) << QStringLiteral("12px") << uintMsg;
    QTest::newRow("fixed height negative")
        << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT3) << QStringLiteral("-1") << uintMsg;
    // This is 2 to the power 32, one more than an unsigned 32-bit number holds. A conversion that
    // wrapped would read it as 0 and let it pass.
    QTest::newRow("fixed width beyond 32 bits")
        << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT4) << QStringLiteral("4294967296") << uintMsg;
    QTest::newRow("fixed submenu width")
        << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT5) << QStringLiteral("abc") << uintMsg;
    QTest::newRow("fixed submenu height")
        << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT6) << QStringLiteral("1.5") << uintMsg;
    // Just under the lower bound of 0.1; the next row passes the upper bound of 10 in the same
    // way.
    QTest::newRow("fixed timeout 0.05")
        << int(IDD_FIXED_OPTIONS) << int(IDC_FIXED_TIMEOUT) << QStringLiteral("0.05") << timeoutMsg;
    QTest::newRow("fixed timeout 10.5")
        << int(IDD_FIXED_OPTIONS) << int(IDC_FIXED_TIMEOUT) << QStringLiteral("10.5") << timeoutMsg;
    // A decimal comma isn't read as a point, nor is the text cut to 1: the answer is the message
    // for no number, not the one with the bounds.
    QTest::newRow("fixed timeout text")
        << int(IDD_FIXED_OPTIONS) << int(IDC_FIXED_TIMEOUT) << QStringLiteral("1,5")
        << QStringLiteral("Пожалуйста, введите номер.");
    // One step outside the bound of -1000; the next row does the same at 1000. acceptedBounds
    // holds the values on the inner side.
    QTest::newRow("fixed dx -1001") << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT7) << QStringLiteral("-1001")
                                    << offsetMsg;
    QTest::newRow("fixed dy 1001") << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT8) << QStringLiteral("1001")
                                   << offsetMsg;
    QTest::newRow("fixed dx text") << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT7) << QStringLiteral("left")
                                   << intMsg;
    // The empty shift gets the plain integer message, although the field takes digits alone from
    // the keyboard, unlike the empty x above.
    QTest::newRow("fixed shift empty")
        << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT9) << QStringLiteral("") << intMsg;
    // The standard menu's height has bounds of its own, 1 to 300, so 0 and 301 are its nearest
    // refused values.
    QTest::newRow("standard height 0")
        << int(IDD_STANDARD_OPTIONS) << int(IDC_EDIT3) << QStringLiteral("0") << heightMsg;
    QTest::newRow("standard height 301")
        << int(IDD_STANDARD_OPTIONS) << int(IDC_EDIT3) << QStringLiteral("301") << heightMsg;
    QTest::newRow("standard offset text")
        << int(IDD_STANDARD_OPTIONS) << int(IDC_EDIT8) << QStringLiteral("y") << intMsg;
    QTest::newRow("standard width empty")
        << int(IDD_STANDARD_OPTIONS) << int(IDC_EDIT4) << QStringLiteral("") << intMsg;
    // The space inside must not end the number early: the text is read neither as 2 nor as 20.
    QTest::newRow("standard sub height")
        << int(IDD_STANDARD_OPTIONS) << int(IDC_EDIT9) << QStringLiteral("2 0") << intMsg;
    QTest::newRow("icons column width")
        << int(IDD_ICONS) << int(IDC_ICONS_COLUMN_WIDTH) << QStringLiteral("") << intMsg;
}

// A refused value: the message with its bounds through the user interface, the dialog
// still open with the focus on the field, the model untouched; a corrected value then
// closes it.
void OptionFacesTest::refusedValueKeepsTheDialogOpen() {
    QFETCH(int, templateId);
    QFETCH(int, control);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CRecordingUI ui;
    std::unique_ptr<CDialogModel> model;
    // Must cover the templates the data rows name: an id that is neither of the first two gets a
    // default CIconsDialog, whose initial column width has to be acceptable for the retry at the
    // end.
    if (templateId == IDD_FIXED_OPTIONS)
        model = Make<CFixedOptionsDialog>(FillFixed)(ui);
    else if (templateId == IDD_STANDARD_OPTIONS)
        model = Make<CStandardOptionsDialog>(FillStandard)(ui);
    else
        model = std::make_unique<CIconsDialog>();
    const CControlValues before = model->GetControls();
    auto face = OpenFace(*model, ui);
    QVERIFY(face);
    QLineEdit* edit = Edit(*face, control);
    QVERIFY(edit);
    // Kept as the correction for later, since it came from a model whose values are accepted.
    const QString original = edit->text();
    // As a paste or a drop would bring it, past what the keyboard can type.
    edit->setText(typed);

    // OK is taken directly, without a button. A refused accept must return with the dialog visible
    // and its result not Accepted.
    face->accept();
    QVERIFY(face->isVisible());
    QVERIFY(face->result() != QDialog::Accepted);
    QCOMPARE(ui.Messages().size(), size_t(1));
    QCOMPARE(QString::fromStdString(ui.Messages()[0].text), message);
    QVERIFY(ui.Messages()[0].type & MB_ICONEXCLAMATION);
    // Asks the face, not the application, for its focus widget, so the check holds even when the
    // window isn't the active one.
    QCOMPARE(face->focusWidget(), static_cast<QWidget*>(edit));
    QVERIFY(model->GetControls() == before);
    // One picture of a refusal is enough. The time-out rows share the file name, so the last of
    // them to run remains.
    if (templateId == IDD_FIXED_OPTIONS && control == IDC_FIXED_TIMEOUT)
        QVERIFY(face->grab().save(ShotPath(QStringLiteral("fixed-options-refused"))));

    edit->setText(original);
    face->accept();
    QCOMPARE(face->result(), int(QDialog::Accepted));
    // Still one message: the corrected value closed the dialog without another.
    QCOMPARE(ui.Messages().size(), size_t(1));
}

// The inner neighbours of the refused values: 300 beside 301, 1 beside 0, 0.1 beside 0.05, -1000
// beside -1001. The row with -7 is no bound but shows that this offset takes a sign.
void OptionFacesTest::acceptedBounds_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("fixed timeout 10")
        << int(IDD_FIXED_OPTIONS) << int(IDC_FIXED_TIMEOUT) << QStringLiteral("10");
    QTest::newRow("fixed timeout 0.1")
        << int(IDD_FIXED_OPTIONS) << int(IDC_FIXED_TIMEOUT) << QStringLiteral("0.1");
    QTest::newRow("fixed dx -1000") << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT7) << QStringLiteral("-1000");
    QTest::newRow("fixed dy 1000") << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT8) << QStringLiteral("1000");
    QTest::newRow("fixed x 0") << int(IDD_FIXED_OPTIONS) << int(IDC_EDIT1) << QStringLiteral("0");
    QTest::newRow("standard height 300")
        << int(IDD_STANDARD_OPTIONS) << int(IDC_EDIT3) << QStringLiteral("300");
    QTest::newRow("standard height 1") << int(IDD_STANDARD_OPTIONS) << int(IDC_EDIT3) << QStringLiteral("1");
    QTest::newRow("standard offset -7")
        << int(IDD_STANDARD_OPTIONS) << int(IDC_EDIT8) << QStringLiteral("-7");
}

// The bounds themselves are taken, and what is stored shows again the same way.
void OptionFacesTest::acceptedBounds() {
    QFETCH(int, templateId);
    QFETCH(int, control);
    QFETCH(QString, typed);
    CRecordingUI ui;
    // The rows use two templates, so any id other than the fixed one means the standred dialog
    // here.
    std::unique_ptr<CDialogModel> model = templateId == IDD_FIXED_OPTIONS
                                              ? Make<CFixedOptionsDialog>(FillFixed)(ui)
                                              : Make<CStandardOptionsDialog>(FillStandard)(ui);
    auto face = OpenFace(*model, ui);
    QVERIFY(face);
    Edit(*face, control)->setText(typed);
    face->accept();
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QVERIFY(ui.Messages().empty());
    // Compared as text, so the stored number must be written back as briefly as it was typed: 0.1
    // must not return as 0.100000.
    QCOMPARE(QString::fromStdString(Text(model->GetControls(), control)), typed);
}

// Exchange order decides which of several wrong fields is reported; a whole time-out
// is shown without a fraction.
void OptionFacesTest::firstWrongFieldIsReported() {
    CRecordingUI ui;
    CFixedOptionsDialog model;
    FillFixed(model);
    model.m_dAutoHideDelay = 1.0;
    auto face = OpenFace(model, ui);
    QCOMPARE(Edit(*face, IDC_FIXED_TIMEOUT)->text(), QStringLiteral("1"));
    // Three fields are made wrong at once, set in the opposite order to the one in which they are
    // reported, so the order of typing can't explain the result.
    Edit(*face, IDC_EDIT8)->setText(QStringLiteral("5000"));
    Edit(*face, IDC_FIXED_TIMEOUT)->setText(QStringLiteral("99"));
    Edit(*face, IDC_EDIT6)->setText(QString());
    face->accept();
    // One message for three wrong fields: the exchange stops at the first refusal, here the empty
    // submenu height.
    QCOMPARE(ui.Messages().size(), size_t(1));
    QCOMPARE(QString::fromStdString(ui.Messages()[0].text),
             QStringLiteral("Пожалуйста, введите положительное целое число."));
    QCOMPARE(face->focusWidget(), static_cast<QWidget*>(Edit(*face, IDC_EDIT6)));
    // With the first field corrected the next accept gets as far as the time-out of 99. Messages
    // pile up, so the newest is read from the back; the offset of 5000 is still wrong and still
    // unreported.
    Edit(*face, IDC_EDIT6)->setText(QStringLiteral("20"));
    face->accept();
    QCOMPARE(QString::fromStdString(ui.Messages().back().text),
             QStringLiteral("Пожалуйста, введите номер между 0.1 и 10."));
    QCOMPARE(face->focusWidget(), static_cast<QWidget*>(Edit(*face, IDC_FIXED_TIMEOUT)));
}

// Typing and Enter alone: Enter presses OK, a refusal leaves the field selected, so
// typing again replaces it and Enter closes the dialog.
void OptionFacesTest::keyboardOnlyRefusalAndRetry() {
    CRecordingUI ui;
    CStandardOptionsDialog model;
    FillStandard(model);
    auto face = OpenFace(model, ui);
    face->activateWindow();
    // The application has a focus widget only while one of its windows is active, and the check
    // after the refusal asks for it.
    QVERIFY(QTest::qWaitForWindowActive(face.get()));
    QLineEdit* height = Edit(*face, IDC_EDIT3);
    height->setFocus();
    // Without the selection the 0 would be added to the 24 in the field, and the resulting 240
    // lies within 1 to 300 and would be accepted.
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("0"));
    // Sent to the edit, not to the button: the dialog has to pass Enter on to OK.
    QTest::keyClick(height, Qt::Key_Return);
    QVERIFY(face->isVisible());
    QCOMPARE(ui.Messages().size(), size_t(1));
    QCOMPARE(QString::fromStdString(ui.Messages()[0].text),
             QStringLiteral("Пожалуйста, введите целое число между 1 и 300."));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(height));
    QVERIFY(height->hasSelectedText());
    // Nothing is selected or cleared by the test here; the selection left by the refusal lets
    // these keys replace the 0.
    QTest::keyClicks(height, QStringLiteral("300"));
    QTest::keyClick(height, Qt::Key_Return);
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QCOMPARE(model.m_nTopItemHeight, 300);
}

// Keys that are no digits never reach a digits-only field; the others take a sign and
// a point.
void OptionFacesTest::digitsOnlyEditsTakeDigitsOnly() {
    // The template belongs to the key because edit ids are reused: IDC_EDIT9 takes digits alone in
    // the fixed dialog but other characters too in the standard one.
    struct Field {
        int templateId;
        int control;
        bool digitsOnly;
    };
    const Field fields[] = {
        {IDD_FIXED_OPTIONS, IDC_EDIT1, true},      {IDD_FIXED_OPTIONS, IDC_EDIT2, true},
        {IDD_FIXED_OPTIONS, IDC_EDIT3, true},      {IDD_FIXED_OPTIONS, IDC_EDIT4, true},
        {IDD_FIXED_OPTIONS, IDC_EDIT5, true},      {IDD_FIXED_OPTIONS, IDC_EDIT6, true},
        {IDD_FIXED_OPTIONS, IDC_EDIT9, true},      {IDD_FIXED_OPTIONS, IDC_EDIT7, false},
        {IDD_FIXED_OPTIONS, IDC_EDIT8, false},     {IDD_FIXED_OPTIONS, IDC_FIXED_TIMEOUT, false},
        {IDD_STANDARD_OPTIONS, IDC_EDIT4, true},   {IDD_STANDARD_OPTIONS, IDC_EDIT5, true},
        {IDD_STANDARD_OPTIONS, IDC_EDIT3, true},   {IDD_STANDARD_OPTIONS, IDC_EDIT10, true},
        {IDD_STANDARD_OPTIONS, IDC_EDIT8, false},  {IDD_STANDARD_OPTIONS, IDC_EDIT9, false},
        {IDD_ICONS, IDC_ICONS_COLUMN_WIDTH, true},
    };
    CRecordingUI ui;
    // One face for each template serves all its fields. The faces are never accepted, so what is
    // typed into one field can't cause a refusal for another.
    CFixedOptionsDialog fixed;
    CStandardOptionsDialog standard;
    CIconsDialog icons;
    auto fixedFace = OpenFace(fixed, ui);
    auto standardFace = OpenFace(standard, ui);
    auto iconsFace = OpenFace(icons, ui);
    for (const Field& f : fields) {
        CTemplateDialog& face = f.templateId == IDD_FIXED_OPTIONS      ? *fixedFace
                                : f.templateId == IDD_STANDARD_OPTIONS ? *standardFace
                                                                       : *iconsFace;
        QLineEdit* edit = Edit(face, f.control);
        QVERIFY(edit);
        edit->clear();
        // From these five keys a digits-only field keeps 1 and 5, giving "15". The others keep
        // them all, the letter too: their text is judged when OK is pressed, not while typing.
        QTest::keyClicks(edit, QStringLiteral("-1a.5"));
        QCOMPARE(edit->text(), f.digitsOnly ? QStringLiteral("15") : QStringLiteral("-1a.5"));
    }
}

// Cancel, Escape or the close box hand nothing to the model.
void OptionFacesTest::cancelKeepsTheModel() {
    // Runs the whole table in one test, so the checks carry the case's name to tell which one
    // failed.
    for (const FaceCase& c : Cases()) {
        CRecordingUI ui;
        std::unique_ptr<CDialogModel> model = c.make(ui);
        const CControlValues before = model->GetControls();
        auto face = OpenFace(*model, ui);
        // Walks over the saved copy, not the model, which a click may change meanwhile. The keys
        // are decimal ids, so stoi gives the control, and its kind decides how it is changed.
        for (const auto& [key, value] : before) {
            QWidget* w = face->Control(std::stoi(key));
            if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(QStringLiteral("77"));
            if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(1);
            if (auto* check = qobject_cast<QCheckBox*>(w)) check->click();
            if (auto* radio = qobject_cast<QRadioButton*>(w)) radio->click();
        }
        // The key goes to the dialog itself, so no field can take it first.
        QTest::keyClick(face.get(), Qt::Key_Escape);
        QVERIFY2(face->result() == QDialog::Rejected, c.name);
        if (model->TemplateId() == IDD_HTML_CODE) continue;  // its boxes follow each click
        QVERIFY2(model->GetControls() == before, c.name);
    }
}

// The lists keep the order of their entries, and the submenu list ends before "Glass 2".
void OptionFacesTest::decorationListsAreNotSorted() {
    CRecordingUI ui;
    CImageDecorationDialog model;
    auto face = OpenFace(model, ui);
    auto* top = qobject_cast<QComboBox*>(face->Control(IDC_DECOR_TOP_IMAGE));
    auto* sub = qobject_cast<QComboBox*>(face->Control(IDC_DECOR_SUBMENU_IMAGE));
    auto* arrows = qobject_cast<QComboBox*>(face->Control(IDC_DECOR_ARROW_MODE));
    // The submenu list is the top list without its last entry: indexes 0 to 13 above, 0 to 12
    // here.
    QCOMPARE(top->count(), 14);
    QCOMPARE(sub->count(), 13);
    QCOMPARE(arrows->count(), 3);
    // Sorted by character code, this Latin name would come before the Cyrillic ones and not stand
    // last. The stored number is the index, so another order would pick another set.
    QCOMPARE(top->itemText(13), QStringLiteral("Glass 2"));
    QCOMPARE(top->itemText(2), QStringLiteral("Плоский тип "));
    QCOMPARE(sub->itemText(12), QStringLiteral("Стеклянная полоса"));
    QCOMPARE(sub->findText(QStringLiteral("Glass 2")), -1);
    QCOMPARE(arrows->itemText(0), QStringLiteral("Нет стрелок"));

    // The index goes into the model unchanged, 12 as 12, with no shift for an entry meaning none.
    sub->setCurrentIndex(12);
    arrows->setCurrentIndex(1);
    face->accept();
    QCOMPARE(model.m_nSubmenuImage, 12);
    QCOMPARE(model.m_nArrowMode, 1);

    // A submenu set of 13 read from a file shows no entry and is kept as it was.
    CImageDecorationDialog unlisted;
    unlisted.m_nSubmenuImage = 13;
    auto unlistedFace = OpenFace(unlisted, ui);
    QCOMPARE(qobject_cast<QComboBox*>(unlistedFace->Control(IDC_DECOR_SUBMENU_IMAGE))->currentIndex(), -1);
    // Accepting with nothing selected must skip the field; storing the list's index would turn the
    // 13 into -1.
    unlistedFace->accept();
    QCOMPARE(unlistedFace->result(), int(QDialog::Accepted));
    QCOMPARE(unlisted.m_nSubmenuImage, 13);
}

// Through the command, which tells the dialog where the pictures lie: each strip shows
// the bar picture of the set its list names, and nothing for no set or a missing picture.
void OptionFacesTest::decorationStripsShowTheChosenSets() {
    CStyleTestDoc t(QV_BINARY_DIR "/styles/");
    t.AddItems();
    t.Menu().MenuType = MENU_STANDARD;
    t.Menu().TopImage = 3;
    t.Menu().SubmenuImage = 0;
    // What the open dialog showed: top set 3, no submenu set, submenu set 5, top set none.
    std::vector<bool> shown;
    // Runs in place of the modal dialog while the command waits for its answer. The checks are
    // gathered in a list and compared later, since a failing QVERIFY returns no value and can't
    // stand in a function that returns bool. A wrong face leaves the list empty, which fails the
    // comparison too.
    t.ui.AnswerWith([&](CDialogModel& m) {
        auto face = OpenFace(m, t.ui);
        auto* decoration = qobject_cast<CImageDecorationFace*>(face.get());
        if (!decoration) return false;
        shown.push_back(!decoration->TopStrip()->pixmap().isNull());
        shown.push_back(!decoration->SubmenuStrip()->pixmap().isNull());
        // The strip follows the list at once, without OK, so it is read straight after the change.
        qobject_cast<QComboBox*>(face->Control(IDC_DECOR_SUBMENU_IMAGE))->setCurrentIndex(5);
        shown.push_back(!decoration->SubmenuStrip()->pixmap().isNull());
        face->grab().save(ShotPath(QStringLiteral("image-decoration-strips")));
        qobject_cast<QComboBox*>(face->Control(IDC_DECOR_TOP_IMAGE))->setCurrentIndex(0);
        shown.push_back(!decoration->TopStrip()->pixmap().isNull());
        // False stands for a cancelled dialog, which is why the document has to be untouched
        // afterwards although both lists were changed.
        return false;
    });
    t.Run(ID_MENU_IMAGE_DECORATION);
    QCOMPARE(shown, (std::vector<bool>{true, false, true, false}));
    QVERIFY(t.Untouched());

    CRecordingUI ui;
    CImageDecorationDialog model;
    // A real set with a directory that doesn't exist: the strip stays empty and the dialog still
    // opens.
    model.m_nTopImage = 2;
    model.m_strStylesDir = "/nonexistent/styles/";
    auto face = OpenFace(model, ui);
    QVERIFY(qobject_cast<CImageDecorationFace*>(face.get())->TopStrip()->pixmap().isNull());
}

// "Предпросмотра" empties and locks the style location and the URL prefix; "Web сайта"
// starts the location at "/" and unlocks both; clicking the chosen one again changes nothing.
void OptionFacesTest::exportOptionsRadioEffects() {
    CRecordingUI ui;
    CExportOptionsDialog model;
    model.UrlPrefix = "http://example.org/";
    model.ImagePrefix = "";
    model.ExportForWeb = 0;
    auto face = OpenFace(model, ui);
    QLineEdit* url = Edit(*face, CExportOptionsDialog::IDC_URL_PREFIX);
    QLineEdit* image = Edit(*face, CExportOptionsDialog::IDC_IMAGE_PREFIX);
    auto* preview = qobject_cast<QRadioButton*>(face->Control(CExportOptionsDialog::IDC_FOR_PREVIEW));
    auto* web = qobject_cast<QRadioButton*>(face->Control(CExportOptionsDialog::IDC_FOR_WEB));
    QVERIFY(url && image && preview && web);
    QVERIFY(preview->isChecked());
    QVERIFY(!url->isEnabled());
    QVERIFY(!image->isEnabled());

    // The click lands near the left edge because a radio button reacts on its circle and text, and
    // the middle of a wide one may lie beyond them.
    QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(6, web->height() / 2));
    QVERIFY(web->isChecked() && !preview->isChecked());
    QCOMPARE(image->text(), QStringLiteral("/"));
    QVERIFY(url->isEnabled() && image->isEnabled());
    QVERIFY(face->grab().save(ShotPath(QStringLiteral("export-options-web"))));

    // Typed after the "/" that the first click put there. A second click on the same choice must
    // not start the location again, or "pics/" would be lost.
    QTest::keyClicks(image, QStringLiteral("pics/"));
    QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(6, web->height() / 2));
    QCOMPARE(image->text(), QStringLiteral("/pics/"));

    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(6, preview->height() / 2));
    QCOMPARE(image->text(), QString());
    // Only the style location is emptied. The URL prefix is locked with its text in place and is
    // there again when the other choice is made.
    QCOMPARE(url->text(), QStringLiteral("http://example.org/"));
    QVERIFY(!url->isEnabled() && !image->isEnabled());

    // The keyboard moves between the two choices with the same effects.
    face->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(face.get()));
    preview->setFocus();
    // The arrow key both moves to the other button and checks it. The location starts at "/" again
    // because the preview choice had emptied it.
    QTest::keyClick(preview, Qt::Key_Down);
    QVERIFY(web->isChecked());
    QCOMPARE(image->text(), QStringLiteral("/"));
    image->setText(QStringLiteral("/styles/"));
    url->setText(QString());  // empty is taken as typed
    face->accept();
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QCOMPARE(model.ExportForWeb, 1);
    QCOMPARE(model.ImagePrefix, std::string("/styles/"));
    QCOMPARE(model.UrlPrefix, std::string());
}

// The code follows both boxes at once, "Копировать" selects it all and puts it on the
// clipboard with CR LF line ends, and the boxes' state is kept however the dialog closes.
// The path is a file name of the system and the list a project text: each reads right.
void OptionFacesTest::htmlCodeFollowsTheBoxesAndCopies() {
    CRecordingUI ui;
    CHtmlCodeDialog model(ui);
    model.ScriptPath = "/home/анна/сайт/menu.js";
    model.ScriptName = "menu.js";
    // The fallback is put into the project's encoding first, while the path above stays as the
    // literal spells it. Text box and clipboard must bring both together without spoiling either.
    model.Fallback = CQtText().FromQt(QStringLiteral("<NOSCRIPT>Главная</NOSCRIPT>\r\n"));
    auto face = OpenFace(model, ui);
    auto* text = qobject_cast<QPlainTextEdit*>(face->Control(CHtmlCodeDialog::IDC_CODE));
    auto* absolute = qobject_cast<QCheckBox*>(face->Control(CHtmlCodeDialog::IDC_ABSOLUTE));
    auto* safe = qobject_cast<QCheckBox*>(face->Control(CHtmlCodeDialog::IDC_SAFE));
    auto* copy = qobject_cast<QPushButton*>(face->Control(CHtmlCodeDialog::IDC_COPY));
    QVERIFY(text && absolute && safe && copy);
    QVERIFY(text->isReadOnly());
    QVERIFY(text->verticalScrollBar()->isVisible());
    QVERIFY(!face->Control(2)->isVisible());
    // With neither box ticked the code uses the bare script name and leaves the fallback out.
    QCOMPARE(text->toPlainText(), QStringLiteral("<SCRIPT SRC=\"menu.js\"></SCRIPT>\n"));

    QTest::mouseClick(absolute, Qt::LeftButton, {}, QPoint(6, absolute->height() / 2));
    // Compared with the model's own string, so the path must come back from the text box byte for
    // byte.
    QCOMPARE(CodeShown(*face), "<SCRIPT SRC=\"" + model.ScriptPath + "\"></SCRIPT>\r\n");
    QTest::mouseClick(safe, Qt::LeftButton, {}, QPoint(6, safe->height() / 2));
    QCOMPARE(CodeShown(*face), "<SCRIPT SRC=\"" + model.ScriptPath + "\"></SCRIPT>\r\n" + model.Fallback);
    const QString both =
        QStringLiteral("<SCRIPT SRC=\"/home/анна/сайт/menu.js\"></SCRIPT>\n<NOSCRIPT>Главная</NOSCRIPT>\n");
    QCOMPARE(text->toPlainText(), both);
    QVERIFY(face->grab().save(ShotPath(QStringLiteral("html-code-both"))));

    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(ui.Clipboard().size(), size_t(1));
    // The expected text is made from a copy, since replace works in place, and differs from the
    // box's text in its line ends alone.
    QCOMPARE(QString::fromStdString(ui.Clipboard()[0]),
             QString(both).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    // Sizes are compared because selectedText marks a line break with a paragraph separator
    // character and not a line feed, so the two texts are never equal once there is a break.
    QCOMPARE(text->textCursor().selectedText().size(), text->toPlainText().size());

    // Unticked before Escape, so the two boxes end in different states and the checks below show
    // that each was kept by itself, even on a cancel.
    QTest::mouseClick(safe, Qt::LeftButton, {}, QPoint(6, safe->height() / 2));
    QCOMPARE(text->toPlainText(), QStringLiteral("<SCRIPT SRC=\"/home/анна/сайт/menu.js\"></SCRIPT>\n"));
    QTest::keyClick(face.get(), Qt::Key_Escape);
    QVERIFY(!face->isVisible());
    QVERIFY(model.UseAbsolutePath);
    QVERIFY(!model.SafeBrowser);

    // A path the project's code page cannot spell is only shown: OK still closes.
    CHtmlCodeDialog wide(ui);
    wide.ScriptPath = "/home/李/menu.js";
    wide.ScriptName = "menu.js";
    // Puts the full path into the code; otherwise only menu.js would be shown and the character in
    // question would never reach the text box.
    wide.UseAbsolutePath = true;
    auto wideFace = OpenFace(wide, ui);
    wideFace->accept();
    QCOMPARE(wideFace->result(), int(QDialog::Accepted));
}

// Unticking the two flags locks no swatch and drops no colour: a colour picked after
// unticking is stored with the others.
void OptionFacesTest::menuColorFlagsLeaveEverySwatchUsable() {
    CRecordingUI ui;
    // Takes the filled model from the shared table by name; the check after it stops the test if
    // the row is renamed or removed, before the end iterator is used.
    auto colors = std::find_if(Cases().begin(), Cases().end(),
                               [](const FaceCase& c) { return std::string(c.name) == "menu-colors"; });
    QVERIFY(colors != Cases().end());
    std::unique_ptr<CDialogModel> made = colors->make(ui);
    auto& model = static_cast<CMenuColorsDialog&>(*made);
    QCOMPARE(model.TemplateId(), int(IDD_MENU_COLORS));
    auto face = OpenFace(model, ui);
    // The model starts with both flags at 1, so one click on each box clears it.
    qobject_cast<QCheckBox*>(face->Control(IDC_COLORS_EDIT_COLORS))->click();
    qobject_cast<QCheckBox*>(face->Control(IDC_COLORS_EDIT_FONT))->click();
    // Relies on the swatch ids being consecutive from the first to the last; an id without a
    // control in between would give a null pointer here.
    for (int id = IDC_SWATCH_MENU_COLOR; id <= IDC_SWATCH_SUBMENU_HIGHLIGHT; ++id)
        QVERIFY(face->Control(id)->isEnabled());

    // Queued before the click, because the swatch asks for the colour while the click is being
    // handled.
    ui.AnswerOk(ColorAnswer(0x00123456));
    auto* swatch = qobject_cast<CColorSwatch*>(face->Control(IDC_SWATCH_SUBMENU_FONT_COLOR));
    QVERIFY(swatch);
    QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(ui.Dialogs().size(), size_t(1));
    QCOMPARE(ui.Dialogs()[0].caption, CQtText().FromQt(QStringLiteral("Цвет шрифта")));
    face->accept();
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QCOMPARE(model.m_bEditColors, 0u);
    QCOMPARE(model.m_bEditFont, 0u);
    QCOMPARE(model.m_clrSubmenuFontColor, COLORREF(0x00123456));
    QCOMPARE(model.m_clrSubmenuColor, COLORREF(0x00F0E0D0));
    // The top byte has to survive as well: cut to its three colour bytes, this value would turn
    // into plain black.
    QCOMPARE(model.m_clrSubmenuFontHighlight, COLORREF(0xFF000000));
}

// Through the command: a Fixed menu keeps its outer frame in the cell border fields, so
// the first swatch shows the cell border colour and the second the outer border colour.
void OptionFacesTest::bordersOfAFixedMenuShowTheCellPairFirst() {
    CStyleTestDoc t;
    t.AddItems();
    t.Menu().MenuType = MENU_FIXED;
    // Red with width 3 against blue with width 1: both colours and widths differ, so swapped pairs
    // can't go unnoticed.
    t.Menu().CellBorderColor = 0x000000FF;
    t.Menu().CellBorderSize = 3;
    t.Menu().BorderColor = 0x00FF0000;
    t.Menu().BorderSize = 1;
    // True is returned only when all the checks hold and the dialog was accepted, so any mismatch
    // reaches the test as a failed Run.
    t.ui.AnswerWith([&t](CDialogModel& m) {
        auto face = OpenFace(m, t.ui);
        if (!face) return false;
        auto* first = qobject_cast<CColorSwatch*>(face->Control(IDC_BORDERS_FRAME_COLOR));
        auto* second = qobject_cast<CColorSwatch*>(face->Control(IDC_BORDERS_CELL_COLOR));
        auto* firstWidth = qobject_cast<QComboBox*>(face->Control(IDC_BORDERS_FRAME_WIDTH));
        auto* secondWidth = qobject_cast<QComboBox*>(face->Control(IDC_BORDERS_CELL_WIDTH));
        if (!first || !second || !firstWidth || !secondWidth) return false;
        if (first->Color() != 0x000000FF || second->Color() != 0x00FF0000) return false;
        if (firstWidth->currentText() != QStringLiteral("3") ||
            secondWidth->currentText() != QStringLiteral("1"))
            return false;
        if (firstWidth->itemText(0) != QStringLiteral("нет") || firstWidth->count() != 17) return false;
        // Entry 0 means no border. Changing the first list alone shows where it is stored: the
        // cell size falls from 3 to 0 while the outer size stays 1.
        firstWidth->setCurrentIndex(0);
        face->accept();
        return face->result() == QDialog::Accepted;
    });
    QVERIFY(t.Run(ID_MENU_BORDERS));
    QCOMPARE(t.ui.Dialogs().size(), size_t(1));
    QVERIFY(t.ui.Dialogs()[0].ok);
    QCOMPARE(t.Menu().CellBorderSize, 0);
    QCOMPARE(t.Menu().BorderSize, 1);
    // A width of 0 doesn't wipe the colour that belongs to it.
    QCOMPARE(t.Menu().CellBorderColor, COLORREF(0x000000FF));
}

// Through the command: values changed in the face and then cancelled leave the menu,
// the undo step and the modified flag as they were.
void OptionFacesTest::optionsCommandCancelledThroughTheFace() {
    CStyleTestDoc t;
    t.AddItems();
    t.Menu().MenuType = MENU_STANDARD;
    t.Menu().TopItemHeight = 24;
    t.ui.AnswerWith([&t](CDialogModel& m) {
        auto face = OpenFace(m, t.ui);
        if (!face || m.TemplateId() != IDD_STANDARD_OPTIONS) return false;
        // A height of 99 would be accepted, so nothing but the cancel keeps it out of the menu.
        Edit(*face, IDC_EDIT3)->setText(QStringLiteral("99"));
        face->reject();
        return face->result() == QDialog::Accepted;
    });
    t.Run(ID_MENU_OPTIONS);
    // Shows that the command did open its dialog; without that, an unchanged height of 24 would
    // prove nothing.
    QCOMPARE(t.ui.Dialogs().size(), size_t(1));
    QCOMPARE(t.Menu().TopItemHeight, 24);
    QVERIFY(t.Untouched());
}

QTEST_MAIN(OptionFacesTest)
#include "OptionFacesTest.moc"
