#pragma once
#include "document/dialogs/CDataExchange.h"
#include "platform/CDialogModel.h"

// The base of the dialog models whose controls are described once, in DoDataExchange,
// for both directions: opening shows the members, OK checks every control and, only
// when all of them pass, stores them.
class CDataExchangeModel : public CDialogModel {
public:
    CControlValues GetControls() const override;
    std::optional<std::string> SetControls(const CControlValues& values) override;

protected:
    // Exchanges every control in order; called with Load, Check and Save.
    virtual void DoDataExchange(CDataExchange& dx) = 0;
};
