/*
 * Opens the menu editor's dialogs in a real window and works them by mouse, keyboard and
 * clipboard. A shared table makes a filled model per dialog; a helper has the factory build the
 * dialog over that model, and the tests then compare widgets, dialog result and model. The model
 * is expected to change only on accept, so several tests take its control values first and compare
 * them later. File choosers and message boxes go to a recording user interface, which is given its
 * answers beforehand and keeps what was asked. Some tests pick their dialog by its position in the
 * table, so the order of the rows matters.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "dialogs/CDialogFactory.h"
#include "dialogs/CQtText.h"
#include "dialogs/CTemplateDialog.h"
#include "document/dialogs/CArrowsDialog.h"
#include "document/dialogs/CBaseUrlDialog.h"
#include "document/dialogs/CDataExchange.h"
#include "document/dialogs/CExtraHtmlDialog.h"
#include "document/dialogs/CFindAndReplaceDialog.h"
#include "document/dialogs/CIconImageDialog.h"
#include "document/dialogs/CItemPropertiesDialog.h"
#include "document/dialogs/CJavaScriptDialog.h"
#include "document/dialogs/CSubmenuOptionsDialog.h"
#include "document/dialogs/CTextValueDialog.h"
#include "document/dialogs/CValueDialog.h"
#include "document/dialogs/CValueListDialog.h"
#include "platform/CCodePage.h"
#include "support/CEnglishEdition.h"
#include "support/CRecordingUI.h"

namespace {

// Used both for the expected bytes made by P and for the program default set in initTestCase; the
// two must agree, or comparisons of Cyrillic text with model fields fail.
constexpr const char* kCodePage = "windows-1251";

// A project text: bytes in the project's code page.
std::string P(const char* utf8) {
    // Model strings hold code page bytes, so an expected Cyrillic value passes through here before
    // it is compared: "Новости" is 14 bytes in UTF-8 but 7 in windows-1251.
    return CCodePage::FromUtf8(utf8, kCodePage);
}

using ModelMaker = std::function<std::unique_ptr<CDialogModel>()>;

// One dialog of the family, filled as its command would fill it.
struct FaceCase {
    // Names the data row and the screenshot file, so it must be unique; a second case of the same
    // name would overwrite the first one's picture.
    const char* name;
    // Builds a new model on each call, so one test's edits never reach another test that uses the
    // same row.
    ModelMaker make;
    // The title expected in the Russian run; the English run derives its own from it.
    QString caption;
};

// M has to be named by the caller, because the fill functions are generic lambdas from which it
// cannot be deduced.
template <typename M>
ModelMaker Make(std::function<void(M&)> fill) {
    // Captured by value: the maker sits in a static table and runs long after this call's argument
    // is gone.
    return [fill] {
        auto m = std::make_unique<M>();
        fill(*m);
        // The conversion to the base pointer is spelled out so that the lambda returns exactly
        // what ModelMaker promises.
        return std::unique_ptr<CDialogModel>(std::move(m));
    };
}

// Rows are addressed by index elsewhere: 1, 3, 4 and 13 for the item, submenu, icon and base URL
// dialogs, 8 for the single value and 10 for the unlisted index. Add new cases at the end, or
// those numbers must be changed too.
const std::vector<FaceCase>& Cases() {
    static const std::vector<FaceCase> cases = {
        {"item-new", Make<CItemPropertiesDialog>([](auto& m) { m.Target = "_self"; }), "Пункт меню"},
        {"item", Make<CItemPropertiesDialog>([](auto& m) {
             m.Name = P("Новости");
             m.Link = "news.html";
             // The line break is CR LF in the model, while a Qt text edit works with a bare LF;
             // the unchanged-model check fails if the way back does not restore the CR.
             m.Tooltip = P("Первая строка\r\nвторая");
             m.Target = "content_frame";  // a frame name the list does not offer
             // HTML text beside a link: OK must give back both, whichever of them the tick leaves
             // enabled.
             m.Html = "<b>kept</b>";
         }),
         "Пункт меню"},
        {"item-html", Make<CItemPropertiesDialog>([](auto& m) {
             m.IsHtml = 1;
             m.Html = "<img src=\"a.gif\">\r\n<i>x</i>";
             m.Target = "_top";
         }),
         "Пункт меню"},
        {"submenu", Make<CSubmenuOptionsDialog>([](auto& m) {
             m.CaptionText = P("Submenu Options (Новости):");
             m.ShiftX = -20;
             m.ShiftY = 7;
             // The upper end of the accepted range: 1200 must pass on OK, while 1201 is refused in
             // refusedValueKeepsTheDialogOpen.
             m.SubmenuWidth = 1200;
             m.NoIcons = 1;
         }),
         "Submenu Options (Новости):"},
        {"icon-image", Make<CIconImageDialog>([](auto& m) { m.Location = "http://example.org/i.gif"; }),
         "Значок изображения"},
        {"arrows", Make<CArrowsDialog>([](auto& m) {
             m.BackArrow = "&lt;";
             m.ForwardArrow = "<img src=\"fw.gif\">";
         }),
         "Выбор стрелки"},
        {"javascript",
         Make<CJavaScriptDialog>([](auto& m) { m.Script = "function a() {\r\n  return 1;\r\n}"; }),
         "JavaScript"},
        {"text-value", Make<CTextValueDialog>([](auto& m) {
             m.CaptionText = P("OnClick for \"Новости\"");
             m.Value = "alert('x')";
         }),
         "OnClick for \"Новости\""},
        {"value", Make<CValueDialog>([](auto& m) {
             m.CaptionText = P("\"Новости\" Width");
             m.Value = -35;
         }),
         "\"Новости\" Width"},
        {"value-list", Make<CValueListDialog>([](auto& m) {
             m.CaptionText = "Submenu Padding";
             m.Index = 4;
         }),
         "Submenu Padding"},
        {"value-list-unlisted", Make<CValueListDialog>([](auto& m) {
             m.CaptionText = "Topmenu Padding";
             // One past the last entry, as the list offers 0 to 9. Nothing is selected when the
             // dialog opens, and OK must still leave 10 in the model.
             m.Index = 10;
         }),
         "Topmenu Padding"},
        {"find-replace", Make<CFindAndReplaceDialog>([](auto& m) {
             // Needed for the common test: with an empty search text OK is disabled and accept
             // would not close the dialog.
             m.FindText = "old";
             m.InTooltips = 1;
         }),
         "Поиск & Замена"},
        {"extra-html", Make<CExtraHtmlDialog>([](auto& m) { m.Html = "<p>one</p>\r\n<p>two</p>"; }),
         "Дополнительный HTML код"},
        {"base-url", Make<CBaseUrlDialog>([](auto& m) { m.BaseUrl = "http://example.org/"; }),
         "Выбор базового адреса (URL)"},
    };
    return cases;
}

// Returns null if the factory makes another kind of dialog or the window is not exposed in time.
// The dialog writes to model on accept and reports through ui, so callers declare both before it
// and they outlive it.
std::unique_ptr<CTemplateDialog> Open(CDialogModel& model, IUserInterface& ui) {
    std::unique_ptr<QDialog> dialog = CDialogFactory::Designer().Create(model, ui, nullptr);
    auto* face = dynamic_cast<CTemplateDialog*>(dialog.get());
    // The first pointer still owns the dialog here and deletes it on this return.
    if (!face) return nullptr;
    // Ownership passes to the narrower pointer only after the cast has succeeded; without the
    // release both pointers would delete the same dialog.
    dialog.release();
    std::unique_ptr<CTemplateDialog> owned(face);
    owned->show();
    // Let the boxes lay out their text as a running dialog would before anything is read.
    if (!QTest::qWaitForWindowExposed(owned.get())) return nullptr;
    return owned;
}

// Types text as a keyboard would, letters beyond Latin-1 included.
void Type(QWidget* widget, const QString& text) {
    // The line edit inserts the text carried by the event, so a Cyrillic letter needs no key code
    // of its own. A character outside the basic plane would arrive as two separate halves.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

template <typename W>
W* ControlAs(CTemplateDialog& face, int id) {
    // Gives null when the control is not a W, so the class asked for must match the one the dialog
    // uses for that id.
    return qobject_cast<W*>(face.Control(id));
}

void SaveScreenshot(QWidget& w, const char* name) {
    QDir().mkpath(QStringLiteral(QV_SCREENSHOT_DIR));
    // A failed check returns from this helper only: the test is marked as failed, but its caller
    // goes on. The directory macro must be a string literal, as it is joined to the file name at
    // compile time.
    QVERIFY(w.grab().save(QStringLiteral(QV_SCREENSHOT_DIR "/items-%1.png").arg(QLatin1String(name))));
}

// Every control lies inside the dialog, and every text fits the room its control gives it.
void ExpectLaidOut(QWidget& dialog) {
    // Direct children only, because their geometry is in the dialog's own coordinates and can be
    // compared with its rectangle; a deeper widget's is relative to its parent.
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        const QString what = w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
        QVERIFY2(dialog.rect().contains(w->geometry()), qPrintable(what + " leaves the dialog"));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A wrapped label has a fixed width and grows downwards, so its height is asked for at
            // that width; a single-line label is checked in both directions.
            const int needed =
                label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(needed <= label->height(), qPrintable("label cut off: " + label->text()));
            if (!label->wordWrap())
                QVERIFY2(label->sizeHint().width() <= label->width(),
                         qPrintable("label cut off: " + label->text()));
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            // Push buttons ask for a style's minimum width; the text itself must fit.
            QVERIFY2(push->fontMetrics().horizontalAdvance(push->text()) + 8 <= push->width(),
                     qPrintable("button text cut off: " + push->text()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Check boxes and the like come here, where the size hint also counts the indicator.
            // Push buttons are abstract buttons too, so their branch has to stand before this one.
            QVERIFY2(button->sizeHint().width() <= button->width(),
                     qPrintable("text cut off: " + button->text()));
        }
    }
}

}  // namespace

class ItemFacesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so each model and dialog already works in the code page that P
    // encodes to.
    void initTestCase() { CCodePage::SetProgramDefault(kCodePage); }
    void everyFaceOpensShowsAndGivesBackItsModel_data();
    void everyFaceOpensShowsAndGivesBackItsModel();
    void escapeCancelsAndKeepsTheModel();
    void tabOrderFollowsTheTemplate();
    void typingReplacesTheNameOfANewItem();
    void freeHtmlTickSwitchesTheControls_data();
    void freeHtmlTickSwitchesTheControls();
    void browseButtonsFillTheirBox_data();
    void browseButtonsFillTheirBox();
    void findTextEnablesOk();
    void refusedValueKeepsTheDialogOpen_data();
    void refusedValueKeepsTheDialogOpen();
    void digitsOnlyEditRefusesLettersTypedOrPasted();
    void enterInMultiLineEditsPressesOkUnlessTheyKeepIt();
    void valueListChoiceByKeyboard();

private:
    // Lives as long as the test object, so a path put into a data row still exists when the test
    // itself runs; the folder is removed at the end.
    QTemporaryDir m_files;
};

void ItemFacesTest::everyFaceOpensShowsAndGivesBackItsModel_data() {
    // An index rather than the case itself, since the model must be made anew for each run. The 14
    // cases in two languages give 28 rows, such as "item" and "item/en".
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("english");
    // In English too: its texts are longer, and must fit as well.
    for (bool english : {false, true})
        for (size_t i = 0; i < Cases().size(); ++i)
            QTest::newRow(qPrintable(QString::fromLatin1(Cases()[i].name) + (english ? "/en" : "")))
                << static_cast<int>(i) << english;
}

void ItemFacesTest::everyFaceOpensShowsAndGivesBackItsModel() {
    QFETCH(int, row);
    QFETCH(bool, english);
    // Declared before the model and the dialog, so it is in place when they are made and outlives
    // both.
    const CEnglishEdition edition(english);
    const FaceCase& c = Cases()[row];
    std::unique_ptr<CDialogModel> model = c.make();
    const CControlValues before = model->GetControls();
    CRecordingUI ui;
    std::unique_ptr<CTemplateDialog> face = Open(*model, ui);
    QVERIFY(face);
    // A caption the command makes (with the item's text) is shown as the model gives it.
    const bool madeByCommand = !CTranslation::English(c.caption.toStdString()) && EnglishOf(c.caption) != c.caption;
    // A caption without a fixed translation that EnglishOf would still alter counts as made by the
    // command, and is expected unaltered in the English run too. Other captions are expected in
    // English there.
    QCOMPARE(face->windowTitle(), english && !madeByCommand ? EnglishOf(c.caption) : c.caption);
    QCOMPARE(face->OkButton()->text(), QStringLiteral("OK"));
    QCOMPARE(ControlAs<QPushButton>(*face, 2)->text(), english ? QStringLiteral("Cancel") : QStringLiteral("Отмена"));
    ExpectLaidOut(*face);
    // The joined name is a temporary that lives until the end of this statement, long enough for
    // the call.
    SaveScreenshot(*face, english ? (std::string(c.name) + "-en").c_str() : c.name);

    face->accept();
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QVERIFY(ui.Messages().empty());
    QVERIFY2(model->GetControls() == before, "OK with the values shown changed the model");
}

void ItemFacesTest::escapeCancelsAndKeepsTheModel() {
    CItemPropertiesDialog model;
    model.Name = P("Главная");
    CRecordingUI ui;
    auto face = Open(model, ui);
    QLineEdit* name = ControlAs<QLineEdit>(*face, CItemPropertiesDialog::IDC_NAME);
    QCOMPARE(name->text(), QStringLiteral("Главная"));
    // The box is changed first, so that Escape has something to throw away.
    QTest::keyClicks(name, QStringLiteral("XYZ"));
    QTest::keyClick(name, Qt::Key_Escape);
    QVERIFY(!face->isVisible());
    QCOMPARE(face->result(), int(QDialog::Rejected));
    QCOMPARE(model.Name, P("Главная"));
}

void ItemFacesTest::tabOrderFollowsTheTemplate() {
    CItemPropertiesDialog model;
    CRecordingUI ui;
    auto face = Open(model, ui);
    const QList<int> expected = {1001, 1002, 3, 1032, 1031, 1033, 1034, 1, 2};
    QList<int> order;
    QWidget* w = face->Control(1001);
    do {
        // Widgets in the chain that are not in the expected list, such as labels, are passed over,
        // so only the relative order of the listed controls is checked.
        for (int id : expected)
            if (face->Control(id) == w) order << id;
        // The focus chain is a ring, so the walk comes back to 1001 and the loop ends.
        w = w->nextInFocusChain();
    } while (w != face->Control(1001));
    QCOMPARE(order, expected);
}

void ItemFacesTest::typingReplacesTheNameOfANewItem() {
    CRecordingUI ui;
    CItemPropertiesDialog fresh;
    auto face = Open(fresh, ui);
    // Without an active window the application has no focus widget, and the next check would fail
    // for a reason of its own.
    QVERIFY(QTest::qWaitForWindowActive(face.get()));
    auto* name = ControlAs<QLineEdit>(*face, CItemPropertiesDialog::IDC_NAME);
    QCOMPARE(QApplication::focusWidget(), name);
    // Nothing is selected or cleared by the test: only a default name that opens fully selected is
    // replaced whole by the typing.
    Type(QApplication::focusWidget(), "Services");
    QCOMPARE(name->text(), QString("Services"));

    // A name of the item's own is kept as it stands: the caret goes to the first box.
    CItemPropertiesDialog named;
    named.Name = "Services";
    auto other = Open(named, ui);
    QVERIFY(QTest::qWaitForWindowActive(other.get()));
    QVERIFY(!ControlAs<QLineEdit>(*other, CItemPropertiesDialog::IDC_NAME)->hasSelectedText());
}

void ItemFacesTest::freeHtmlTickSwitchesTheControls_data() {
    QTest::addColumn<bool>("htmlAtOpen");
    QTest::newRow("link item") << false;
    QTest::newRow("free HTML item") << true;
}

void ItemFacesTest::freeHtmlTickSwitchesTheControls() {
    QFETCH(bool, htmlAtOpen);
    using D = CItemPropertiesDialog;
    D model;
    model.IsHtml = htmlAtOpen;
    model.Link = "page.html";
    model.Tooltip = "tip";
    CRecordingUI ui;
    auto face = Open(model, ui);
    // The name stays enabled in both states; the HTML box follows the tick, and the link, tooltip,
    // target and browse controls do the opposite. A failed check leaves the lambda only, not the
    // test.
    auto expectRule = [&](bool html) {
        QVERIFY(face->Control(D::IDC_NAME)->isEnabled());
        QCOMPARE(face->Control(D::IDC_HTML)->isEnabled(), html);
        for (int id : {int(D::IDC_LINK), int(D::IDC_TOOLTIP), int(D::IDC_TARGET), int(D::IDC_BROWSE_LINK)})
            QVERIFY2(face->Control(id)->isEnabled() == !html, qPrintable(QString::number(id)));
    };
    expectRule(htmlAtOpen);
    if (htmlAtOpen) SaveScreenshot(*face, "item-html-ticked");

    QCheckBox* tick = ControlAs<QCheckBox>(*face, D::IDC_IS_HTML);
    // A check box reacts to clicks on its indicator and text only. The default click goes to the
    // middle of the widget, which may be blank in a wide box, so this one aims near the left edge.
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
    QCOMPARE(tick->isChecked(), !htmlAtOpen);
    expectRule(!htmlAtOpen);
    QTest::keyClick(tick, Qt::Key_Space);
    expectRule(htmlAtOpen);
    // The third toggle, an odd number: a link item goes 0, 1, 0, 1 and ends opposite to how it
    // opened, which the model check below relies on.
    QTest::keyClick(tick, Qt::Key_Space);

    // The texts of the controls just disabled still go back on OK.
    face->accept();
    QCOMPARE(model.IsHtml, uint32_t(!htmlAtOpen));
    QCOMPARE(model.Link, std::string("page.html"));
    QCOMPARE(model.Tooltip, std::string("tip"));
}

void ItemFacesTest::browseButtonsFillTheirBox_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("buttonId");
    QTest::addColumn<int>("boxId");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("title");
    // The web page must exist: its file dialog accepts existing files only.
    const QString page = m_files.filePath(QStringLiteral("главная.html"));
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Only a path: neither folder nor file is created, and the image row expects it to be taken
    // all the same.
    const QString picture = m_files.filePath(QStringLiteral("значки/pic.gif"));
    // The values are case index, button, box, path answered, text expected and file dialog title.
    // For an item link the folder is cut off with either separator, so "C:\site\about.html" shows
    // as "about.html".
    QTest::newRow("item link keeps the file name")
        << 1 << 3 << 1002 << QStringLiteral("C:\\site\\about.html") << QStringLiteral("about.html")
        << QStringLiteral("Select File Name");
    QTest::newRow("item link in Cyrillic")
        << 1 << 3 << 1002 << QStringLiteral("/srv/сайт/о нас.html") << QStringLiteral("о нас.html")
        << QStringLiteral("Select File Name");
    QTest::newRow("icon picture keeps the full path")
        << 4 << 1029 << 1001 << picture << picture << QStringLiteral("Select Image");
    QTest::newRow("base URL keeps the full path")
        << 13 << 3 << 1001 << page << page << QStringLiteral("Select Web Page");
}

void ItemFacesTest::browseButtonsFillTheirBox() {
    QFETCH(int, row);
    QFETCH(int, buttonId);
    QFETCH(int, boxId);
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    QFETCH(QString, title);
    std::unique_ptr<CDialogModel> model = Cases()[row].make();
    const CControlValues before = model->GetControls();
    CRecordingUI ui;
    auto face = Open(*model, ui);
    auto* box = ControlAs<QLineEdit>(*face, boxId);
    QVERIFY(box);
    const QString old = box->text();
    auto* browse = ControlAs<QPushButton>(*face, buttonId);
    QVERIFY(browse);

    // Cancelling the file dialog leaves the box as it was.
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(box->text(), old);

    // Queued only now, so the first press found no answer and counted as cancelled; the second
    // press gets this path.
    ui.AnswerPath(chosen.toStdString());
    QTest::keyClick(browse, Qt::Key_Space);
    // The cancelled file dialog is recorded as well, hence two.
    QCOMPARE(ui.Dialogs().size(), size_t(2));
    QCOMPARE(QString::fromStdString(ui.Dialogs().back().caption), title);
    QCOMPARE(box->text(), shown);
    QVERIFY(face->isVisible());
    QVERIFY(model->GetControls() == before);  // only OK hands it to the model
    face->accept();
    QCOMPARE(face->result(), int(QDialog::Accepted));
    // The model keeps code page bytes under the control's decimal id, so they are turned back into
    // Qt text before they are compared.
    QCOMPARE(CQtText().ToQt(std::get<std::string>(model->GetControls().at(std::to_string(boxId)))), shown);
}

void ItemFacesTest::findTextEnablesOk() {
    CFindAndReplaceDialog model;
    CRecordingUI ui;
    auto face = Open(model, ui);
    QLineEdit* find = ControlAs<QLineEdit>(*face, CFindAndReplaceDialog::IDC_FIND);
    QVERIFY(ControlAs<QCheckBox>(*face, CFindAndReplaceDialog::IDC_IN_LABELS)->isChecked());
    QVERIFY(!ControlAs<QCheckBox>(*face, CFindAndReplaceDialog::IDC_IN_URLS)->isChecked());
    QVERIFY(!face->OkButton()->isEnabled());
    SaveScreenshot(*face, "find-replace-empty");

    QTest::keyClick(find, Qt::Key_Return);  // nothing to find: Enter does nothing
    QVERIFY(face->isVisible());
    QTest::keyClicks(find, QStringLiteral("ab"));
    QVERIFY(face->OkButton()->isEnabled());
    // "ab" becomes "a" and OK stays enabled; the next Backspace empties the box and disables it
    // again.
    QTest::keyClick(find, Qt::Key_Backspace);
    QVERIFY(face->OkButton()->isEnabled());
    QTest::keyClick(find, Qt::Key_Backspace);
    QVERIFY(!face->OkButton()->isEnabled());
    face->accept();  // the button's state holds for a direct accept too
    QVERIFY(face->isVisible());
    QTest::keyClicks(find, QStringLiteral("cut"));
    find->selectAll();
    // Cutting empties the box in one step, another way to lose the text than deleting it letter by
    // letter.
    QTest::keyClick(find, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!face->OkButton()->isEnabled());

    Type(find, QStringLiteral("старое"));
    Type(ControlAs<QLineEdit>(*face, CFindAndReplaceDialog::IDC_REPLACE), QStringLiteral("новое"));
    QTest::keyClick(ControlAs<QCheckBox>(*face, CFindAndReplaceDialog::IDC_IN_TARGETS), Qt::Key_Space);
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QCOMPARE(model.FindText, P("старое"));
    QCOMPARE(model.ReplaceText, P("новое"));
    // Labels were ticked from the start, targets by the Space key above, and URLs stayed off, so
    // both untouched and changed ticks are covered.
    QCOMPARE(model.InLabels, 1u);
    QCOMPARE(model.InTargets, 1u);
    QCOMPARE(model.InUrls, 0u);
}

void ItemFacesTest::refusedValueKeepsTheDialogOpen_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("controlId");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: taken
    const QString notInt = QString::fromUtf8(CDataExchange::kIntMessage);
    QTest::newRow("submenu width above range")
        << 3 << 1003 << "1201" << QStringLiteral("Пожалуйста, введите целое число между 0 и 1200.");
    QTest::newRow("submenu width at range end") << 3 << 1003 << "1200" << QString();
    // An empty box is refused as not being a number rather than read as 0.
    QTest::newRow("submenu width empty") << 3 << 1003 << "" << notInt;
    QTest::newRow("negative shift x") << 3 << 1001 << "-20" << QString();
    // Digits followed by other characters are refused as a whole, not read as 5.
    QTest::newRow("shift y not a number") << 3 << 1002 << "5px" << notInt;
    QTest::newRow("value not a number") << 8 << 1001 << "abc" << notInt;
    // Above 2147483647, the largest 32-bit value, and reported with the same message as text that
    // is no number.
    QTest::newRow("value beyond 32 bits") << 8 << 1001 << "99999999999" << notInt;
    QTest::newRow("negative value") << 8 << 1001 << "-400" << QString();
}

void ItemFacesTest::refusedValueKeepsTheDialogOpen() {
    QFETCH(int, row);
    QFETCH(int, controlId);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    std::unique_ptr<CDialogModel> model = Cases()[row].make();
    const CControlValues before = model->GetControls();
    CRecordingUI ui;
    auto face = Open(*model, ui);
    QLineEdit* edit = ControlAs<QLineEdit>(*face, controlId);
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    // Makes sure the box took the text as typed; an edit that filters its input could otherwise
    // leave something else for OK to judge.
    QCOMPARE(edit->text(), typed);
    // Focus is moved away on purpose, so finding it back on the edit later proves that the refusal
    // put it there.
    face->OkButton()->setFocus();
    QTest::mouseClick(face->OkButton(), Qt::LeftButton);

    if (message.isEmpty()) {
        QVERIFY(ui.Messages().empty());
        QCOMPARE(face->result(), int(QDialog::Accepted));
        const CControlValue taken = model->GetControls().at(std::to_string(controlId));
        // A control value holds either text or a whole number; both are brought to a string for
        // one comparison with what was typed.
        const std::string* text = std::get_if<std::string>(&taken);
        const QString shown =
            text ? QString::fromStdString(*text) : QString::number(std::get<long long>(taken));
        QCOMPARE(shown, typed);
        return;
    }
    QCOMPARE(ui.Messages().size(), size_t(1));
    QCOMPARE(QString::fromStdString(ui.Messages()[0].text), message);
    // The mask leaves the icon bits only, so the choice of buttons is not checked here.
    QCOMPARE(ui.Messages()[0].type & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    QVERIFY(face->isVisible());
    QCOMPARE(face->focusWidget(), static_cast<QWidget*>(edit));
    // The refused text is left selected whole, so the next key typed replaces it.
    QCOMPARE(edit->selectedText(), typed);
    QVERIFY(model->GetControls() == before);
    if (typed == QLatin1String("1201")) SaveScreenshot(*face, "submenu-refused");
}

void ItemFacesTest::digitsOnlyEditRefusesLettersTypedOrPasted() {
    CSubmenuOptionsDialog model;
    CRecordingUI ui;
    auto face = Open(model, ui);
    QLineEdit* width = ControlAs<QLineEdit>(*face, CSubmenuOptionsDialog::IDC_WIDTH);
    width->clear();
    // Typed characters are judged one by one: the letter, the minus and the space are dropped and
    // the digits stay.
    QTest::keyClicks(width, QStringLiteral("1a2-3 "));
    QCOMPARE(width->text(), QStringLiteral("123"));

    QGuiApplication::clipboard()->setText(QStringLiteral("4x"));
    QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
    // A paste is judged as a whole: "4x" adds nothing, where keeping its digit would have given
    // 1234.
    QCOMPARE(width->text(), QStringLiteral("123"));
    width->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
    width->paste();
    QCOMPARE(width->text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("640"));
    QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(width->text(), QStringLiteral("640"));

    face->accept();
    QCOMPARE(face->result(), int(QDialog::Accepted));
    QCOMPARE(model.SubmenuWidth, 640);
}

void ItemFacesTest::enterInMultiLineEditsPressesOkUnlessTheyKeepIt() {
    {
        CExtraHtmlDialog model;
        CRecordingUI ui;
        auto face = Open(model, ui);
        QPlainTextEdit* box = ControlAs<QPlainTextEdit>(*face, CExtraHtmlDialog::IDC_VALUE);
        QTest::keyClicks(box, QStringLiteral("<p>a</p>"));
        // In this box plain Enter presses OK, so a line break is entered with Ctrl+Enter; it
        // reaches the model as CR LF.
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("<p>b</p>"));
        QVERIFY(face->isVisible());
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(face->result(), int(QDialog::Accepted));
        QCOMPARE(model.Html, std::string("<p>a</p>\r\n<p>b</p>"));
    }
    {
        CItemPropertiesDialog model;
        CRecordingUI ui;
        auto face = Open(model, ui);
        QPlainTextEdit* tip = ControlAs<QPlainTextEdit>(*face, CItemPropertiesDialog::IDC_TOOLTIP);
        QTest::keyClicks(tip, QStringLiteral("one"));
        // The keypad's Enter is a key code of its own and must behave like Return, both with Ctrl
        // and without.
        QTest::keyClick(tip, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClicks(tip, QStringLiteral("two"));
        QTest::keyClick(tip, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(face->result(), int(QDialog::Accepted));
        QCOMPARE(model.Tooltip, std::string("one\r\ntwo"));
    }
    {
        CJavaScriptDialog model;
        CRecordingUI ui;
        auto face = Open(model, ui);
        QPlainTextEdit* script = ControlAs<QPlainTextEdit>(*face, CJavaScriptDialog::IDC_VALUE);
        QTest::keyClicks(script, QStringLiteral("var a;"));
        QTest::keyClick(script, Qt::Key_Return);
        QTest::keyClicks(script, QStringLiteral("var b;"));
        // The script box keeps Enter for itself: with or without Ctrl it breaks the line, which
        // gives the two breaks expected below, and the dialog has to be accepted directly.
        QTest::keyClick(script, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(face->isVisible());
        QTest::keyClick(script, Qt::Key_Tab);  // Tab moves on rather than into the script
        QVERIFY(!script->toPlainText().contains(QLatin1Char('\t')));
        face->accept();
        QCOMPARE(model.Script, std::string("var a;\r\nvar b;\r\n"));
    }
}

void ItemFacesTest::valueListChoiceByKeyboard() {
    std::unique_ptr<CDialogModel> made = Cases()[10].make();  // an index beyond the list
    // Holds only while row 10 is made by Make<CValueListDialog>; the cast does not check it.
    auto& model = static_cast<CValueListDialog&>(*made);
    CRecordingUI ui;
    auto face = Open(model, ui);
    QComboBox* list = ControlAs<QComboBox>(*face, CValueListDialog::IDC_LIST);
    QCOMPARE(list->count(), 10);
    QCOMPARE(list->itemText(9), QStringLiteral("9"));
    QCOMPARE(list->currentIndex(), -1);
    // A digit jumps to the entry that starts with it, even with nothing selected before; Down then
    // moves from 3 to 4, which is the index stored on OK.
    QTest::keyClick(list, Qt::Key_3);
    QCOMPARE(list->currentText(), QStringLiteral("3"));
    QTest::keyClick(list, Qt::Key_Down);
    face->accept();
    QCOMPARE(model.Index, 4);
}

QTEST_MAIN(ItemFacesTest)
#include "ItemFacesTest.moc"
