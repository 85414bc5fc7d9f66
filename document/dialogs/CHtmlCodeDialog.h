#pragma once
#include "platform/CTranslation.h"
#include <string>

#include "platform/CDialogModel.h"
#include "res/resource.h"

class IUserInterface;

// The HTML code dialog (template 139): the SCRIPT tag to paste into pages, with the
// choice of the script's full path and of a script-less fallback list.
// Controls: 1001 the code (read-only text), 1033 "Абсолютный путь к файлу *.JS",
// 1034 "Безопасный браузер ..." (check boxes), 1029 "Копировать" (true presses it).
class CHtmlCodeDialog : public CDialogModel {
public:
    enum : int { IDC_CODE = 1001, IDC_COPY = 1029, IDC_ABSOLUTE = 1033, IDC_SAFE = 1034 };

    // The clipboard is reached through ui when "Копировать" is pressed.
    explicit CHtmlCodeDialog(IUserInterface& ui) : m_ui(ui) {}

    std::string Code;
    bool UseAbsolutePath = false;
    bool SafeBrowser = false;
    std::string ScriptName;  // file name and extension of the exported script
    std::string ScriptPath;  // its full path
    std::string Fallback;    // the NOSCRIPT list of the top items

    int TemplateId() const override { return IDD_HTML_CODE; }
    std::string Caption() const override { return QV_TR("Core", "HTML код меню "); }
    // Code is rebuilt from the members, as the dialog does when it opens.
    CControlValues GetControls() const override;
    // Check boxes first (each rebuilds Code), then "Копировать" when pressed.
    std::optional<std::string> SetControls(const CControlValues& values) override;

    // Called when the dialog opens and after either check box is clicked.
    void BuildCode();
    static std::string BuildCode(bool useAbsolutePath, bool safeBrowser, const std::string& scriptPath,
                                 const std::string& scriptName, const std::string& fallback);
    // A click on check box 1033 or 1034 with its new state.
    void OnClickCheck(int controlId, bool checked);
    // "Копировать": the whole code goes to the clipboard.
    void OnCopy();

    // A click on either check box shows the code for the boxes as they now stand.
    bool OnControlChanged(int controlId, CControlValues& shown) const override;

private:
    IUserInterface& m_ui;
};
