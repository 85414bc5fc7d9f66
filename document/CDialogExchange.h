#pragma once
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
    // false when the control is missing or holds something else.
    static bool Checked(const CControlValues& shown, int controlId);
    // What an edit box shows; empty when missing or not a text.
    static std::string TextOf(const CControlValues& shown, int controlId);
};
