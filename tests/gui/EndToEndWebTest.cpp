// The designer in process, from the main window to the file on disk: a project opens,
// an item is inserted through the menu, the preview shows it, the project is saved and
// the core reads the new item back.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWebEnginePage>

#include "app/CChildFrame.h"
#include "app/CLeftView.h"
#include "app/CMainFrame.h"
#include "app/CQVView.h"
#include "document/CQVDoc.h"
#include "document/dialogs/CItemPropertiesDialog.h"
#include "platform/CCodePage.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"
#include "support/CWebTestRun.h"

namespace {

// The texts the page shows, without those of its scripts.
QStringList PageTexts(QWebEngineView& view) {
    return CWebTestRun::RunJs(view,
                 "(() => { const w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
                 " const out = []; while (w.nextNode()) { const p = w.currentNode.parentElement;"
                 " if (p && p.closest('script,noscript')) continue;"
                 " const t = w.currentNode.textContent.trim(); if (t) out.push(t); } return out; })()")
        .toStringList();
}

bool TreeHolds(QTreeWidget& tree, const QString& text) {
    return !tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
}

}  // namespace

class EndToEndWebTest : public QObject {
    Q_OBJECT
private slots:
    void insertShowSaveAndReadBack();
};

void EndToEndWebTest::insertShowSaveAndReadBack() {
    QTemporaryDir work;
    const QString path = work.filePath("project.qvrp");
    QVERIFY(QFile::copy(QV_TEST_DATA "/codepages/cp1251-8bit.qvrp", path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    CRecordingUI ui;
    CProfile profile;
    CDocEnvironment env{&ui, &profile, QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"};
    CMainFrame frame(env, profile);
    frame.resize(1200, 800);
    frame.show();

    CQVDoc* doc = frame.OpenDocumentFile(path);
    QVERIFY(doc);
    QCOMPARE(frame.ActiveDocument(), doc);
    CChildFrame* child = frame.ActiveChild();
    QVERIFY(child && child->RightView() && child->LeftView());
    CQVView& preview = *child->RightView();

    // The project's texts are in windows-1251 and its page says so.
    const QString home = QString::fromUtf8("Главная");
    QTRY_VERIFY_WITH_TIMEOUT(PageTexts(preview).contains(home), 30000);
    QVERIFY(!PageTexts(preview).contains("Latest news"));

    // Insert through the menu: the item dialog is answered with a name and a link.
    ui.AnswerOk({{"1001", std::string("Latest news")}, {"1002", std::string("news.html")}});
    frame.RefreshCommandStates();
    QAction* insert = frame.Action(ID_EDIT_INSERT_ITEM);
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    insert->trigger();
    QCOMPARE(ui.Dialogs().size(), size_t(1));
    QCOMPARE(ui.Dialogs()[0].templateId, 131);
    QVERIFY(doc->IsModified());

    QTRY_VERIFY_WITH_TIMEOUT(PageTexts(preview).contains("Latest news"), 20000);
    QVERIFY(PageTexts(preview).contains(home));
    QVERIFY(TreeHolds(*child->LeftView(), "Latest news"));

    frame.RefreshCommandStates();
    QAction* save = frame.Action(ID_FILE_SAVE);
    QVERIFY(save && save->isEnabled());
    save->trigger();
    QVERIFY(!doc->IsModified());
    QCOMPARE(ui.Messages().size(), size_t(0));

    // The file as the core reads it: the new item right after the first one.
    CRecordingUI readerUi;
    CProfile readerProfile;
    CQVDoc reread(CDocEnvironment{&readerUi, &readerProfile, env.stylesDir, env.examplesDir});
    reread.SetHasPreview(false);
    QVERIFY(reread.OnOpenDocument(QFile::encodeName(path).toStdString()));
    const CMenuItem* first = reread.CurrentMenu.FirstItem;
    QVERIFY(first && first->Next);
    QCOMPARE(first->Text, CCodePage::FromUtf8("Главная", "windows-1251"));
    QCOMPARE(first->Next->Text, std::string("Latest news"));
    QCOMPARE(first->Next->Url, std::string("news.html"));
    QCOMPARE(CMenuDef::CountItems(reread.CurrentMenu.FirstItem),
             CMenuDef::CountItems(doc->CurrentMenu.FirstItem));

    // The project places its menu far to the right; brought into view, its new link
    // shows its address in the main window's status bar when pointed at.
    const QVariantList at =
        CWebTestRun::RunJs(preview,
              "(() => { const e = Array.from(document.querySelectorAll('a'))"
              ".find(e => e.textContent.trim() == 'Latest news'); if (!e) return [];"
              " e.scrollIntoView({inline: 'center'}); const r = e.getBoundingClientRect();"
              " return [r.left + r.width / 2, r.top + r.height / 2, e.href]; })()")
            .toList();
    QCOMPARE(at.size(), 3);
    QTest::qWait(100);
    QWidget* surface = preview.focusProxy() ? preview.focusProxy() : &preview;
    const QPoint point(at[0].toInt(), at[1].toInt());
    QTest::mouseMove(surface, point + QPoint(3, 0));
    QTest::mouseMove(surface, point);
    // The project puts a prefix before its links: the address the browser would follow.
    QVERIFY(at[2].toString().endsWith("/news.html"));
    QTRY_COMPARE_WITH_TIMEOUT(frame.StatusPrompt(), at[2].toString(), 10000);
    QDir().mkpath(QV_SCREENSHOT_DIR);
    QVERIFY(frame.grab().save(QV_SCREENSHOT_DIR "/end-to-end-inserted.png"));
}

int main(int argc, char** argv) { return CWebTestRun::Exec<EndToEndWebTest>(argc, argv); }

#include "EndToEndWebTest.moc"
