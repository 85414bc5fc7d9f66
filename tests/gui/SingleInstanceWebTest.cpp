// A start while a designer runs hands its project to that designer.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <thread>

#include "app/CMainFrame.h"
#include "app/CQVApp.h"
#include "app/CSingleInstance.h"
#include "document/CQVDoc.h"
#include "support/CRecordingUI.h"

namespace {
// The full path that the first designer must report, although the second start is given a relative
// one.
const QString kExample = QStringLiteral(QV_BINARY_DIR "/examples/fixed-vertical.qvrp");

// A socket file with nobody behind it, as a killed designer leaves it.
void MakeDeadSocket(const QString& path) {
    // Binding creates the socket file and closing the descriptor does not remove it. As nothing
    // listens on it, a later connection is refused although the file exists.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The structure was filled with zeros, so the copied name ends in a null byte as long as it is
    // shorter than sun_path.
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    ::close(fd);
    QVERIFY(QFile::exists(path));
}
}  // namespace

// The tests go from the text of a request, through a hand-over by the real program and one over a
// dead socket, to the command line option. They share the runtime folder, which keeps their
// sockets apart from those of a designer the user has open.
class SingleInstanceWebTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qputenv("QV_NO_FILE_TYPES", "1");
        QVERIFY(runtime.isValid());
        // The test's designer and the second start meet in a runtime folder of their own.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void RequestsAreWholeOnlyWithTheirLastLine_data();
    void RequestsAreWholeOnlyWithTheirLastLine();
    void ASecondStartOpensItsProjectInTheFirstDesigner();
    void ASocketLeftByAKilledDesignerIsTakenOver();
    void NewInstanceIsAnOptionOfItsOwn();

private:
    // Made with the test object, so it is there before initTestCase names it in the environment,
    // and it is removed after the last test.
    QTemporaryDir runtime;
};

void SingleInstanceWebTest::RequestsAreWholeOnlyWithTheirLastLine_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("parsed");
    QTest::addColumn<QStringList>("projects");
    using P = CSingleInstance::Parsed;
    // A space and a letter outside ASCII must come back unchanged: a path runs to the end of its
    // line and is not cut at spaces.
    QTest::newRow("made by Request") << CSingleInstance::Request({"/a b.qvrp", "/ц.qvrp"}) << int(P::Whole)
                                     << QStringList{"/a b.qvrp", "/ц.qvrp"};
    QTest::newRow("only to raise") << QByteArray("raise\n") << int(P::Whole) << QStringList{};
    // The first line is complete and gives its project, but "rai" has no line end yet, so the
    // request is Partial and more must be read.
    QTest::newRow("a line still coming") << QByteArray("open /a.qvrp\nrai") << int(P::Partial) << QStringList{"/a.qvrp"};
    QTest::newRow("nothing yet") << QByteArray() << int(P::Partial) << QStringList{};
    QTest::newRow("unknown line") << QByteArray("delete /a.qvrp\nraise\n") << int(P::Bad) << QStringList{};
    // The raise line closes a request, so even a well-formed line after it makes the whole request
    // Bad.
    QTest::newRow("more after raise") << QByteArray("raise\nopen /a.qvrp\n") << int(P::Bad) << QStringList{};
    QTest::newRow("open without a path") << QByteArray("open \nraise\n") << int(P::Bad) << QStringList{};
}

void SingleInstanceWebTest::RequestsAreWholeOnlyWithTheirLastLine() {
    QFETCH(QByteArray, request);
    QFETCH(int, parsed);
    QFETCH(QStringList, projects);
    QStringList got;
    QCOMPARE(int(CSingleInstance::ParseRequest(request, got)), parsed);
    // For a Bad request the list is left unchecked, so nothing may rely on it. For a Partial one
    // it must hold the projects read so far.
    if (parsed != int(CSingleInstance::Parsed::Bad)) QCOMPARE(got, projects);
}

void SingleInstanceWebTest::ASecondStartOpensItsProjectInTheFirstDesigner() {
    QTemporaryDir home;
    CRecordingUI ui;
    CQVApp app(QDir(home.path()).filePath("Quorvane.conf").toStdString(), &ui);
    app.Settings().splash = false;
    app.Settings().welcome = false;
    app.Settings().registerFileTypes = false;
    app.Settings().programPath = QV_BINARY_DIR "/quorvane";
    QVERIFY(app.InitInstance({}));
    // Must come before the second start, which would otherwise find nobody to take its project and
    // go on running as a designer itself.
    QVERIFY(app.ListenForLaterStarts());
    QCOMPARE(app.MainFrame()->MdiArea()->subWindowList().size(), 0);

    // The second start is the real program, named the project relative to its folder.
    QProcess second;
    // The copy includes XDG_RUNTIME_DIR as set in initTestCase, which is how both programs come to
    // use the same socket folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path());
    second.setProcessEnvironment(env);
    // The relative name makes sense in this folder alone, so the second start has to make it
    // absolute before handing it over; the last comparison checks that.
    second.setWorkingDirectory(QStringLiteral(QV_BINARY_DIR));
    second.start(QStringLiteral(QV_BINARY_DIR "/quorvane"), {"examples/fixed-vertical.qvrp"});
    QVERIFY(second.waitForStarted());
    // The first designer answers from its event loop, which the wait keeps turning.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    // Looked at before the exit code, which has no meaning after a crash.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(app.MainFrame()->MdiArea()->subWindowList().size(), 1);
    CQVDoc* doc = app.MainFrame()->ActiveDocument();
    QVERIFY(doc);
    QCOMPARE(QString::fromStdString(doc->GetPathName()), kExample);
}

void SingleInstanceWebTest::ASocketLeftByAKilledDesignerIsTakenOver() {
    const QString path = QDir(runtime.path()).filePath("dead-designer");
    MakeDeadSocket(path);
    CSingleInstance instance(path);
    // The file exists, but a refused connection must count as NoneRunning and not as NoAnswer, so
    // that the start goes on by itself.
    QCOMPARE(instance.HandOver({"/a.qvrp"}, 1000), CSingleInstance::Handed::NoneRunning);
    QStringList opened;
    int raised = 0;
    // A socket cannot be bound to a name that is already in the file system, so success here means
    // that the dead file was cleared away.
    QVERIFY(instance.Listen([&](const QString& p) { opened << p; }, [&] { ++raised; }));

    // A start that then comes is taken, from another thread's socket as from a process.
    CSingleInstance later(path);
    // Begins with a value other than the expected one, so the check below passes only if the
    // client thread has stored its result.
    CSingleInstance::Handed handed = CSingleInstance::Handed::NoAnswer;
    // HandOver waits for the answer, which comes from the event loop of this thread; called here
    // directly, it would hold up the loop it waits for.
    std::thread client([&] { handed = later.HandOver({"/b.qvrp"}); });
    QTRY_COMPARE(raised, 1);
    // The thread must have ended before its result is read. The opened list is complete by then as
    // well, because raise is the last line of a request.
    client.join();
    QCOMPARE(handed, CSingleInstance::Handed::Handed);
    QCOMPARE(opened, QStringList{"/b.qvrp"});
}

void SingleInstanceWebTest::NewInstanceIsAnOptionOfItsOwn() {
    const CQVApp::CommandLine line = CQVApp::ParseCommandLine({"--new-instance", "a.qvrp"});
    QVERIFY(line.newInstance);
    // The option must be recognised and kept apart from the project, so it appears neither among
    // the unknown words nor as the file name.
    QVERIFY(line.unknown.isEmpty());
    QCOMPARE(line.project, QString("a.qvrp"));
    QVERIFY(!CQVApp::ParseCommandLine({"a.qvrp"}).newInstance);
}

QTEST_MAIN(SingleInstanceWebTest)
#include "SingleInstanceWebTest.moc"
