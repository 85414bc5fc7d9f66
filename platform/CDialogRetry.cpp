#include "platform/CDialogRetry.h"

#include "platform/IUserInterface.h"

std::optional<CDialogRefusal> CDialogRetry::Confirm(CDialogModel& model, const CControlValues& values,
                                                    IUserInterface& ui) {
    std::optional<CDialogRefusal> refusal = model.Apply(values);
    // An empty message means OK could not be pressed: there is nothing to tell.
    if (refusal && !refusal->message.empty())
        ui.MessageBox(refusal->message, kCaption, MB_OK | MB_ICONEXCLAMATION);
    return refusal;
}
