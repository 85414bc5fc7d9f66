/*
 * Catches exceptions at event delivery, reports them on stderr and in a message box, and lets the
 * event loop go on.
 */
#include "app/CGuardedApplication.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <new>

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        Report("There is not enough memory to finish the operation.");
    } catch (const std::exception& e) {
        Report(e.what());
    } catch (...) {
        Report("An unknown error stopped the operation.");
    }
    // After a failure the event counts as not handled.
    return false;
}

void CGuardedApplication::Report(const char* what) {
    std::fprintf(stderr, "quorvane: %s\n", what);
    // A failure while the box itself is up goes to the console only.
    if (m_reporting) return;
    // The box runs an event loop of its own, whose events pass through notify again; the flag
    // keeps a second failure from opening another box.
    m_reporting = true;
    QMessageBox::critical(activeWindow(), QStringLiteral("Quorvane"),
                          QStringLiteral("The operation stopped: %1").arg(QString::fromLocal8Bit(what)));
    m_reporting = false;
}
