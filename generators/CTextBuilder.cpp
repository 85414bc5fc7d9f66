#include "generators/CTextBuilder.h"

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace {
// The most characters a number of 64 bits takes, sign included.
constexpr size_t kNumberBound = 20;

constexpr auto Copy = &CTextBuilder::Copy;
}  // namespace

void CTextBuilder::Append(std::string& out, const Piece& piece) {
    const size_t old = out.size();
    out.resize(old + piece.bound);
    char* const begin = out.data();
    out.resize(piece.write(begin + old, piece.source, piece.extra) - begin);
}

// The text is sized once for the longest possible result, written through a pointer,
// and cut to what was written: one growth check per template instead of one per field.
void CTextBuilder::Fill(std::string_view tmpl, const Arg* args, size_t count) {
    size_t bound = tmpl.size();
    for (size_t k = 0; k < count; ++k) {
        const Arg& a = args[k];
        switch (a.kind) {
        case Arg::Text: bound += a.text.size(); break;
        case Arg::Written: bound += a.piece.bound; break;
        default: bound += kNumberBound; break;
        }
    }
    const size_t old = m_out.size();
    m_out.resize(old + bound);
    char* const begin = m_out.data();
    char* p = begin + old;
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
        if (field == '%') {
            *p++ = '%';
            continue;
        }
        if (next >= count) fail("template has more fields than arguments");
        const Arg& a = args[next++];
        switch (field) {
        case 's':
            if (a.kind == Arg::Text)
                p = Copy(p, a.text.data(), a.text.size());
            else if (a.kind == Arg::Written)
                p = a.piece.write(p, a.piece.source, a.piece.extra);
            else
                fail("%s takes a text");
            break;
        case 'd':
            if (a.kind != Arg::Number) fail("%d takes a number");
            p = std::to_chars(p, p + kNumberBound, a.number).ptr;
            break;
        case 'c':
            if (a.kind != Arg::Char && a.kind != Arg::Number) fail("%c takes a character");
            *p++ = a.kind == Arg::Char ? a.ch : static_cast<char>(a.number);
            break;
        default:
            fail("unknown template field");
        }
    }
    p = Copy(p, s, end - s);
    if (next != count) fail("template has fewer fields than arguments");
    m_out.resize(p - begin);
}
