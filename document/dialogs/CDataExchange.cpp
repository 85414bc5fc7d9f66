/*
 * Converts between dialog members and control values, one routine for each kind of field. Each
 * routine first gives up if a failure is recorded, then writes the control in Load mode, or reads,
 * parses and checks it in the other two, and stores the result only in Save mode. Save stores
 * field by field, so the fields ahead of a refused one would already be changed; a complete Check
 * pass has to come first if the members are to change together. A missing control is refused by
 * Int and UInt, while the other routines fall back on the member.
 */
#include "document/dialogs/CDataExchange.h"

#include "document/dialogs/CDialogExchange.h"
#include "platform/CTranslation.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

// These are the source texts; the uses pass them through CTranslation::Text before showing them.
const char* const CDataExchange::kIntMessage = QV_TR_NOOP("Core", "Пожалуйста, введите целое число.");
const char* const CDataExchange::kUIntMessage = QV_TR_NOOP("Core", "Пожалуйста, введите положительное целое число.");
const char* const CDataExchange::kRealMessage = QV_TR_NOOP("Core", "Пожалуйста, введите номер.");

namespace {

// The cast matters for bytes above 127, such as those of Cyrillic text: where char is signed they
// would be negative, which isspace does not accept.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A decimal whole number with optional blanks around it and an optional sign, as the
// platform's edit exchange reads it; nullopt for anything else or beyond 64 bits.
std::optional<long long> ParseInteger(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    // The increment steps over either sign, but only a minus sets the flag.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t digitsStart = i;
    unsigned long long n = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // Tested before each further digit, so that n * 10 + 9 still fits 64 unsigned bits. The
        // limit is 1844674407370955160: ten times that plus 9 ends in 609, below the maximum
        // ending in 615.
        if (n > (std::numeric_limits<unsigned long long>::max() - 9) / 10) return std::nullopt;
        n = n * 10 + static_cast<unsigned>(text[i++] - '0');
    }
    // Refuses an empty text, blanks alone and a sign without digits.
    if (i == digitsStart) return std::nullopt;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // Anything left after the trailing blanks refuses the whole text, so "12 " gives 12 while
    // "12a" and "1 2" give nothing.
    if (i != text.size()) return std::nullopt;
    // The same limit holds for both signs, which keeps the negation below from overflowing; the
    // lowest 64-bit number, -9223372036854775808, is therefore refused too.
    if (n > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
    return negative ? -static_cast<long long>(n) : static_cast<long long>(n);
}

// A finite decimal real number with optional blanks around it; the point is always '.'.
std::optional<double> ParseReal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    size_t end = text.size();
    while (end > i && IsBlank(text[end - 1])) --end;
    const std::string body = text.substr(i, end - i);
    if (body.empty()) return std::nullopt;
    // Only plain decimal notation: no hexadecimal, "inf" or "nan".
    for (char c : body)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
            return std::nullopt;
    // strtod honours the locale's decimal point; read with the "C" rules regardless.
    const struct lconv* lc = std::localeconv();
    // The characters were checked before this swap, so a typed comma is refused even where the
    // locale uses one as its decimal point.
    std::string local = body;
    if (lc && lc->decimal_point && lc->decimal_point[0] && lc->decimal_point[0] != '.')
        for (char& c : local)
            if (c == '.') c = lc->decimal_point[0];
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* stop = nullptr;
    const double v = std::strtod(local.c_str(), &stop);
    // The character check lets malformed texts through, and the stop position catches them:
    // "1.5.2" stops after 1.5 and "1e" after 1. A number too large, such as 1e999, fails as
    // infinite.
    if (stop != local.c_str() + local.size() || !std::isfinite(v) || errno == ERANGE) return std::nullopt;
    return v;
}

}  // namespace

std::string CDataExchange::IntRangeMessage(long long min, long long max) {
    return CTranslation::Fill(QV_TR("Core", "Пожалуйста, введите целое число между %1 и %2."), {std::to_string(min), std::to_string(max)});
}

std::string CDataExchange::RealRangeMessage(double min, double max) {
    return CTranslation::Fill(QV_TR("Core", "Пожалуйста, введите номер между %1 и %2."), {FormatReal(min), FormatReal(max)});
}

std::string CDataExchange::FormatReal(double value) {
    char buffer[64];
    // Fifteen digits show 0.1 as "0.1", where seventeen would give 0.10000000000000001. Very large
    // or small values come out with an exponent, such as "1e+20", which ParseReal accepts.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    // Show the point as '.', whatever the process's locale says.
    const struct lconv* lc = std::localeconv();
    if (lc && lc->decimal_point && lc->decimal_point[0] && lc->decimal_point[0] != '.')
        for (char& c : text)
            if (c == lc->decimal_point[0]) c = '.';
    return text;
}

const CControlValue* CDataExchange::Find(int id) const {
    auto it = m_controls.find(CDialogExchange::Key(id));
    return it == m_controls.end() ? nullptr : &it->second;
}

// Accepts a number, a text to parse or a flag as 0 or 1. An empty result means the failure is
// already recorded, so callers just return. A missing control gets the caller's message, a value
// of another kind the wrong-kind message.
std::optional<long long> CDataExchange::ReadInteger(int id, const char* message) {
    const CControlValue* v = Find(id);
    std::optional<long long> n;
    if (!v) {
        n = std::nullopt;
    } else if (const auto* number = std::get_if<long long>(v)) {
        n = *number;
    } else if (const auto* text = std::get_if<std::string>(v)) {
        n = ParseInteger(*text);
    } else if (const auto* flag = std::get_if<bool>(v)) {
        n = *flag ? 1 : 0;
    } else {
        Fail(id, CDialogExchange::WrongKindMessage(id));
        return std::nullopt;
    }
    if (!n) Fail(id, message);
    return n;
}

void CDataExchange::Text(int id, std::string& value) {
    if (!Active()) return;
    if (m_mode == Load) {
        m_controls[CDialogExchange::Key(id)] = value;
        return;
    }
    const CControlValue* v = Find(id);
    std::string text;
    if (!v) {
        // With no control given, the member's own text is stored back, so nothing changes.
        text = value;
    } else if (const auto* s = std::get_if<std::string>(v)) {
        text = *s;
    } else if (const auto* number = std::get_if<long long>(v)) {
        text = std::to_string(*number);
    } else {
        Fail(id, CDialogExchange::WrongKindMessage(id));
        return;
    }
    if (m_mode == Save) value = text;
}

void CDataExchange::Int(int id, int32_t& value) {
    Int(id, value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

void CDataExchange::Int(int id, int32_t& value, int32_t min, int32_t max) {
    if (!Active()) return;
    if (m_mode == Load) {
        m_controls[CDialogExchange::Key(id)] = std::to_string(value);
        return;
    }
    std::optional<long long> n = ReadInteger(id, CTranslation::Text(kIntMessage));
    if (!n) return;
    // The full 32-bit range stands for "no limits", where naming the bounds would not help the
    // user. With limits 1 to 10, a value of 11 gets the message with the bounds.
    const bool wholeRange =
        min == std::numeric_limits<int32_t>::min() && max == std::numeric_limits<int32_t>::max();
    if (*n < min || *n > max) {
        // A number beyond 32 bits is not a number the field can hold.
        Fail(id, wholeRange ? std::string(CTranslation::Text(kIntMessage)) : IntRangeMessage(min, max));
        return;
    }
    if (m_mode == Save) value = static_cast<int32_t>(*n);
}

void CDataExchange::UInt(int id, int32_t& value) {
    if (!Active()) return;
    if (m_mode == Load) {
        m_controls[CDialogExchange::Key(id)] = std::to_string(value);
        return;
    }
    // Text that is no number and a negative number get the same message; 0 is accepted.
    std::optional<long long> n = ReadInteger(id, CTranslation::Text(kUIntMessage));
    if (!n) return;
    // The field holds a signed 32-bit number: larger values would turn negative.
    if (*n < 0 || *n > std::numeric_limits<int32_t>::max()) {
        Fail(id, CTranslation::Text(kUIntMessage));
        return;
    }
    if (m_mode == Save) value = static_cast<int32_t>(*n);
}

void CDataExchange::Real(int id, double& value, double min, double max) {
    if (!Active()) return;
    if (m_mode == Load) {
        m_controls[CDialogExchange::Key(id)] = FormatReal(value);
        return;
    }
    const CControlValue* v = Find(id);
    std::optional<double> d;
    if (!v) {
        // The member's value still goes through the range check below, so a member outside
        // min..max is refused even when its control is missing.
        d = value;
    } else if (const auto* number = std::get_if<long long>(v)) {
        d = static_cast<double>(*number);
    } else if (const auto* text = std::get_if<std::string>(v)) {
        d = ParseReal(*text);
    }
    // Flags and other kinds also arrive here without a number, and get the number message rather
    // than the wrong-kind one.
    if (!d) {
        Fail(id, CTranslation::Text(kRealMessage));
        return;
    }
    if (*d < min || *d > max) {
        Fail(id, RealRangeMessage(min, max));
        return;
    }
    if (m_mode == Save) value = *d;
}

void CDataExchange::CheckBox(int id, uint32_t& value) {
    if (!Active()) return;
    if (m_mode == Load) {
        m_controls[CDialogExchange::Key(id)] = value != 0;
        return;
    }
    const CControlValue* v = Find(id);
    bool state = value != 0;
    // Nothing to read, so state keeps what the member says.
    if (!v) {
    } else if (const auto* b = std::get_if<bool>(v)) {
        state = *b;
    } else if (const auto* number = std::get_if<long long>(v)) {
        state = *number != 0;
    } else {
        Fail(id, CDialogExchange::WrongKindMessage(id));
        return;
    }
    // Stores exactly 0 or 1, so a member holding 4 becomes 1 on Save even if its control was
    // missing.
    if (m_mode == Save) value = state ? 1 : 0;
}

void CDataExchange::Index(int id, int32_t& value, int count) {
    if (!Active()) return;
    if (m_mode == Load) {
        // A value without an entry shows no selection.
        m_controls[CDialogExchange::Key(id)] = static_cast<long long>(value >= 0 && value < count ? value : -1);
        return;
    }
    const CControlValue* v = Find(id);
    // Has to come before ReadInteger, which would record a failure for a missing control.
    if (!v) {
        // Left as it was shown: an unlisted value stays what it was.
        return;
    }
    std::optional<long long> n = ReadInteger(id, CTranslation::Text(kIntMessage));
    if (!n) return;
    // With 5 entries, a member of 7 is shown as -1, and reading -1 back keeps the 7. A member of 2
    // had a selection, so -1 falls through and is refused.
    if (*n == -1 && !(value >= 0 && value < count)) return;  // still no selection
    if (*n < 0 || *n >= count) {
        Fail(id, IntRangeMessage(0, count - 1));
        return;
    }
    if (m_mode == Save) value = static_cast<int32_t>(*n);
}

void CDataExchange::Color(int id, COLORREF& value) {
    if (!Active()) return;
    if (m_mode == Load) {
        m_controls[CDialogExchange::Key(id)] = static_cast<long long>(value);
        return;
    }
    const CControlValue* v = Find(id);
    if (!v) return;
    std::optional<long long> n = ReadInteger(id, CTranslation::Text(kIntMessage));
    if (!n) return;
    // Checked in 64 bits before the cast, which would otherwise wrap -1 to 0xFFFFFFFF and accept
    // it as a colour.
    if (*n < 0 || *n > 0xFFFFFFFFll) {
        Fail(id, IntRangeMessage(0, 0xFFFFFFFFll));
        return;
    }
    if (m_mode == Save) value = static_cast<COLORREF>(*n);
}
