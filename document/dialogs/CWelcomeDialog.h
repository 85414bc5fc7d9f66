#pragma once
#include "platform/CTranslation.h"
#include <string>

#include "platform/CDialogModel.h"
#include "res/resource.h"

// The first action offered when the program starts without a project (template 216).
// The five radio buttons are one group, exchanged as the index of the checked one
// under the key of the first; "Открыть последний файл" needs a last file to open.
class CWelcomeDialog : public CDialogModel {
public:
    enum : int {
        IDC_NEW = 1184,
        IDC_OPEN = 1186,
        IDC_LAST = 1189,
        IDC_EXAMPLES = 1187,
        IDC_HELP = 1188,
    };
    // The choices in tab order, as Choice holds them.
    enum Choice : int { NewMenu = 0, OpenMenu = 1, OpenLastFile = 2, OpenExamples = 3, OpenHelp = 4 };
    static constexpr int kChoiceCount = 5;

    int Choice = NewMenu;
    std::string LastFile;

    int TemplateId() const override { return IDD_WELCOME; }
    std::string Caption() const override { return QV_TR("Core", "Добро пожаловать"); }
    CControlValues GetControls() const override;
    // Refuses, without a message, no choice and the last file while there is none (OK
    // cannot be pressed then); a value that is no index is refused with the message.
    std::optional<std::string> SetControls(const CControlValues& values) override;

    bool IsControlEnabled(int controlId, const CControlValues& shown) const override;
    bool IsOkEnabled(const CControlValues& shown) const override;

    // The control ID of a choice, in tab order; 0 for no choice.
    static int ControlOf(int choice);

private:
    bool CanChoose(long long choice) const;
    static long long ChoiceShown(const CControlValues& shown, long long otherwise);
};
