/*
 * Exchanges the two texts and four search flags, and keeps an empty find text from being accepted.
 * SetControls works out the resulting find text first and hands over to CDataExchangeModel only
 * when that text passes IsOkEnabled.
 */
#include "document/dialogs/CFindAndReplaceDialog.h"

#include "document/dialogs/CDialogExchange.h"

void CFindAndReplaceDialog::DoDataExchange(CDataExchange& dx) {
    dx.CheckBox(IDC_IN_LABELS, InLabels);
    dx.CheckBox(IDC_IN_URLS, InUrls);
    dx.CheckBox(IDC_IN_TARGETS, InTargets);
    dx.CheckBox(IDC_IN_TOOLTIPS, InTooltips);
    dx.Text(IDC_FIND, FindText);
    dx.Text(IDC_REPLACE, ReplaceText);
}

std::optional<std::string> CFindAndReplaceDialog::SetControls(const CControlValues& values) {
    // What the find box would hold once the entered values are in it.
    CControlValues controls = GetControls();
    // Controls not passed keep their stored values, so passing only check boxes is still refused
    // while FindText is empty.
    for (const auto& [key, value] : values) controls[key] = value;
    std::string find;
    CDataExchange peek(CDataExchange::Check, controls);
    peek.Text(IDC_FIND, find);
    // A find value that fails the check is left for the base class to report.
    if (!peek.Failure()) {
        CDataExchange read(CDataExchange::Save, controls);
        read.Text(IDC_FIND, find);
        if (!IsOkEnabled(find)) {
            SetRefusedControl(IDC_FIND);
            return std::string();
        }
    }
    return CDataExchangeModel::SetControls(values);
}

bool CFindAndReplaceDialog::IsOkEnabled(const CControlValues& shown) const {
    return IsOkEnabled(CDialogExchange::TextOf(shown, IDC_FIND));
}
