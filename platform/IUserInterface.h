#pragma once
#include <string>

#include "CClipboardContent.h"
#include "CDialogModel.h"
#include "CFileException.h"
#include "MessageBoxTypes.h"

// Everything the core asks of the person in front of it. The designer answers with
// real windows, qvrn from a script or the console, the tests from a recording stub.
class IUserInterface {
public:
    virtual ~IUserInterface() = default;

    // A modal message box; type is MB_* buttons | MB_ICON*. Returns IDOK, IDYES, ...
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;

    // Shows the dialog until the user confirms or cancels. On confirm the interface hands
    // the entered values to model.SetControls; when that refuses them it shows the returned
    // message (MessageBox with MB_ICONEXCLAMATION) and keeps the dialog open. Returns true
    // for OK, false for Cancel.
    virtual bool DoModal(CDialogModel& model) = 0;

    // Puts text on the clipboard.
    virtual void SetClipboardText(const std::string& text) = 0;

    // The clipboard of the item commands (Copy, Cut, Paste). An interface without its own
    // keeps what was put until it is replaced; the plain text goes to SetClipboardText.
    virtual void SetClipboard(const CClipboardContent& content) {
        m_clipboard = content;
        SetClipboardText(content.text);
    }
    virtual CClipboardContent GetClipboard() { return m_clipboard; }

    // Opens a file or address in the user's browser or with its default program.
    virtual void OpenExternal(const std::string& pathOrUrl) = 0;

    // A file that could not be read or written: the message box of its message. An
    // interface that can say more names the file e concerns (e.m_strPath).
    virtual void ShowFileError(const CFileException& e, const std::string& caption) {
        MessageBox(e.GetErrorMessage(), caption, MB_OK | MB_ICONEXCLAMATION);
    }

private:
    CClipboardContent m_clipboard;
};
