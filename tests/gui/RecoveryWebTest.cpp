// Crash recovery: a designer killed with SIGKILL leaves its modified project in a
// recovery copy, which the next start offers back; a save or a close takes the copy away.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "app/CAutosave.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "document/CQVDoc.h"
#include "document/CRecoveryFile.h"
#include "platform/CProfile.h"
#include "res/resource.h"
#include "support/CRecordingUI.h"
#include "support/CWebTestRun.h"

namespace {

constexpr const char* kChildMode = "QV_RECOVERY_CHILD";

// Records the questions and answers them with Yes once told to.
struct AnsweringUI : CRecordingUI {
    bool yes = false;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override {
        const int shown = CRecordingUI::MessageBox(text, caption, type);
        return yes ? IDYES : shown;
    }
};

struct Designer {
    AnsweringUI ui;
    CProfile profile;
    std::unique_ptr<CMainFrame> frame;

    explicit Designer(int autosaveSeconds) {
        profile.WriteProfileInt("Settings", "AutosaveSeconds", autosaveSeconds);
        CDocEnvironment env{&ui, &profile, QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"};
        frame = std::make_unique<CMainFrame>(env, profile);
        frame->show();
    }
};

QStringList Copies(const QString& folder) {
    return QDir(folder).entryList({"*.qvrp", "*.txt"}, QDir::Files, QDir::Name);
}

// The designer that is killed: a new project, changed, then it waits.
int RunChild(int argc, char** argv) {
    CWebTestRun run;
    QApplication app(argc, argv);
    Designer d(1);
    CQVDoc* doc = d.frame->NewDocument();
    if (!doc) return 3;
    doc->CurrentMenu.FirstItem->Text = "Changed before the kill";
    doc->SetModifiedFlag(true);
    return app.exec();
}

}  // namespace

class RecoveryWebTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_data = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
        m_folder = QString::fromStdString(CRecoveryFile::DefaultFolder());
    }
    void killedDesignerIsOfferedBackAtTheNextStart();
    void declinedCopiesGoAndSavesAndClosesTakeTheirCopy();

private:
    std::unique_ptr<QTemporaryDir> m_data;
    QString m_folder;
};

void RecoveryWebTest::killedDesignerIsOfferedBackAtTheNextStart() {
    QVERIFY(m_folder.startsWith(m_data->path()));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildMode, "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    // The first copy comes a second after the change.
    QTRY_COMPARE_WITH_TIMEOUT(Copies(m_folder).size(), 2, 20000);
    child.kill();  // SIGKILL: nothing of the designer's own cleanup runs
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(Copies(m_folder).size(), 2);

    Designer next(60);
    next.ui.yes = true;
    QCOMPARE(next.frame->OfferRecovery(), 1);
    QCOMPARE(next.ui.Messages().size(), size_t(1));
    QVERIFY(QString::fromStdString(next.ui.Messages()[0].text).contains("untitledmenu1"));
    CQVDoc* doc = next.frame->ActiveDocument();
    QVERIFY(doc);
    QCOMPARE(QString::fromStdString(doc->CurrentMenu.FirstItem->Text), QString("Changed before the kill"));
    QVERIFY(doc->IsModified());
    QCOMPARE(QString::fromStdString(doc->GetTitle()), QString("untitledmenu1"));
    QVERIFY(doc->GetPathName().empty());
    // The killed designer's copy is gone; the restored project has one of its own.
    QCOMPARE(Copies(m_folder).size(), 2);
    QVERIFY(!Copies(m_folder).first().startsWith(QString::number(child.processId()) + "-"));
    // Nothing more is offered while a designer runs, and a normal end leaves nothing.
    QCOMPARE(next.frame->OfferRecovery(), 0);
    next.frame.reset();
    QVERIFY(Copies(m_folder).isEmpty());
}

void RecoveryWebTest::declinedCopiesGoAndSavesAndClosesTakeTheirCopy() {
    // A copy left by a process that no longer runs, of a project with a path.
    QTemporaryDir projects;
    const QString path = projects.filePath("site.qvrp");
    QVERIFY(QFile::copy(QV_TEST_DATA "/files/v4_14.qvrp", path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        Designer first(60);
        CQVDoc* doc = first.frame->OpenDocumentFile(path);
        QVERIFY(doc);
        doc->SetModifiedFlag(true);
        first.frame->Autosave().SaveNow();
        QCOMPARE(Copies(m_folder).size(), 2);
        // Saving takes the copy away; so does an unmodified project at the next tick.
        first.frame->RunCommand(ID_FILE_SAVE);
        QVERIFY(!doc->IsModified());
        QVERIFY(Copies(m_folder).isEmpty());
        doc->SetModifiedFlag(true);
        first.frame->Autosave().SaveNow();
        QCOMPARE(Copies(m_folder).size(), 2);
        // Closing the project does too (unanswered, "save changes?" gets No).
        first.frame->RunCommand(ID_FILE_CLOSE);
        QTRY_VERIFY(first.frame->ChildFrames().isEmpty());
        QVERIFY(Copies(m_folder).isEmpty());
    }
    // A leftover from a pid no longer in use: declined, it goes.
    QDir().mkpath(m_folder);
    QVERIFY(QFile::copy(path, m_folder + "/999999999-1.qvrp"));
    QFile info(m_folder + "/999999999-1.txt");
    QVERIFY(info.open(QIODevice::WriteOnly));
    info.write(("999999999\nsite.qvrp\n" + path + "\n").toUtf8());
    info.close();
    Designer next(0);
    QCOMPARE(next.frame->OfferRecovery(), 0);
    QCOMPARE(next.ui.Messages().size(), size_t(1));
    QVERIFY(QString::fromStdString(next.ui.Messages()[0].text).contains(path.toStdString().c_str()));
    QVERIFY(next.frame->ChildFrames().isEmpty());
    QVERIFY(Copies(m_folder).isEmpty());
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kChildMode)) return RunChild(argc, argv);
    return CWebTestRun::Exec<RecoveryWebTest>(argc, argv);
}

#include "RecoveryWebTest.moc"
