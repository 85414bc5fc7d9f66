#include "document/CDialogExchange.h"

#include <climits>

std::string CDialogExchange::NotAnIntegerMessage() { return "Пожалуйста, введите целое число."; }

std::string CDialogExchange::RangeMessage(long long low, long long high) {
    return "Пожалуйста, введите целое число между " + std::to_string(low) + " и " + std::to_string(high) + ".";
}

std::string CDialogExchange::WrongKindMessage(int controlId) {
    return "Invalid value for control " + std::to_string(controlId) + ".";
}

std::optional<int> CDialogExchange::ParseInt(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    auto blank = [&](size_t k) { return text[k] == ' ' || text[k] == '\t'; };
    while (i < n && blank(i)) ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const size_t digitsStart = i;
    long long value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Too many digits for an int is not an int either.
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
        ++i;
    }
    if (i == digitsStart) return std::nullopt;
    while (i < n && blank(i)) ++i;
    if (i != n) return std::nullopt;
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> CDialogExchange::TakeText(const CControlValues& values, int controlId,
                                                     std::string& member) {
    auto it = values.find(Key(controlId));
    if (it == values.end()) return std::nullopt;
    const std::string* text = std::get_if<std::string>(&it->second);
    if (!text) return WrongKindMessage(controlId);
    member = *text;
    return std::nullopt;
}

std::optional<std::string> CDialogExchange::TakeInt(const CControlValues& values, int controlId, int& member) {
    auto it = values.find(Key(controlId));
    if (it == values.end()) return std::nullopt;
    if (const long long* number = std::get_if<long long>(&it->second)) {
        if (*number > INT_MAX || *number < INT_MIN) return NotAnIntegerMessage();
        member = static_cast<int>(*number);
        return std::nullopt;
    }
    if (const std::string* text = std::get_if<std::string>(&it->second)) {
        std::optional<int> parsed = ParseInt(*text);
        if (!parsed) return NotAnIntegerMessage();
        member = *parsed;
        return std::nullopt;
    }
    return NotAnIntegerMessage();
}

std::optional<std::string> CDialogExchange::TakeIntInRange(const CControlValues& values, int controlId,
                                                           int& member, int low, int high) {
    int value = member;
    if (auto refused = TakeInt(values, controlId, value)) return refused;
    if (value < low || value > high) return RangeMessage(low, high);
    member = value;
    return std::nullopt;
}

std::optional<std::string> CDialogExchange::TakeFlag(const CControlValues& values, int controlId, bool& member) {
    auto it = values.find(Key(controlId));
    if (it == values.end()) return std::nullopt;
    if (const bool* b = std::get_if<bool>(&it->second)) {
        member = *b;
        return std::nullopt;
    }
    if (const long long* n = std::get_if<long long>(&it->second)) {
        member = *n != 0;
        return std::nullopt;
    }
    return WrongKindMessage(controlId);
}
