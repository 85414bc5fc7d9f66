/*
 * Builds the script tag a user pastes into a page, from two options: full path or bare name, and
 * with or without fallback HTML. One function does the building from its arguments alone; the
 * others call it with stored or merely shown flags. Code keeps the last text built from the stored
 * flags, and that text is what goes to the clipboard.
 */
#include "document/CHtmlCodeDialog.h"

#include "generators/CTextBuilder.h"
#include "platform/IUserInterface.h"

namespace {
const std::string kCode = std::to_string(CHtmlCodeDialog::IDC_CODE);
const std::string kCopy = std::to_string(CHtmlCodeDialog::IDC_COPY);
const std::string kAbsolute = std::to_string(CHtmlCodeDialog::IDC_ABSOLUTE);
const std::string kSafe = std::to_string(CHtmlCodeDialog::IDC_SAFE);

// No value means the key is missing or holds neither a flag nor a number, which lets callers fall
// back to the stored option.
std::optional<bool> Flag(const CControlValues& values, const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    if (const long long* n = std::get_if<long long>(&it->second)) return *n != 0;
    return std::nullopt;
}
}  // namespace

// The fallback follows the script tag on a new line, and only when safeBrowser is set.
std::string CHtmlCodeDialog::BuildCode(bool useAbsolutePath, bool safeBrowser, const std::string& scriptPath,
                                       const std::string& scriptName, const std::string& fallback) {
    const std::string& path = useAbsolutePath ? scriptPath : scriptName;
    if (safeBrowser) return CTextBuilder::Format("<SCRIPT SRC=\"%s\"></SCRIPT>\r\n%s", path, fallback);
    return CTextBuilder::Format("<SCRIPT SRC=\"%s\"></SCRIPT>\r\n", path);
}

void CHtmlCodeDialog::BuildCode() { Code = BuildCode(UseAbsolutePath, SafeBrowser, ScriptPath, ScriptName, Fallback); }

// Builds the text afresh instead of reading Code, which may not have been built yet.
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

// Copies Code as it stands, so BuildCode must have run since the last option change.
void CHtmlCodeDialog::OnCopy() { m_ui.SetClipboardText(Code); }

// Previews a click: it reads the flags on screen and replaces the shown text, while the model's
// options and Code stay unchanged.
bool CHtmlCodeDialog::OnControlChanged(int controlId, CControlValues& shown) const {
    if (controlId != IDC_ABSOLUTE && controlId != IDC_SAFE) return false;
    const bool absolute = Flag(shown, kAbsolute).value_or(UseAbsolutePath);
    const bool safe = Flag(shown, kSafe).value_or(SafeBrowser);
    shown[kCode] = BuildCode(absolute, safe, ScriptPath, ScriptName, Fallback);
    return true;
}

std::optional<std::string> CHtmlCodeDialog::SetControls(const CControlValues& values) {
    // Order matters: build, apply changed options, then copy. With absolute and copy both given as
    // true, the clipboard gets the text with the full path. Values of the wrong kind are skipped,
    // so this never refuses.
    BuildCode();
    if (auto v = Flag(values, kAbsolute); v && *v != UseAbsolutePath) OnClickCheck(IDC_ABSOLUTE, *v);
    if (auto v = Flag(values, kSafe); v && *v != SafeBrowser) OnClickCheck(IDC_SAFE, *v);
    if (auto v = Flag(values, kCopy); v && *v) OnCopy();
    return std::nullopt;
}
