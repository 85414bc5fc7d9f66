#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Fills printf-style templates and appends them to one growing text. Understands
// %s (a text), %d (a whole number), %c (one character) and %% (a percent sign),
// with no field widths; a template is filled without fixed buffers, so texts of
// any length pass through whole. The output is sized before the arguments are
// copied, so no argument may point into the output text itself.
class CTextBuilder {
public:
    // A text for a %s field that is written straight into the output by a function,
    // so that escaped item texts need no temporary string. write puts at most bound
    // bytes at out and returns the end of what it wrote.
    struct Piece {
        size_t bound = 0;
        char* (*write)(char* out, const void* source, const void* extra) = nullptr;
        const void* source = nullptr;
        const void* extra = nullptr;
    };

    // A template split once into its literal runs and fields, for the templates that
    // are filled for every item.
    class Template {
    public:
        explicit Template(std::string_view text);

    private:
        friend class CTextBuilder;
        static constexpr size_t kMaxParts = 24;
        static constexpr size_t kBlock = 16;
        struct Part {
            uint32_t offset = 0;  // the literal run before the field
            uint32_t length = 0;
            char field = 0;       // s, d, c, % or 0 for the end
        };
        // The text with room to copy its literal runs in whole blocks of kBlock.
        std::string m_text;
        Part m_parts[kMaxParts];
        size_t m_partCount = 0;
        size_t m_argCount = 0;
        size_t m_literalSize = 0;
    };

    explicit CTextBuilder(std::string& out) : m_out(out) {}

    template <typename... Args>
    CTextBuilder& operator()(const Template& tmpl, const Args&... args) {
        const Arg list[] = {Arg(args)..., Arg()};
        Fill(tmpl, list, sizeof...(Args));
        return *this;
    }

    template <typename... Args>
    CTextBuilder& operator()(std::string_view tmpl, const Args&... args) {
        const Arg list[] = {Arg(args)..., Arg()};
        Fill(tmpl, list, sizeof...(Args));
        return *this;
    }

    // Appends its arguments one after another: string literals, texts and pieces. For
    // the lines written for every item; it needs no template to walk, as the literals
    // sit between the arguments and their lengths are known when compiling.
    template <typename... Args>
    CTextBuilder& Join(const Args&... args) {
        const size_t old = m_out.size();
        m_out.resize(old + (BoundOf(args) + ...));
        char* const begin = m_out.data();
        char* p = begin + old;
        ((p = WriteOne(p, args)), ...);
        m_out.resize(p - begin);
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

    // Copies n bytes to p and returns their end; short texts, the common case, are
    // copied without calling the library.
    static char* Copy(char* p, const char* s, size_t n) {
        if (n >= 8 && n <= 16) {
            uint64_t head, tail;
            std::memcpy(&head, s, 8);
            std::memcpy(&tail, s + n - 8, 8);
            std::memcpy(p, &head, 8);
            std::memcpy(p + n - 8, &tail, 8);
        } else if (n >= 4 && n < 8) {
            uint32_t head, tail;
            std::memcpy(&head, s, 4);
            std::memcpy(&tail, s + n - 4, 4);
            std::memcpy(p, &head, 4);
            std::memcpy(p + n - 4, &tail, 4);
        } else if (n > 0 && n < 4) {
            p[0] = s[0];
            p[n / 2] = s[n / 2];
            p[n - 1] = s[n - 1];
        } else if (n > 16) {
            std::memcpy(p, s, n);
        }
        return p + n;
    }

    // Appends what a piece writes.
    static void Append(std::string& out, const Piece& piece);

private:
    // The most characters a number of 64 bits takes, sign included.
    static constexpr size_t kNumberBound = 20;

    struct Arg {
        enum Kind : uint8_t { None, Text, Number, Char, Written } kind = None;
        char ch = 0;
        size_t bound = 0;  // the most bytes the field may take
        union {
            std::string_view text;
            int64_t number;
            Piece piece;
        };
        Arg() : number(0) {}
        Arg(const std::string& s) : kind(Text), bound(s.size()), text(s) {}
        Arg(std::string_view s) : kind(Text), bound(s.size()), text(s) {}
        Arg(const char* s) : Arg(std::string_view(s)) {}
        Arg(char c) : kind(Char), ch(c), bound(1), number(0) {}
        Arg(unsigned char c) : Arg(static_cast<char>(c)) {}
        Arg(int v) : kind(Number), bound(kNumberBound), number(v) {}
        Arg(unsigned v) : kind(Number), bound(kNumberBound), number(static_cast<int32_t>(v)) {}
        Arg(long v) : kind(Number), bound(kNumberBound), number(v) {}
        Arg(long long v) : kind(Number), bound(kNumberBound), number(v) {}
        Arg(unsigned long v) : kind(Number), bound(kNumberBound), number(static_cast<int64_t>(v)) {}
        Arg(const Piece& p) : kind(Written), bound(p.bound), piece(p) {}
    };

    template <size_t N>
    static constexpr size_t BoundOf(const char (&)[N]) { return N - 1; }
    static size_t BoundOf(const std::string& s) { return s.size(); }
    static size_t BoundOf(const Piece& piece) { return piece.bound; }
    template <size_t N>
    static char* WriteOne(char* p, const char (&s)[N]) { return Copy(p, s, N - 1); }
    static char* WriteOne(char* p, const std::string& s) { return Copy(p, s.data(), s.size()); }
    static char* WriteOne(char* p, const Piece& piece) { return piece.write(p, piece.source, piece.extra); }

    void Fill(std::string_view tmpl, const Arg* args, size_t count);
    void Fill(const Template& tmpl, const Arg* args, size_t count);
    // Writes one %s, %d or %c field at p; null when the argument is of the wrong kind.
    static char* WriteField(char* p, char field, const Arg& a);

    std::string& m_out;
};
