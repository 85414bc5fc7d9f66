#include "document/CValueListDialog.h"

#include "document/CDialogExchange.h"

CControlValues CValueListDialog::GetControls() const {
    const long long shown = Index >= 0 && Index < ITEM_COUNT ? Index : -1;
    return {{CDialogExchange::Key(IDC_LIST), shown}};
}

std::optional<std::string> CValueListDialog::SetControls(const CControlValues& values) {
    // What the list shows when it opens: a value outside it is no selection.
    int index = Index >= 0 && Index < ITEM_COUNT ? Index : -1;
    if (values.count(CDialogExchange::Key(IDC_LIST))) {
        if (auto r = CDialogExchange::TakeInt(values, IDC_LIST, index)) return r;
        if (index < 0 || index >= ITEM_COUNT) return CDialogExchange::RangeMessage(0, ITEM_COUNT - 1);
    }
    Index = index;
    return std::nullopt;
}
