/*
 * Moves two arrow texts between the model and its edit boxes. Input is read into copies first, so
 * if the second text is refused, the first is not stored either and the model stays as it was.
 */
#include "document/CArrowsDialog.h"

#include "document/CDialogExchange.h"

CControlValues CArrowsDialog::GetControls() const {
    return {{CDialogExchange::Key(IDC_BACK), BackArrow}, {CDialogExchange::Key(IDC_FORWARD), ForwardArrow}};
}

std::optional<std::string> CArrowsDialog::SetControls(const CControlValues& values) {
    std::string back = BackArrow, forward = ForwardArrow;
    if (auto r = CDialogExchange::TakeText(values, IDC_BACK, back)) return r;
    if (auto r = CDialogExchange::TakeText(values, IDC_FORWARD, forward)) return r;
    BackArrow = back;
    ForwardArrow = forward;
    return std::nullopt;
}
