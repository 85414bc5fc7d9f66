/*
 * Catches what escapes an event handler, reports it on stderr and in a message box, and returns to
 * the event loop.
 */
#include "app/CGuardedApplication.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <new>

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event) {
    // bad_alloc is caught before its base std::exception, or its own message would never be used.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        Report(tr("Операцию нельзя закончить: не хватает памяти.").toLocal8Bit().constData());
    } catch (const std::exception& e) {
        Report(e.what());
    } catch (...) {
        Report(tr("Операцию остановила неизвестная ошибка.").toLocal8Bit().constData());
    }
    return false;
}

void CGuardedApplication::Report(const char* what) {
    std::fprintf(stderr, "quorvane: %s\n", what);
    // A failure while the box itself is up goes to the console only.
    if (m_reporting) return;
    // The box runs an event loop whose events also pass through notify, so Report can be entered
    // again before critical returns.
    m_reporting = true;
    // Reads the text as local 8-bit, which is why notify encodes its translated messages that way.
    QMessageBox::critical(activeWindow(), QStringLiteral("Quorvane"),
                          tr("Операция остановлена: %1").arg(QString::fromLocal8Bit(what)));
    m_reporting = false;
}
