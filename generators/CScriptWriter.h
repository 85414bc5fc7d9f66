#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

class CScriptSink;

// Appends the lines of a generated script to one text. A template is written as it
// reads in the output, with ${name} where a value goes:
//
//   w.Write("document.write('#menuspan${id} { width:${width}px; }');\r\n",
//           {{"id", menuId}, {"width", width}});
//
// Values are texts, taken as they are (escaping is the caller's part, see CMarkup),
// or whole numbers. Menu texts are always values, never templates, so a "${" typed
// by the author is written as it stands.
class CScriptWriter {
public:
    // One named value of a template. A text given as a temporary is kept by the field
    // itself, so a list of fields may be kept in a variable and used line after line.
    struct Field {
        Field(std::string_view fieldName, std::string_view value) : name(fieldName), text(value) {}
        Field(std::string_view fieldName, const std::string& value) : name(fieldName), text(value) {}
        Field(std::string_view fieldName, std::string&& value)
            : name(fieldName), owned(std::move(value)), isOwned(true) {}
        Field(std::string_view fieldName, const char* value) : name(fieldName), text(value) {}
        Field(std::string_view fieldName, int32_t value) : name(fieldName), number(value), isNumber(true) {}
        Field(std::string_view fieldName, uint32_t value)
            : name(fieldName), number(static_cast<int32_t>(value)), isNumber(true) {}
        Field(std::string_view fieldName, int64_t value) : name(fieldName), number(value), isNumber(true) {}
        // A character would pass as its code; write it as a text.
        Field(std::string_view, char) = delete;

        std::string_view Text() const { return isOwned ? std::string_view(owned) : text; }

        std::string_view name;
        std::string_view text;
        std::string owned;
        int64_t number = 0;
        bool isNumber = false;
        bool isOwned = false;
    };
    using Fields = std::initializer_list<Field>;

    // With a sink, Spill hands what has been written to it once it has grown large.
    explicit CScriptWriter(std::string& out, CScriptSink* sink = nullptr) : m_out(out), m_sink(sink) {}

    // Appends the template with each ${name} replaced by the value of that name. A
    // name without a value, or a "${" without its "}", is a fault of the template and
    // raises std::logic_error with the text left as it was.
    CScriptWriter& Write(std::string_view tmpl, Fields fields = {}) {
        return Write(tmpl, std::span<const Field>(fields.begin(), fields.size()));
    }
    // The same with values kept in a list of their own (see CGenerationContext::FontFields).
    CScriptWriter& Write(std::string_view tmpl, std::span<const Field> fields);
    // Appends a text that is ready as it is.
    CScriptWriter& Append(std::string_view text) {
        m_out.append(text);
        return *this;
    }
    // Hands the text to the sink once it has grown large (see CScriptSink::Spill).
    void Spill();
    // Makes room at once for extra bytes on top of the room the text has already, where
    // the text is held whole.
    void Reserve(size_t extra) {
        if (!m_sink) m_out.reserve(m_out.capacity() + extra);
    }

    // A filled template as a text of its own, for parts that are written more than once.
    static std::string Fill(std::string_view tmpl, Fields fields);

private:
    std::string& m_out;
    CScriptSink* const m_sink;
};
