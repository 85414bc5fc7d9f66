/*
 * Fills templates in one pass from left to right: literal text is copied, and each name in braces
 * is looked up among the fields and its value appended to the caller's text. Values are not
 * scanned again, so a mark inside one stays as it is.
 */
#include "generators/CScriptWriter.h"

#include <charconv>
#include <stdexcept>

#include "generators/CScriptSink.h"

namespace {
void AppendValue(std::string& out, const CScriptWriter::Field& field) {
    if (!field.isNumber) {
        out.append(field.Text());
        return;
    }
    // The longest int64_t has 20 characters with its sign, so to_chars cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, field.number).ptr;
    out.append(digits, end);
}

const CScriptWriter::Field* Find(std::span<const CScriptWriter::Field> fields, std::string_view name) {
    for (const CScriptWriter::Field& field : fields)
        if (field.name == name) return &field;
    return nullptr;
}
}  // namespace

CScriptWriter& CScriptWriter::Write(std::string_view tmpl, std::span<const Field> fields) {
    const size_t old = m_out.size();
    size_t from = 0;
    for (;;) {
        const size_t mark = tmpl.find("${", from);
        // Without a further mark the count is npos less from, which substr cuts to the rest of the
        // template.
        m_out.append(tmpl.substr(from, mark - from));
        if (mark == std::string_view::npos) return *this;
        const size_t close = tmpl.find('}', mark + 2);
        const std::string_view name =
            close == std::string_view::npos ? std::string_view() : tmpl.substr(mark + 2, close - mark - 2);
        const Field* field = name.empty() ? nullptr : Find(fields, name);
        if (!field) {
            // Takes back what this call appended, leaving earlier text alone.
            m_out.resize(old);
            throw std::logic_error(
                "The template \"" + std::string(tmpl) + "\" has no value for \"" +
                std::string(tmpl.substr(mark, close == std::string_view::npos ? 2 : close + 1 - mark)) +
                "\".");
        }
        AppendValue(m_out, *field);
        from = close + 1;
    }
}

void CScriptWriter::Spill() {
    CScriptSink::Spill(m_out, m_sink);
}

std::string CScriptWriter::Fill(std::string_view tmpl, Fields fields) {
    std::string text;
    CScriptWriter(text).Write(tmpl, fields);
    return text;
}
