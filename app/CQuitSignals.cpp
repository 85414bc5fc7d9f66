/*
 * Carries a signal from its handler into Qt's event loop by writing one byte to a socket pair
 * whose other end a notifier watches. The pair is global because a handler receives no object, so
 * one instance at a time owns it.
 */
#include "app/CQuitSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void Restore() {
    for (int s : kSignals) std::signal(s, SIG_DFL);
}

}  // namespace

CQuitSignals::CQuitSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {
    // An instance that finds the pair taken, or cannot create it, installs no handlers, and its
    // destructor leaves the pair alone.
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0) return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CQuitSignals::Deliver);
    struct sigaction action = {};
    action.sa_handler = &CQuitSignals::Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) sigaction(s, &action, nullptr);
}

CQuitSignals::~CQuitSignals() {
    if (!m_notifier) return;
    // Comes before the closing, so that a later signal does not reach Handler with closed
    // descriptors.
    Restore();
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void CQuitSignals::Handler(int signal) {
    (void)signal;
    // Only what is safe in a signal handler: the next signal ends the program.
    Restore();
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
}

void CQuitSignals::Deliver() {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(g_pipe[1], &byte, 1);
    if (m_onSignal) m_onSignal();
}
