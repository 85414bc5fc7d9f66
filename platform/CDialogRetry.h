#pragma once
#include <optional>

#include "CDialogModel.h"

class IUserInterface;

// The one confirm step every face of a dialog shares: OK hands the values to the
// model; a refusal is shown to the person (the application's caption, exclamation
// icon) and returned, so that the face keeps the dialog open with the focus on the
// refused control and lets the person try again.
class CDialogRetry {
public:
    static constexpr const char* kCaption = "Quorvane";

    // nullopt: the model took the values and the dialog closes.
    static std::optional<CDialogRefusal> Confirm(CDialogModel& model, const CControlValues& values,
                                                 IUserInterface& ui);
};
