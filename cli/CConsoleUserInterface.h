#pragma once
#include <iosfwd>
#include <string>

#include "platform/IUserInterface.h"

// The user interface of qvrn when nobody answers: message boxes are printed as their
// text to the error stream and get the answer that changes nothing (OK when that is
// the only button, else No or Cancel); dialogs are cancelled; the clipboard is kept
// in memory; OpenExternal starts the desktop's opener. A file error is printed as
// "qvrn COMMAND: PATH: message", naming the file even where the message does not.
class CConsoleUserInterface : public IUserInterface {
public:
    // command: the name of the qvrn command the messages are of ("export-html").
    explicit CConsoleUserInterface(std::ostream& err, std::string command = {});

    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    bool DoModal(CDialogModel& model) override;
    void SetClipboardText(const std::string& text) override;
    void OpenExternal(const std::string& pathOrUrl) override;
    void ShowFileError(const CFileException& e, const std::string& caption) override;

    const std::string& ClipboardText() const { return m_clipboard; }

private:
    std::ostream& m_err;
    std::string m_command;
    std::string m_clipboard;
};
