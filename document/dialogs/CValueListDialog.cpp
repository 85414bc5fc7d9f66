/*
 * Exchanges a list selection in two passes: a Check pass that can refuse, then a Save pass into a
 * local index that reaches Index last. A refused answer therefore leaves Index unchanged.
 */
#include "document/dialogs/CValueListDialog.h"

#include "document/dialogs/CDataExchange.h"
#include "document/dialogs/CDialogExchange.h"

namespace {
// Accepts 0 to 9; both -1 and 10 count as no selection.
bool Listed(int index) { return index >= 0 && index < CValueListDialog::ITEM_COUNT; }
}  // namespace

CControlValues CValueListDialog::GetControls() const {
    return {{CDialogExchange::Key(IDC_LIST), static_cast<long long>(Listed(Index) ? Index : -1)}};
}

std::optional<std::string> CValueListDialog::SetControls(const CControlValues& values) {
    // The current selection stands in when the answer leaves the list out.
    CControlValues controls = GetControls();
    for (const auto& [key, value] : values) controls[key] = value;
    // What the list shows when it opens: a value outside it is no selection.
    int32_t index = Listed(Index) ? Index : -1;
    CDataExchange check(CDataExchange::Check, controls);
    check.Index(IDC_LIST, index, ITEM_COUNT);
    if (check.Failure()) return check.Failure();
    CDataExchange save(CDataExchange::Save, controls);
    save.Index(IDC_LIST, index, ITEM_COUNT);
    Index = index;
    return std::nullopt;
}
