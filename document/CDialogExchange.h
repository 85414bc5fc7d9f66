#pragma once
#include <optional>
#include <string>

#include "platform/CControlValue.h"

// The platform's data exchange between a dialog's controls and its members, on
// control values: each Take* reads one control when present (a control left out
// keeps what it showed), and returns the refusal message when the value fails its check.
class CDialogExchange {
public:
    static std::string Key(int controlId) { return std::to_string(controlId); }

    // The platform's messages of a failed int check.
    static std::string NotAnIntegerMessage();
    static std::string RangeMessage(long long low, long long high);
    // The message of a value of the wrong kind, such as a number for an edit box.
    static std::string WrongKindMessage(int controlId);

    // Edit text or combo text.
    static std::optional<std::string> TakeText(const CControlValues& values, int controlId, std::string& member);
    // Edit text to an int: a number, or a text of optional blanks, one sign and digits.
    static std::optional<std::string> TakeInt(const CControlValues& values, int controlId, int& member);
    // As TakeInt, then the range check low..high.
    static std::optional<std::string> TakeIntInRange(const CControlValues& values, int controlId, int& member,
                                                     int low, int high);
    // Check box state (a number counts as checked when not 0).
    static std::optional<std::string> TakeFlag(const CControlValues& values, int controlId, bool& member);

    // Parses a whole number as the platform's int exchange does; nullopt when it is none.
    static std::optional<int> ParseInt(const std::string& text);
};
