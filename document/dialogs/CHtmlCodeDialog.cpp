/*
 * Builds the script tag for a page from the two check boxes and the script's name or path, and
 * copies it on request. SetControls and the click handlers update the members and Code, while
 * GetControls and OnControlChanged compute the text without touching them.
 */
#include "document/dialogs/CHtmlCodeDialog.h"

#include "document/dialogs/CDialogExchange.h"
#include "platform/IUserInterface.h"

namespace {
const std::string kCode = CDialogExchange::Key(CHtmlCodeDialog::IDC_CODE);
const std::string kAbsolute = CDialogExchange::Key(CHtmlCodeDialog::IDC_ABSOLUTE);
const std::string kSafe = CDialogExchange::Key(CHtmlCodeDialog::IDC_SAFE);

}  // namespace

// With useAbsolutePath false and scriptName "menu.js", the tag gets SRC="menu.js". The fallback
// follows after the line break only when safeBrowser is true.
std::string CHtmlCodeDialog::BuildCode(bool useAbsolutePath, bool safeBrowser, const std::string& scriptPath,
                                       const std::string& scriptName, const std::string& fallback) {
    const std::string& path = useAbsolutePath ? scriptPath : scriptName;
    const std::string script = "<SCRIPT SRC=\"" + path + "\"></SCRIPT>\r\n";
    return safeBrowser ? script + fallback : script;
}

void CHtmlCodeDialog::BuildCode() { Code = BuildCode(UseAbsolutePath, SafeBrowser, ScriptPath, ScriptName, Fallback); }

CControlValues CHtmlCodeDialog::GetControls() const {
    return {{kCode, BuildCode(UseAbsolutePath, SafeBrowser, ScriptPath, ScriptName, Fallback)},
            {kAbsolute, UseAbsolutePath},
            {kSafe, SafeBrowser}};
}

void CHtmlCodeDialog::OnClickCheck(int controlId, bool checked) {
    if (controlId == IDC_ABSOLUTE) UseAbsolutePath = checked;
    else if (controlId == IDC_SAFE) SafeBrowser = checked;
    BuildCode();
}

// Copies Code as last built, so BuildCode must have run since the members last changed.
void CHtmlCodeDialog::OnCopy() { m_ui.SetClipboardText(Code); }

bool CHtmlCodeDialog::OnControlChanged(int controlId, CControlValues& shown) const {
    if (controlId != IDC_ABSOLUTE && controlId != IDC_SAFE) return false;
    // A box missing from the shown values counts as its member stands.
    const bool absolute = CDialogExchange::Flag(shown, IDC_ABSOLUTE).value_or(UseAbsolutePath);
    const bool safe = CDialogExchange::Flag(shown, IDC_SAFE).value_or(SafeBrowser);
    shown[kCode] = BuildCode(absolute, safe, ScriptPath, ScriptName, Fallback);
    return true;
}

std::optional<std::string> CHtmlCodeDialog::SetControls(const CControlValues& values) {
    // Code may be older than the script names or fallback, and with no box changed nothing below
    // would rebuild it before the copy.
    BuildCode();
    if (auto v = CDialogExchange::Flag(values, IDC_ABSOLUTE); v && *v != UseAbsolutePath) OnClickCheck(IDC_ABSOLUTE, *v);
    if (auto v = CDialogExchange::Flag(values, IDC_SAFE); v && *v != SafeBrowser) OnClickCheck(IDC_SAFE, *v);
    // Comes last so that the clipboard gets the code for the new box states.
    if (auto v = CDialogExchange::Flag(values, IDC_COPY); v && *v) OnCopy();
    return std::nullopt;
}
