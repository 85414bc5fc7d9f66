#include "generators/CTextBuilder.h"

#include <charconv>
#include <stdexcept>

void CTextBuilder::Fill(std::string_view tmpl, const Arg* args, size_t count) {
    size_t next = 0;
    size_t start = 0;
    for (size_t i = tmpl.find('%'); i != std::string_view::npos; i = tmpl.find('%', start)) {
        m_out.append(tmpl.data() + start, i - start);
        if (i + 1 >= tmpl.size()) throw std::logic_error("template ends with a lone %");
        const char field = tmpl[i + 1];
        start = i + 2;
        if (field == '%') {
            m_out.push_back('%');
            continue;
        }
        if (next >= count) throw std::logic_error("template has more fields than arguments");
        const Arg& a = args[next++];
        switch (field) {
        case 's':
            if (a.kind != Arg::Text) throw std::logic_error("%s takes a text");
            m_out.append(a.text);
            break;
        case 'd': {
            if (a.kind != Arg::Number) throw std::logic_error("%d takes a number");
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, a.number).ptr;
            m_out.append(digits, end - digits);
            break;
        }
        case 'c':
            if (a.kind != Arg::Char && a.kind != Arg::Number) throw std::logic_error("%c takes a character");
            m_out.push_back(a.kind == Arg::Char ? a.ch : static_cast<char>(a.number));
            break;
        default:
            throw std::logic_error("unknown template field");
        }
    }
    m_out.append(tmpl.data() + start, tmpl.size() - start);
    if (next != count) throw std::logic_error("template has fewer fields than arguments");
}
