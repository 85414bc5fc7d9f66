// File "Импорт структуры...": the source asked for, the summary face showing what was found,
// and the new project it makes, or nothing when the source is refused.
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "dialogs/CDialogFactory.h"
#include "dialogs/CImportSummaryFace.h"
#include "document/CQVDoc.h"
#include "document/dialogs/CImportSummaryDialog.h"
#include "document/import/CProjectImport.h"
#include "model/CMenuItem.h"
#include "platform/CFileDialogModel.h"
#include "platform/CProfile.h"
#include "support/CEnglishEdition.h"
#include "support/CRecordingUI.h"

namespace {

// The directory and "/import/" are joined as string literals, so QV_TEST_DATA must be defined by
// the build as a quoted string.
std::string Fixture(const char* name) { return std::string(QV_TEST_DATA "/import/") + name; }

// What the open face showed, read as a person would.
struct Seen {
    QStringList tree;  // "Text | URL", two spaces a level
    QString counts, notes;
    bool currentStyleEnabled = false;
};

// Adds the node before its children, so the lines stand in the order seen on screen. It appends to
// out, which lets the caller collect several top-level items in one list. An item without an
// address gets no bar.
void Walk(QTreeWidgetItem* node, int depth, QStringList& out) {
    out << QString(2 * depth, ' ') + node->text(0) + (node->text(1).isEmpty() ? QString() : " | " + node->text(1));
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), depth + 1, out);
}

// Answers the summary with its face: reads it, saves its picture, picks a style, presses OK.
CRecordingUI::DialogScript Face(CRecordingUI& ui, Seen& seen, int style, const char* screenshot = nullptr) {
    // The script runs later, inside the import, and holds ui and seen by reference: both must
    // still exist when Run is called. The style and the picture name are copied.
    return [&ui, &seen, style, screenshot](CDialogModel& model) {
        std::unique_ptr<QDialog> dialog = CDialogFactory::Designer().Create(model, ui, nullptr);
        auto* face = dynamic_cast<CImportSummaryFace*>(dialog.get());
        // A dialog of another type is answered with false, so it is not taken for the summary.
        if (!face) return false;
        face->show();
        if (!QTest::qWaitForWindowExposed(face)) return false;
        using D = CImportSummaryDialog;
        for (int i = 0; i < face->Tree()->topLevelItemCount(); ++i) Walk(face->Tree()->topLevelItem(i), 0, seen.tree);
        seen.counts = qobject_cast<QLabel*>(face->Control(D::IDC_COUNTS))->text();
        seen.notes = qobject_cast<QPlainTextEdit*>(face->Control(D::IDC_NOTES))->toPlainText();
        seen.currentStyleEnabled = face->Control(D::IDC_STYLE)->isEnabled();
        if (screenshot) {
            QDir().mkpath(QStringLiteral(QV_SCREENSHOT_DIR));
            face->grab().save(QStringLiteral(QV_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(screenshot)));
        }
        // The buttons are found by their text, in Russian or in its English form, so one script
        // serves both editions. Clicking a disabled button does nothing.
        const QString wanted = style == D::kCurrentStyle ? "Как у текущего проекта" : "Как у нового проекта";
        for (QRadioButton* radio : face->findChildren<QRadioButton*>())
            if (radio->text() == wanted || radio->text() == EnglishOf(wanted)) radio->click();
        face->accept();
        // Reads the result instead of assuming it: true is returned only if the face really ended
        // as accepted.
        return face->result() == QDialog::Accepted;
    };
}

// Writes the document's items in the same form as Walk writes the tree, two spaces a level, so
// that what was shown and what was made can be compared with one list. Siblings are followed
// through Next, and the children come right after their parent.
QStringList Items(const CMenuItem* first, int depth = 0) {
    QStringList out;
    for (const CMenuItem* i = first; i; i = i->Next) {
        out << QString(2 * depth, ' ') + QString::fromStdString(i->Text) +
                   (i->Url.empty() ? QString() : " | " + QString::fromStdString(i->Url));
        out += Items(i->FirstChild, depth + 1);
    }
    return out;
}

}  // namespace

class ImportFacesTest : public QObject {
    Q_OBJECT
private slots:
    void theSummaryShowsTheTreeAndOkMakesTheProject();
    void refusedSourcesMakeNothing();
    void eachEditionSaysItAllInItsLanguage_data();
    void eachEditionSaysItAllInItsLanguage();
};

// Imports a page with the current project's style, then a text with the style of a new one, both
// with and without a project open.
void ImportFacesTest::theSummaryShowsTheTreeAndOkMakesTheProject() {
    CRecordingUI ui;
    CProfile profile;
    CDocEnvironment env{&ui, &profile, {}, {}};
    CQVDoc current(env);
    QVERIFY(current.OnNewDocument());
    // Two settings that a new project does not have, so finding them in the imported document
    // shows that the style was taken from here.
    current.CurrentMenu.MenuType = MENU_FIXED;
    current.CurrentMenu.FontColor = 0x123456;

    // Nine items on three levels, the numbers the summary must give. The last one has no text,
    // which leaves only its indent.
    const QStringList tree = {
        "Products | /products/", "  Laptops", "    Gaming | /laptops/gaming", "    Business | /laptops/business",
        "  Phones | /phones/", "    Android | /phones/android", "Support", "  FAQ | faq.html", "  ",
    };
    // The current project's style.
    {
        CQVDoc fresh(env);
        QVERIFY(fresh.OnNewDocument());
        Seen seen;
        // Answers are used up in the order they are queued: first the path for the file question,
        // then the script for the summary. That is why two dialogs are expected.
        ui.AnswerPath(Fixture("mega-menu.html")).AnswerWith(Face(ui, seen, CImportSummaryDialog::kCurrentStyle, "import-summary"));
        QVERIFY(CProjectImport::Run(ui, &current, fresh));
        QCOMPARE(ui.Dialogs().size(), size_t(2));
        QCOMPARE(ui.Dialogs()[0].caption, std::string("Импорт структуры"));
        QVERIFY(ui.Messages().empty());
        // The ninth item is compared apart, because the face shows a placeholder for an item
        // without text while the document keeps the text empty.
        QCOMPARE(seen.tree.mid(0, 8), tree.mid(0, 8));
        QCOMPARE(seen.tree.last(), QString("  (пустой пункт)"));
        QCOMPARE(seen.counts, QString("Пунктов: 9, уровней: 3"));
        QCOMPARE(seen.notes, QString("Не взято: 2 ссылки навигации рядом с первой ссылкой пункта или вне её списков"));
        QVERIFY(seen.currentStyleEnabled);
        QCOMPARE(Items(fresh.CurrentMenu.FirstItem), tree);
        QCOMPARE(fresh.CurrentMenu.MenuType, MENU_FIXED);
        QCOMPARE(fresh.CurrentMenu.FontColor, COLORREF(0x123456));
        QVERIFY(fresh.IsModified());
        // The import counts as a change to be saved, but leaves no step that Undo could take back
        // to the empty new project.
        QVERIFY(!fresh.CanUndo());
        // The project it was styled after keeps its own items.
        QCOMPARE(Items(current.CurrentMenu.FirstItem).first(), QString("Home | ") + QString::fromStdString(current.CurrentMenu.FirstItem->Url));
    }
    // The style of a new project, chosen; and the only one without an open project. Items
    // below the third level are counted as moved.
    for (const CQVDoc* open : {static_cast<const CQVDoc*>(&current), static_cast<const CQVDoc*>(nullptr)}) {
        // The recorder is shared by all the imports in this test, so dialogs and messages of the
        // previous one are dropped first.
        ui.Clear();
        CQVDoc fresh(env);
        QVERIFY(fresh.OnNewDocument());
        Seen seen;
        ui.AnswerPath(Fixture("tabs.txt")).AnswerWith(Face(ui, seen, CImportSummaryDialog::kNewStyle));
        QVERIFY(CProjectImport::Run(ui, open, fresh));
        QCOMPARE(seen.counts, QString("Пунктов: 8, уровней: 3; глубже третьего уровня было 2, они перенесены на третий"));
        QCOMPARE(seen.notes, QString("Ничего не отброшено."));
        // Taking over a style needs a project to take it from, so without one that choice is
        // disabled.
        QCOMPARE(seen.currentStyleEnabled, open != nullptr);
        QCOMPARE(fresh.CurrentMenu.MenuType, MENU_STANDARD);
        QCOMPARE(Items(fresh.CurrentMenu.FirstItem).first(), QString("Home | index.html"));
    }
}

// Bad input, a source of nothing, a text the code page cannot hold: a message naming the
// file and where it stopped, and no project (the summary is not even shown for the first two).
void ImportFacesTest::refusedSourcesMakeNothing() {
    CRecordingUI ui;
    CProfile profile;
    CDocEnvironment env{&ui, &profile, {}, {}};
    // Each case gives the file, a part of the message that must appear, and the number of dialogs:
    // 1 if the file is refused before the summary, 2 if only after it.
    const struct {
        const char* file;
        const char* where;
        size_t dialogs;
    } cases[] = {
        {"broken-level.csv", "строка 3: уровень 3 идёт после уровня 1", 1},
        {"blank.txt", "в тексте структуры нет пунктов", 1},
        {"codepage.txt", "строка 2: Символ «", 2},
    };
    for (const auto& c : cases) {
        ui.Clear();
        CQVDoc fresh(env);
        QVERIFY(fresh.OnNewDocument());
        Seen seen;
        ui.AnswerPath(Fixture(c.file));
        // The summary's answer is queued only where the summary is expected; elsewhere it would
        // stay unused and fail the check for answers left over.
        if (c.dialogs == 2) ui.AnswerWith(Face(ui, seen, CImportSummaryDialog::kNewStyle));
        QVERIFY2(!CProjectImport::Run(ui, nullptr, fresh), c.file);
        QCOMPARE(ui.AnswersLeft(), size_t(0));
        QVERIFY2(ui.Dialogs().size() == c.dialogs && ui.Messages().size() == 1, c.file);
        const std::string text = ui.Messages()[0].text;
        QVERIFY2(text.find(Fixture(c.file)) != std::string::npos, text.c_str());
        QVERIFY2(text.find(c.where) != std::string::npos, text.c_str());
        // The document is still as OnNewDocument made it, with its Home item and unmodified, so a
        // refusal leaves no half-made import behind.
        QCOMPARE(Items(fresh.CurrentMenu.FirstItem).first(), QString("Home | ") + QString::fromStdString(fresh.CurrentMenu.FirstItem->Url));
        QVERIFY(!fresh.IsModified());
    }
}

// The summary and a refusal each in one language, the English edition's as the Russian's:
// the summary's counts, what was left out and the items moved up, and the reader's reason.
void ImportFacesTest::eachEditionSaysItAllInItsLanguage_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("ru") << false << "Пунктов: 9, уровней: 3"
                        << "Не взято: 2 ссылки навигации рядом с первой ссылкой пункта или вне её списков"
                        << "импортировать нельзя:\nстрока 3: уровень 3 идёт после уровня 1 без уровней между ними";
    QTest::newRow("en") << true << "Items: 9, levels: 3"
                        << "Left out: 2 links of the navigation beside an item's first link or outside its lists"
                        << "cannot be imported:\nline 3: level 3 follows level 1 without the levels between";
}

void ImportFacesTest::eachEditionSaysItAllInItsLanguage() {
    QFETCH(bool, english);
    QFETCH(QString, counts);
    QFETCH(QString, notes);
    QFETCH(QString, refusal);
    // Held in a named local for the whole test, since a temporary would be gone at the end of its
    // own statement. It comes before the dialogs and documents that have to use the language.
    const CEnglishEdition edition(english);
    CRecordingUI ui;
    CProfile profile;
    CDocEnvironment env{&ui, &profile, {}, {}};
    CQVDoc fresh(env);
    QVERIFY(fresh.OnNewDocument());
    Seen seen;
    const char* picture = english ? "import-summary-en" : "import-summary-ru";
    ui.AnswerPath(Fixture("mega-menu.html")).AnswerWith(Face(ui, seen, CImportSummaryDialog::kNewStyle, picture));
    QVERIFY(CProjectImport::Run(ui, nullptr, fresh));
    // The first recorded dialog is the file question, the second the summary.
    QCOMPARE(QString::fromStdString(ui.Dialogs()[1].caption), english ? "Import Structure" : "Импорт структуры");
    QCOMPARE(seen.counts, counts);
    QCOMPARE(seen.notes, notes);

    ui.Clear();
    CQVDoc refused(env);
    QVERIFY(refused.OnNewDocument());
    // Only the path is queued, as this file is refused before any summary: level 3 follows level 1
    // with no level 2 between.
    ui.AnswerPath(Fixture("broken-level.csv"));
    QVERIFY(!CProjectImport::Run(ui, nullptr, refused));
    QVERIFY(ui.Messages().size() == 1);
    const QString text = QString::fromStdString(ui.Messages()[0].text);
    // Only the end is compared, because the message also names the file, whose path differs from
    // machine to machine.
    QVERIFY2(text.endsWith(refusal), qPrintable(text));
}

QTEST_MAIN(ImportFacesTest)
#include "ImportFacesTest.moc"
