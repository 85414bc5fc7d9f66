/*
 * Runs the one DoDataExchange description in up to three passes over a control map: Load fills it,
 * the submitted values are laid over it, Check tests the result and Save stores it. A failed Check
 * returns before any member changes.
 */
#include "document/dialogs/CDataExchangeModel.h"

CControlValues CDataExchangeModel::GetControls() const {
    CControlValues controls;
    CDataExchange dx(CDataExchange::Load, controls);
    // Loading only reads the members.
    const_cast<CDataExchangeModel*>(this)->DoDataExchange(dx);
    return controls;
}

std::optional<std::string> CDataExchangeModel::SetControls(const CControlValues& values) {
    // Controls the user left alone keep what they showed.
    CControlValues controls = GetControls();
    for (const auto& [key, value] : values) controls[key] = value;

    CDataExchange check(CDataExchange::Check, controls);
    DoDataExchange(check);
    if (check.Failure()) {
        SetRefusedControl(check.FailedControl());
        return check.Failure();
    }

    // Save reads the same map that Check has just accepted, so its failure is not looked at.
    CDataExchange save(CDataExchange::Save, controls);
    DoDataExchange(save);
    return std::nullopt;
}
