#pragma once
#include <string>

// What the dialog models share besides the exchange routines of CDataExchange: the
// key of a control in the control values and the refusal of a value of the wrong kind.
class CDialogExchange {
public:
    static std::string Key(int controlId) { return std::to_string(controlId); }

    // The message of a value of the wrong kind, such as a font for an edit box.
    static std::string WrongKindMessage(int controlId);
};
