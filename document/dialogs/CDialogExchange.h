#pragma once
#include <optional>
#include <string>

#include "platform/CControlValue.h"

// What the dialog models share besides the exchange routines of CDataExchange: the
// key of a control in the control values and the refusal of a value of the wrong kind.
class CDialogExchange {
public:
    static std::string Key(int controlId) { return std::to_string(controlId); }

    // The message of a value of the wrong kind, such as a font for an edit box.
    static std::string WrongKindMessage(int controlId);

    // What a check box or radio button shows (a number counts as checked when not 0);
    // nullopt when the control is missing or holds something else.
    static std::optional<bool> Flag(const CControlValues& shown, int controlId);
    // Flag, false when there is none.
    static bool Checked(const CControlValues& shown, int controlId) { return Flag(shown, controlId).value_or(false); }
    // What a list, swatch or other number control holds (a flag counts as 0 or 1);
    // nullopt when the control is missing or holds something else.
    static std::optional<long long> Number(const CControlValues& shown, int controlId);
    // What an edit box shows (a number as its digits); empty when missing or no text.
    static std::string TextOf(const CControlValues& shown, int controlId);
};
