#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP into a call on the event loop, so that a program
// stopped from its terminal closes its windows the ordinary way (asking to save what
// changed) instead of dying with unsaved work. A second signal ends it at once.
class CQuitSignals : public QObject {
    Q_OBJECT
public:
    explicit CQuitSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~CQuitSignals() override;

private:
    static void Handler(int signal);
    void Deliver();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};
