/*
 * Exchanges two texts and four search-place flags with the dialog. All six are read into copies
 * and checked before any is stored, so a refused value leaves the previous search settings whole.
 */
#include "document/CFindAndReplaceDialog.h"

#include "document/CDialogExchange.h"

CControlValues CFindAndReplaceDialog::GetControls() const {
    using X = CDialogExchange;
    return {{X::Key(IDC_FIND), FindText},         {X::Key(IDC_REPLACE), ReplaceText},
            {X::Key(IDC_IN_LABELS), InLabels},    {X::Key(IDC_IN_URLS), InUrls},
            {X::Key(IDC_IN_TARGETS), InTargets},  {X::Key(IDC_IN_TOOLTIPS), InTooltips}};
}

std::optional<std::string> CFindAndReplaceDialog::SetControls(const CControlValues& values) {
    using X = CDialogExchange;
    // The copies start from the current settings as fallback values.
    bool labels = InLabels, urls = InUrls, targets = InTargets, tooltips = InTooltips;
    std::string find = FindText, replace = ReplaceText;
    if (auto r = X::TakeFlag(values, IDC_IN_LABELS, labels)) return r;
    if (auto r = X::TakeFlag(values, IDC_IN_URLS, urls)) return r;
    if (auto r = X::TakeFlag(values, IDC_IN_TARGETS, targets)) return r;
    if (auto r = X::TakeFlag(values, IDC_IN_TOOLTIPS, tooltips)) return r;
    if (auto r = X::TakeText(values, IDC_FIND, find)) return r;
    if (auto r = X::TakeText(values, IDC_REPLACE, replace)) return r;
    // This test needs the newly read search text, so it follows the reads. Returning a string
    // instead of nullopt makes it a refusal, and nothing is stored.
    if (!IsOkEnabled(find)) return std::string();
    InLabels = labels;
    InUrls = urls;
    InTargets = targets;
    InTooltips = tooltips;
    FindText = find;
    ReplaceText = replace;
    return std::nullopt;
}
