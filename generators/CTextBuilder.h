#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Fills printf-style templates and appends them to one growing text. Understands
// %s (a text), %d (a whole number), %c (one character) and %% (a percent sign),
// with no field widths; a template is filled without fixed buffers, so texts of
// any length pass through whole.
class CTextBuilder {
public:
    explicit CTextBuilder(std::string& out) : m_out(out) {}

    template <typename... Args>
    CTextBuilder& operator()(std::string_view tmpl, const Args&... args) {
        const Arg list[] = {Arg(args)..., Arg()};
        Fill(tmpl, list, sizeof...(Args));
        return *this;
    }

    // Appends a text as it is.
    CTextBuilder& Raw(std::string_view text) {
        m_out.append(text);
        return *this;
    }

    // Returns a filled template as a new text.
    template <typename... Args>
    static std::string Format(std::string_view tmpl, const Args&... args) {
        std::string s;
        CTextBuilder builder(s);
        builder(tmpl, args...);
        return s;
    }

private:
    struct Arg {
        enum Kind { None, Text, Number, Char } kind = None;
        std::string_view text;
        int64_t number = 0;
        char ch = 0;
        Arg() = default;
        Arg(const std::string& s) : kind(Text), text(s) {}
        Arg(std::string_view s) : kind(Text), text(s) {}
        Arg(const char* s) : kind(Text), text(s) {}
        Arg(char c) : kind(Char), ch(c) {}
        Arg(unsigned char c) : kind(Char), ch(static_cast<char>(c)) {}
        Arg(int v) : kind(Number), number(v) {}
        Arg(unsigned v) : kind(Number), number(static_cast<int32_t>(v)) {}
        Arg(long v) : kind(Number), number(v) {}
        Arg(long long v) : kind(Number), number(v) {}
        Arg(unsigned long v) : kind(Number), number(static_cast<int64_t>(v)) {}
    };

    void Fill(std::string_view tmpl, const Arg* args, size_t count);

    std::string& m_out;
};
