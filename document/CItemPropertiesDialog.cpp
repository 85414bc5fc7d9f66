/*
 * Edits the properties of a menu item, which is either a link or a piece of HTML. The HTML flag
 * decides which controls are usable, but both sets of values are exchanged, so switching the flag
 * does not discard the other set. Reading works on copies and stores them together at the end.
 */
#include "document/CItemPropertiesDialog.h"

#include "document/CDialogExchange.h"
#include "platform/CFileDialogModel.h"

namespace {
const char* const kTargets[] = {"_blank", "_parent", "_self", "_top"};
}

// The pointer carries no length and the array has no null at its end; a caller must know it holds
// four names.
const char* const* CItemPropertiesDialog::TargetItems() { return kTargets; }

CControlValues CItemPropertiesDialog::GetControls() const {
    using X = CDialogExchange;
    return {{X::Key(IDC_NAME), Name},      {X::Key(IDC_LINK), Link},     {X::Key(IDC_TOOLTIP), Tooltip},
            {X::Key(IDC_TARGET), Target},  {X::Key(IDC_IS_HTML), IsHtml}, {X::Key(IDC_HTML), Html}};
}

std::optional<std::string> CItemPropertiesDialog::SetControls(const CControlValues& values) {
    using X = CDialogExchange;
    std::string name = Name, link = Link, tooltip = Tooltip, target = Target, html = Html;
    bool isHtml = IsHtml;
    if (auto r = X::TakeText(values, IDC_NAME, name)) return r;
    if (auto r = X::TakeText(values, IDC_LINK, link)) return r;
    if (auto r = X::TakeText(values, IDC_TOOLTIP, tooltip)) return r;
    if (auto r = X::TakeText(values, IDC_TARGET, target)) return r;
    if (auto r = X::TakeFlag(values, IDC_IS_HTML, isHtml)) return r;
    if (auto r = X::TakeText(values, IDC_HTML, html)) return r;
    Name = name;
    Link = link;
    Tooltip = tooltip;
    Target = target;
    IsHtml = isHtml;
    Html = html;
    return std::nullopt;
}

// HTML and link controls exclude each other; the name, the flag itself and others stay enabled.
bool CItemPropertiesDialog::IsControlEnabled(int controlId, bool htmlChecked) {
    switch (controlId) {
        case IDC_HTML: return htmlChecked;
        case IDC_LINK:
        case IDC_TOOLTIP:
        case IDC_TARGET:
        case IDC_BROWSE: return !htmlChecked;
        default: return true;
    }
}

CFileDialogModel CItemPropertiesDialog::BrowseDialog() {
    return CFileDialogModel(true, "html", "", OFN_HIDEREADONLY,
                            "HTML Pages (*.html;*.htm)|*.html;*htm|All files (*.*)|*.*||", "Select File Name");
}

// Keeps what follows the last slash of either kind: "C:\site\news.html" gives "news.html". A path
// without a slash comes back whole, and one ending in a slash gives an empty link.
std::string CItemPropertiesDialog::LinkFromChosenFile(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
