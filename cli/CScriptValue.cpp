/*
 * Holds a JSON value as a tagged tree, reads it from text and writes it back on one line. Reading
 * is a recursive descent: the first character of a value picks the branch, and arrays and objects
 * come back to the same entry point for what they contain. The parsing steps share one read
 * position and one error record, and an empty optional carries a failure up to the caller. Writing
 * walks the finished tree and quotes strings and keys by the same function.
 */
#include "cli/CScriptValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// The factories start from a default value, which is Null, and set the kind together with the one
// field that belongs to it. Code that reads a value must look at m_kind first, as Write does.
CScriptValue CScriptValue::MakeBool(bool b) {
    CScriptValue v;
    v.m_kind = Bool;
    v.m_bool = b;
    return v;
}
CScriptValue CScriptValue::MakeNumber(double n) {
    CScriptValue v;
    v.m_kind = Number;
    v.m_number = n;
    return v;
}
CScriptValue CScriptValue::MakeString(std::string s) {
    CScriptValue v;
    v.m_kind = String;
    v.m_string = std::move(s);
    return v;
}
CScriptValue CScriptValue::MakeArray() {
    CScriptValue v;
    v.m_kind = Array;
    return v;
}
CScriptValue CScriptValue::MakeObject() {
    CScriptValue v;
    v.m_kind = Object;
    return v;
}

// True for a whole number that fits a long long: 3.0 passes, 2.5 does not. The bound lies just
// below 2^63 (about 9.223e18), so the cast in Write cannot overflow. NaN fails because it is
// unequal to itself, infinity because of the bound.
bool CScriptValue::IsInteger() const {
    return m_kind == Number && std::floor(m_number) == m_number && std::fabs(m_number) < 9.2e18;
}

// Searches the members in order and gives null for an absent key. The pointer leads into this
// value's own member list, so do not hold it across a Set.
const CScriptValue* CScriptValue::Find(const std::string& key) const {
    for (const auto& [k, v] : m_members)
        if (k == key) return &v;
    return nullptr;
}

// A key that is already present keeps its place and takes the new value, so keys stay unique and
// Write gives them in the order they were first set.
void CScriptValue::Set(const std::string& key, CScriptValue v) {
    for (auto& [k, old] : m_members)
        if (k == key) {
            old = std::move(v);
            return;
        }
    m_members.emplace_back(key, std::move(v));
}

std::string CScriptValue::Quote(const std::string& text) {
    std::string out = "\"";
    // The loop variable is unsigned so that bytes from 0x80 up do not turn negative and fall under
    // the 0x20 test; UTF-8 text thus passes through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string CScriptValue::Write() const {
    switch (m_kind) {
        case Null: return "null";
        case Bool: return m_bool ? "true" : "false";
        case Number: {
            // Whole numbers are written without point or exponent: 1e17 gives 100000000000000000,
            // where the format below would give 1e+17.
            if (IsInteger()) return std::to_string(static_cast<long long>(m_number));
            char buf[32];
            // Seventeen significant digits are enough to read the same double back, at the price
            // of longer text: 0.1 comes out as 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", m_number);
            return buf;
        }
        case String: return Quote(m_string);
        case Array: {
            std::string out = "[";
            for (size_t i = 0; i < m_items.size(); ++i) out += (i ? ", " : "") + m_items[i].Write();
            return out + "]";
        }
        case Object: {
            std::string out = "{";
            for (size_t i = 0; i < m_members.size(); ++i)
                out += (i ? ", " : "") + Quote(m_members[i].first) + ": " + m_members[i].second.Write();
            return out + "}";
        }
    }
    return "null";
}

namespace {
// Reads one text once. It keeps a reference to the text, so the text must outlive the parser.
class Parser {
public:
    explicit Parser(const std::string& text) : m_text(text) {}

    // The text must hold exactly one value, with blanks allowed around it. For "1 2" the first
    // value is read, then dropped, and the error points at offset 2.
    std::optional<CScriptValue> Document() {
        std::optional<CScriptValue> v = Value(0);
        if (!v) return std::nullopt;
        Blanks();
        if (m_pos != m_text.size()) return Fail("unexpected text after the value");
        return v;
    }
    // An empty message means that no fault has been recorded.
    CScriptValue::ParseError error{0, ""};

private:
    // Keeps the first fault only, so the offset stays at the innermost cause while callers unwind.
    // StringText calls this just for the record and returns its own empty optional, as its result
    // type differs.
    std::optional<CScriptValue> Fail(const std::string& message) {
        if (error.message.empty()) error = {m_pos, message};
        return std::nullopt;
    }
    void Blanks() {
        while (m_pos < m_text.size() &&
               (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
            ++m_pos;
    }
    // Moves on only after a full match; near the end of the text the shorter remainder simply
    // compares unequal. What follows the word is left to the caller: in "nullx" the x is refused
    // by the check after the value.
    bool Literal(const char* word) {
        size_t n = std::char_traits<char>::length(word);
        if (m_text.compare(m_pos, n, word) != 0) return false;
        m_pos += n;
        return true;
    }

    // depth is the number of arrays and objects around this value, 0 at the top. Blanks before the
    // value are skipped here, those after it are left to the caller.
    std::optional<CScriptValue> Value(int depth) {
        // Deep nesting is no script; refuse it before the stack runs out.
        if (depth > 200) return Fail("nesting too deep");
        Blanks();
        if (m_pos >= m_text.size()) return Fail("a value is missing");
        const char c = m_text[m_pos];
        if (c == '{') return ObjectValue(depth);
        if (c == '[') return ArrayValue(depth);
        if (c == '"') {
            std::optional<std::string> s = StringText();
            if (!s) return std::nullopt;
            return CScriptValue::MakeString(*s);
        }
        if (Literal("true")) return CScriptValue::MakeBool(true);
        if (Literal("false")) return CScriptValue::MakeBool(false);
        if (Literal("null")) return CScriptValue();
        if (c == '-' || (c >= '0' && c <= '9')) return NumberValue();
        return Fail("unexpected character");
    }

    // Checks the number's form by hand and gives strtod only the accepted span, so other spellings
    // strtod knows, such as hex or "inf", never reach it. "-1.5e3" gives -1500.
    std::optional<CScriptValue> NumberValue() {
        const size_t start = m_pos;
        if (m_text[m_pos] == '-') ++m_pos;
        // Passes over a run of digits and tells whether there was at least one, which is how "-",
        // "1." and "1e" are refused.
        auto digits = [&] {
            size_t from = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') ++m_pos;
            return m_pos > from;
        };
        if (!digits()) return Fail("a number needs digits");
        if (m_pos < m_text.size() && m_text[m_pos] == '.') {
            ++m_pos;
            if (!digits()) return Fail("a number needs digits after the point");
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) ++m_pos;
            if (!digits()) return Fail("a number needs digits in its exponent");
        }
        return CScriptValue::MakeNumber(std::strtod(m_text.substr(start, m_pos - start).c_str(), nullptr));
    }

    // Encodes a code point in one to four bytes, the lead byte holding the top bits and each
    // further byte six more. 0xE9 gives 0xC3 0xA9.
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::optional<unsigned> Hex4() {
        if (m_pos + 4 > m_text.size()) return std::nullopt;
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = m_text[m_pos++];
            v <<= 4;
            if (h >= '0' && h <= '9') v |= h - '0';
            else if (h >= 'a' && h <= 'f') v |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F') v |= h - 'A' + 10;
            else return std::nullopt;
        }
        return v;
    }

    // Entered at the opening quote, left just past the closing one. Object keys are read here too.
    std::optional<std::string> StringText() {
        ++m_pos;  // the opening quote
        std::string out;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) {
                // Steps back so that the reported offset is that of the character itself.
                --m_pos;
                Fail("a control character in a string");
                return std::nullopt;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as a string that
            // is not closed.
            if (m_pos >= m_text.size()) break;
            const char e = m_text[m_pos++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::optional<unsigned> cp = Hex4();
                    if (!cp) {
                        Fail("a bad \\u escape");
                        return std::nullopt;
                    }
                    unsigned code = *cp;
                    if (code >= 0xD800 && code < 0xDC00 && m_text.compare(m_pos, 2, "\\u") == 0) {
                        m_pos += 2;
                        std::optional<unsigned> low = Hex4();
                        if (!low || *low < 0xDC00 || *low > 0xDFFF) {
                            Fail("a bad surrogate pair");
                            return std::nullopt;
                        }
                        code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    --m_pos;
                    Fail("an unknown escape");
                    return std::nullopt;
            }
        }
        Fail("a string is not closed");
        return std::nullopt;
    }

    // Entered at the bracket. The empty array is settled before the loop, because the loop demands
    // a value after each comma; that is why "[1,]" fails.
    std::optional<CScriptValue> ArrayValue(int depth) {
        ++m_pos;
        CScriptValue array = CScriptValue::MakeArray();
        Blanks();
        if (m_pos < m_text.size() && m_text[m_pos] == ']') {
            ++m_pos;
            return array;
        }
        for (;;) {
            std::optional<CScriptValue> v = Value(depth + 1);
            if (!v) return std::nullopt;
            array.Append(std::move(*v));
            Blanks();
            if (m_pos < m_text.size() && m_text[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] == ']') {
                ++m_pos;
                return array;
            }
            return Fail("expected ',' or ']'");
        }
    }

    // Follows the pattern of ArrayValue, with a quoted key and a colon before each value; a comma
    // before the closing brace fails with "expected a key".
    std::optional<CScriptValue> ObjectValue(int depth) {
        ++m_pos;
        CScriptValue object = CScriptValue::MakeObject();
        Blanks();
        if (m_pos < m_text.size() && m_text[m_pos] == '}') {
            ++m_pos;
            return object;
        }
        for (;;) {
            Blanks();
            if (m_pos >= m_text.size() || m_text[m_pos] != '"') return Fail("expected a key");
            std::optional<std::string> key = StringText();
            if (!key) return std::nullopt;
            Blanks();
            if (m_pos >= m_text.size() || m_text[m_pos] != ':') return Fail("expected ':'");
            ++m_pos;
            std::optional<CScriptValue> v = Value(depth + 1);
            if (!v) return std::nullopt;
            // A repeated key overwrites the earlier value: {"a":1,"b":2,"a":3} ends as a = 3, b =
            // 2, in that order.
            object.Set(*key, std::move(*v));
            Blanks();
            if (m_pos < m_text.size() && m_text[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_text.size() && m_text[m_pos] == '}') {
                ++m_pos;
                return object;
            }
            return Fail("expected ',' or '}'");
        }
    }

    const std::string& m_text;
    size_t m_pos = 0;
};
}  // namespace

// Callers tell success by the optional: it is empty exactly when the error carries a message. The
// error is read only after Document has run.
std::pair<std::optional<CScriptValue>, CScriptValue::ParseError> CScriptValue::Parse(const std::string& text) {
    Parser parser(text);
    std::optional<CScriptValue> v = parser.Document();
    return {std::move(v), parser.error};
}
