/*
 * Maps the checked radio button to Choice and decides when OK may be pressed. CanChoose is the one
 * rule behind the button shown, the answer accepted and the state of OK, so the three agree.
 */
#include "document/dialogs/CWelcomeDialog.h"

#include "document/dialogs/CDialogExchange.h"

int CWelcomeDialog::ControlOf(int choice) {
    // Follows the order of the Choice enumerators, not of the control numbers: 2 gives IDC_LAST
    // (1189), 3 gives IDC_EXAMPLES (1187).
    static const int ids[kChoiceCount] = {IDC_NEW, IDC_OPEN, IDC_LAST, IDC_EXAMPLES, IDC_HELP};
    return choice >= 0 && choice < kChoiceCount ? ids[choice] : 0;
}

CControlValues CWelcomeDialog::GetControls() const {
    // A remembered choice of the last file means nothing once there is no last file.
    const long long shown = CanChoose(Choice) ? Choice : NewMenu;
    return {{CDialogExchange::Key(IDC_NEW), shown}};
}

long long CWelcomeDialog::ChoiceShown(const CControlValues& shown, long long otherwise) {
    auto it = shown.find(CDialogExchange::Key(IDC_NEW));
    if (it == shown.end()) return otherwise;
    if (const long long* n = std::get_if<long long>(&it->second)) return *n;
    // A value of another kind becomes -1, which CanChoose refuses, so OK stays disabled.
    return -1;
}

bool CWelcomeDialog::CanChoose(long long choice) const {
    if (choice < 0 || choice >= kChoiceCount) return false;
    return choice != OpenLastFile || !LastFile.empty();
}

std::optional<std::string> CWelcomeDialog::SetControls(const CControlValues& values) {
    auto it = values.find(CDialogExchange::Key(IDC_NEW));
    // Tested before ChoiceShown, which would turn the wrong kind into -1 and lose the message.
    if (it != values.end() && !std::holds_alternative<long long>(it->second)) {
        SetRefusedControl(IDC_NEW);
        return CDialogExchange::WrongKindMessage(IDC_NEW);
    }
    const long long choice = ChoiceShown(values, Choice);
    if (!CanChoose(choice)) {
        SetRefusedControl(IDC_NEW);
        // The optional holds a value, so this still counts as a refusal.
        return std::string();
    }
    Choice = static_cast<int>(choice);
    return std::nullopt;
}

bool CWelcomeDialog::IsControlEnabled(int controlId, const CControlValues& shown) const {
    (void)shown;
    if (controlId == IDC_LAST) return !LastFile.empty();
    return true;
}

bool CWelcomeDialog::IsOkEnabled(const CControlValues& shown) const { return CanChoose(ChoiceShown(shown, Choice)); }
