#pragma once
#include <QApplication>

// The designer's QApplication: an exception that a handler lets through is shown as an
// error message at the edge of the event loop instead of ending the program, which Qt
// cannot unwind through.
class CGuardedApplication : public QApplication {
    Q_OBJECT
public:
    CGuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Report(const char* what);
    bool m_reporting = false;
};
