#pragma once
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/CPreviewScheme.h"

// What the programs that drive a browser share: a run of their own for the page files,
// and the page's answer to a script.
class CWebTestRun {
public:
    // Page files go to a folder of this run, not the user's own; as root the browser
    // needs its sandbox off.
    CWebTestRun() {
        qputenv("TMPDIR", m_temp.path().toLocal8Bit());
        qunsetenv("XDG_RUNTIME_DIR");
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    // Runs a Qt Test object in a fresh application.
    template <class Test>
    static int Exec(int argc, char** argv) {
        CWebTestRun run;
        CPreviewScheme::Register();
        QApplication app(argc, argv);
        Test test;
        return QTest::qExec(&test, argc, argv);
    }

    // The value the page gives for script, waiting up to ten seconds for it.
    static QVariant RunJs(QWebEngineView& view, const QString& script) {
        QVariant result;
        bool done = false;
        view.page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000)) qWarning("no answer from the page to %s", qPrintable(script));
        return result;
    }

private:
    QTemporaryDir m_temp;
};
