#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/CControlValue.h"
#include "platform/Colors.h"

// Moves values between a dialog's members and its controls, the way the platform's
// exchange routines do: Load shows the members, Check parses and range-checks what
// the user entered without touching the members, Save stores it. After the first
// refused control every later routine does nothing, so the first error in exchange
// order is the one reported.
class CDataExchange {
public:
    enum Mode { Load, Check, Save };

    // In Load mode the routines write into controls; otherwise they read from it.
    CDataExchange(Mode mode, CControlValues& controls) : m_mode(mode), m_controls(controls) {}

    void Text(int id, std::string& value);
    // Any whole number; "Пожалуйста, введите целое число." otherwise.
    void Int(int id, int32_t& value);
    // A whole number within min..max (the bounds in the message).
    void Int(int id, int32_t& value, int32_t min, int32_t max);
    // A whole number of at least 0; "Пожалуйста, введите положительное целое число." otherwise.
    void UInt(int id, int32_t& value);
    // A real number within min..max, shown with up to 15 significant digits.
    void Real(int id, double& value, double min, double max);
    // A check box.
    void CheckBox(int id, uint32_t& value);
    // The selected entry of a list of count entries (-1: none selected).
    void Index(int id, int32_t& value, int count);
    // A colour swatch; any 32-bit colour value, no colour included.
    void Color(int id, COLORREF& value);

    const std::optional<std::string>& Failure() const { return m_failure; }
    // The control whose value was refused (0 while nothing was).
    int FailedControl() const { return m_failedControl; }

    // The platform's messages, exposed for the dialogs that check on their own.
    static std::string IntRangeMessage(long long min, long long max);
    static std::string RealRangeMessage(double min, double max);
    static std::string FormatReal(double value);

    static const char* const kIntMessage;
    static const char* const kUIntMessage;
    static const char* const kRealMessage;

private:
    const CControlValue* Find(int id) const;
    bool Active() const { return !m_failure.has_value(); }
    void Fail(int id, std::string message) {
        m_failedControl = id;
        m_failure = std::move(message);
    }
    // Reads a whole number from the control; the parse message on failure.
    std::optional<long long> ReadInteger(int id, const char* message);

    Mode m_mode;
    CControlValues& m_controls;
    std::optional<std::string> m_failure;
    int m_failedControl = 0;
};
