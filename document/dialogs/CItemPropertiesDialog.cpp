/*
 * Exchanges one item's six values and decides which controls suit a link item or a free HTML item.
 * It also describes the file dialog for the link and turns the chosen path into a link.
 */
#include "document/dialogs/CItemPropertiesDialog.h"

#include "document/dialogs/CDialogExchange.h"
#include "platform/CFileDialogModel.h"

namespace {
// TargetItemCount returns 4 separately and the array has no end mark, so change both together.
const char* const kTargets[] = {"_blank", "_parent", "_self", "_top"};
}

const char* const* CItemPropertiesDialog::TargetItems() { return kTargets; }

void CItemPropertiesDialog::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_NAME, Name);
    dx.Text(IDC_LINK, Link);
    dx.Text(IDC_TOOLTIP, Tooltip);
    dx.Text(IDC_TARGET, Target);
    dx.CheckBox(IDC_IS_HTML, IsHtml);
    dx.Text(IDC_HTML, Html);
}

bool CItemPropertiesDialog::IsControlEnabled(int controlId, bool htmlChecked) {
    switch (controlId) {
        case IDC_HTML: return htmlChecked;
        case IDC_LINK:
        case IDC_TOOLTIP:
        case IDC_TARGET:
        case IDC_BROWSE_LINK: return !htmlChecked;
        default: return true;
    }
}

bool CItemPropertiesDialog::IsControlEnabled(int controlId, const CControlValues& shown) const {
    // A missing check box counts as not ticked, which leaves the link controls enabled.
    return IsControlEnabled(controlId, CDialogExchange::Checked(shown, IDC_IS_HTML));
}

CFileDialogModel CItemPropertiesDialog::BrowseDialog() {
    return CFileDialogModel(true, "html", "", OFN_HIDEREADONLY,
                            "HTML Pages (*.html;*.htm)|*.html;*htm|All files (*.*)|*.*||", "Select File Name");
}

// Either kind of slash ends the folder part: "C:\site\page.html" gives "page.html", and a path
// without a slash is returned whole.
std::string CItemPropertiesDialog::LinkFromChosenFile(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
