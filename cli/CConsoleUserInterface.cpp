/*
 * Lets document code that expects a person at a screen run from the command line. Messages and
 * file errors go to the stream given at construction, questions get a fixed answer at once, and
 * only OpenExternal starts another process and waits for it.
 */
#include "cli/CConsoleUserInterface.h"

#include <spawn.h>
#include <sys/wait.h>

#include <ostream>

#include "cli/CToolIo.h"
#include "platform/CDialogModel.h"
#include "platform/CTranslation.h"

extern char** environ;

CConsoleUserInterface::CConsoleUserInterface(std::ostream& err, std::string command)
    : m_err(err), m_command(std::move(command)) {}

int CConsoleUserInterface::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    (void)caption;
    m_err << text << "\n";
    // The mask drops the icon and default-button bits, so a yes/no question with an icon still
    // reaches its case.
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDNO;
    case MB_OKCANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

bool CConsoleUserInterface::DoModal(CDialogModel& model) {
    (void)model;
    return false;
}

void CConsoleUserInterface::ShowFileError(const CFileException& e, const std::string& caption) {
    (void)caption;
    CToolIo::PrintFileError(m_command, e, m_err);
}

void CConsoleUserInterface::SetClipboardText(const std::string& text) { m_clipboard = text; }

void CConsoleUserInterface::OpenExternal(const std::string& pathOrUrl) {
    // Started directly, without a shell, so that the path is never interpreted.
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(pathOrUrl.c_str()), nullptr};
    pid_t pid;
    // Returns an error number, not -1, when the program cannot be started; pid is then not usable,
    // hence the early return.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        m_err << "qvrn: "
              << CTranslation::Fill(QV_TR("Core", "не удаётся открыть %1: программа, которая его откроет (xdg-open), не найдена"),
                                    {pathOrUrl})
              << "\n";
        return;
    }
    int status = 0;
    // Blocks until the opener exits, which collects the child and gives its status. The exit code
    // is only meaningful after a normal exit, so WIFEXITED is tested first; death by a signal
    // counts as a failure.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        m_err << "qvrn: " << CTranslation::Fill(QV_TR("Core", "не удаётся открыть %1"), {pathOrUrl}) << "\n";
}
