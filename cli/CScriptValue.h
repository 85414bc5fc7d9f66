#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One JSON value of a run script: null, flag, number, text, array or object (keys in
// the order they were written). Parse reports the first error with its byte offset.
class CScriptValue {
public:
    enum Kind { Null, Bool, Number, String, Array, Object };

    CScriptValue() = default;
    static CScriptValue MakeBool(bool b);
    static CScriptValue MakeNumber(double n);
    static CScriptValue MakeString(std::string s);
    static CScriptValue MakeArray();
    static CScriptValue MakeObject();

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Null; }
    bool IsBool() const { return m_kind == Bool; }
    bool IsNumber() const { return m_kind == Number; }
    bool IsString() const { return m_kind == String; }
    bool IsArray() const { return m_kind == Array; }
    bool IsObject() const { return m_kind == Object; }
    // A number without a fractional part that fits a long long.
    bool IsInteger() const;

    bool AsBool() const { return m_bool; }
    double AsNumber() const { return m_number; }
    long long AsInteger() const { return static_cast<long long>(m_number); }
    const std::string& AsString() const { return m_string; }
    const std::vector<CScriptValue>& Items() const { return m_items; }
    const std::vector<std::pair<std::string, CScriptValue>>& Members() const { return m_members; }
    // The member of an object, or null when absent (or not an object).
    const CScriptValue* Find(const std::string& key) const;

    void Append(CScriptValue v) { m_items.push_back(std::move(v)); }
    void Set(const std::string& key, CScriptValue v);

    // Compact JSON text (numbers that are integers without a fraction).
    std::string Write() const;
    static std::string Quote(const std::string& text);

    struct ParseError {
        size_t offset;
        std::string message;
    };
    // The value, or the error; the whole text must be one value (blanks around it allowed).
    static std::pair<std::optional<CScriptValue>, ParseError> Parse(const std::string& text);

private:
    Kind m_kind = Null;
    bool m_bool = false;
    double m_number = 0;
    std::string m_string;
    std::vector<CScriptValue> m_items;
    std::vector<std::pair<std::string, CScriptValue>> m_members;
};
