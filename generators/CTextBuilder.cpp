/*
 * Fills printf-style templates into the tail of a growing text without a temporary string per
 * field. Both Fill overloads enlarge the text to an upper bound, run a raw pointer through the
 * literals and WriteField, then cut the text to what was written. One scans its template on each
 * call; the other walks the parts that the Template constructor has already split and checked.
 * Only the bounds carried by the arguments keep that pointer inside the text, so a piece must not
 * write more than its bound.
 */
#include "generators/CTextBuilder.h"

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace {
constexpr auto Copy = &CTextBuilder::Copy;

const char* FieldKindMessage(char field) {
    switch (field) {
    case 's': return "%s takes a text";
    case 'd': return "%d takes a number";
    default: return "%c takes a character";
    }
}
}  // namespace

inline char* CTextBuilder::WriteField(char* p, char field, const Arg& a) {
    switch (field) {
    case 's':
        if (a.kind == Arg::Text) return Copy(p, a.text.data(), a.text.size());
        if (a.kind == Arg::Written) return a.piece.write(p, a.piece.source, a.piece.extra);
        return nullptr;
    case 'd':
        if (a.kind != Arg::Number) return nullptr;
        // The longest value, -9223372036854775808, takes exactly 20 characters, so to_chars cannot
        // run out of room and its error code is not examined.
        return std::to_chars(p, p + kNumberBound, a.number).ptr;
    default:  // 'c'
        // A number is also accepted here and taken as a character code, so 65 gives A in ASCII.
        if (a.kind != Arg::Char && a.kind != Arg::Number) return nullptr;
        *p++ = a.kind == Arg::Char ? a.ch : static_cast<char>(a.number);
        return p;
    }
}

void CTextBuilder::Append(std::string& out, const Piece& piece) {
    const size_t old = out.size();
    out.resize(old + piece.bound);
    char* const begin = out.data();
    // The piece writes while the text still has its full bound; the resize that cuts the text runs
    // afterwards.
    out.resize(piece.write(begin + old, piece.source, piece.extra) - begin);
}

// The text is sized once for the longest possible result, written through a pointer,
// and cut to what was written: one growth check per template instead of one per field.
void CTextBuilder::Fill(std::string_view tmpl, const Arg* args, size_t count) {
    // The field marks are counted as well, so this overestimates: "a%d" with 7 reserves 3 + 20
    // bytes and keeps 2.
    size_t bound = tmpl.size();
    for (size_t k = 0; k < count; ++k) bound += args[k].bound;
    const size_t old = m_out.size();
    m_out.resize(old + bound);
    char* const begin = m_out.data();
    char* p = begin + old;
    // Restores the old length before throwing, so a caller that catches the error finds no
    // half-filled template in the text.
    const auto fail = [&](const char* what) {
        m_out.resize(old);
        throw std::logic_error(what);
    };

    size_t next = 0;
    const char* s = tmpl.data();
    const char* const end = s + tmpl.size();
    for (;;) {
        const char* mark = static_cast<const char*>(std::memchr(s, '%', end - s));
        if (!mark) break;
        p = Copy(p, s, mark - s);
        if (mark + 1 >= end) fail("template ends with a lone %");
        const char field = mark[1];
        s = mark + 2;
        // Handled before the argument checks, because %% consumes no argument.
        if (field == '%') {
            *p++ = '%';
            continue;
        }
        if (next >= count) fail("template has more fields than arguments");
        if (field != 's' && field != 'd' && field != 'c') fail("unknown template field");
        p = WriteField(p, field, args[next++]);
        if (!p) fail(FieldKindMessage(field));
    }
    p = Copy(p, s, end - s);
    if (next != count) fail("template has fewer fields than arguments");
    m_out.resize(p - begin);
}

// Splits "a%sb%%" into the parts (0, 1, s), (3, 1, %) and the end part (6, 0, 0), with one
// argument and a literal size of 3.
CTextBuilder::Template::Template(std::string_view text) : m_text(text) {
    m_text.append(kBlock, '\0');
    size_t start = 0;
    for (size_t i = text.find('%'); ; i = text.find('%', start)) {
        // The closing run takes a part too, so 24 parts allow 23 marks, %% included.
        if (m_partCount == kMaxParts) throw std::logic_error("template has too many fields");
        Part& part = m_parts[m_partCount++];
        part.offset = static_cast<uint32_t>(start);
        if (i == std::string_view::npos) {
            part.length = static_cast<uint32_t>(text.size() - start);
            m_literalSize += part.length;
            return;
        }
        if (i + 1 >= text.size()) throw std::logic_error("template ends with a lone %");
        part.length = static_cast<uint32_t>(i - start);
        part.field = text[i + 1];
        m_literalSize += part.length + (part.field == '%' ? 1 : 0);
        if (part.field != '%') {
            if (part.field != 's' && part.field != 'd' && part.field != 'c')
                throw std::logic_error("unknown template field");
            ++m_argCount;
        }
        start = i + 2;
    }
}

void CTextBuilder::Fill(const Template& tmpl, const Arg* args, size_t count) {
    // Checked before the text grows, so the walk below can take arguments without testing for
    // their end.
    if (count != tmpl.m_argCount)
        throw std::logic_error(count < tmpl.m_argCount ? "template has more fields than arguments"
                                                       : "template has fewer fields than arguments");
    // Literal runs are copied in whole blocks, which may write past their end.
    size_t bound = tmpl.m_literalSize + Template::kBlock;
    for (size_t k = 0; k < count; ++k) bound += args[k].bound;
    const size_t old = m_out.size();
    m_out.resize(old + bound);
    char* const begin = m_out.data();
    char* p = begin + old;
    const auto fail = [&](const char* what) {
        m_out.resize(old);
        throw std::logic_error(what);
    };

    const char* const text = tmpl.m_text.data();
    const Arg* a = args;
    for (size_t k = 0; k < tmpl.m_partCount; ++k) {
        const Template::Part& part = tmpl.m_parts[k];
        const char* literal = text + part.offset;
        std::memcpy(p, literal, Template::kBlock);  // most runs are no longer than one block
        // A run of 20 bytes is copied as 32, but p advances by 20, so the next write or the final
        // cut removes the excess.
        for (size_t i = Template::kBlock; i < part.length; i += Template::kBlock)
            std::memcpy(p + i, literal + i, Template::kBlock);
        p += part.length;
        if (part.field == 0) continue;
        if (part.field == '%') {
            *p++ = '%';
            continue;
        }
        p = WriteField(p, part.field, *a++);
        if (!p) fail(FieldKindMessage(part.field));
    }
    m_out.resize(p - begin);
}
