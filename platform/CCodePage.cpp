/*
 * Converts texts between UTF-8 and other code pages through iconv, and settles which code page a
 * project or the program uses. Both directions meet in Convert, except that UTF-8 to UTF-8 is only
 * validated and copied. Open converters are cached and shared by the whole process, so Convert and
 * Exists hold one mutex while they use them. ToUtf8 answers bad bytes with nullopt, while FromUtf8
 * raises an Error that quotes the place that failed.
 */
#include "platform/CCodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

#include "platform/CProfile.h"
#include "platform/CTranslation.h"

namespace {

std::string g_programDefault = CCodePage::kDefault;

// Opened converters by (from, to); iconv_open reads tables from disk, so each pair is
// opened once and reset before every use.
class CConverters {
public:
    ~CConverters() {
        // A failed open is cached as -1 as well, and that value must not reach iconv_close.
        for (auto& [key, cd] : m_open)
            if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
    iconv_t Get(const std::string& from, const std::string& to) {
        const std::pair<std::string, std::string> key{from, to};
        auto it = m_open.find(key);
        // Storing the result even when iconv_open fails means an unknown name is looked up only
        // once per pair.
        if (it == m_open.end()) it = m_open.emplace(key, iconv_open(to.c_str(), from.c_str())).first;
        return it->second;
    }

private:
    std::map<std::pair<std::string, std::string>, iconv_t> m_open;
};

// Guards the cache and also the conversion state inside each descriptor, so it must be held until
// a conversion ends. It is not recursive: code holding it must not call Exists or Convert.
std::mutex g_mutex;
CConverters& Converters() {
    static CConverters converters;
    return converters;
}

// The UTF-8 character at the start of s, as itself and its code point; empty when s does
// not start with one.
std::pair<std::string, char32_t> FirstCharacter(std::string_view s) {
    if (s.empty()) return {};
    const auto b = static_cast<unsigned char>(s[0]);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
    // impossible lead. For D0 AF, 0xD0 >> 5 is 6, so the length is 2; the payload 0x10 shifted by
    // 6 and joined with 0x2F gives U+042F. Overlong forms and surrogates pass here and are left to
    // IsValidUtf8.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || len > s.size()) return {};
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t i = 1; i < len; ++i) {
        const auto cont = static_cast<unsigned char>(s[i]);
        if ((cont & 0xC0) != 0x80) return {};
        c = (c << 6) | (cont & 0x3F);
    }
    return {std::string(s.substr(0, len)), c};
}

std::string Shown(std::string_view text) {
    // A long text is named by its start.
    constexpr size_t kShown = 60;
    if (text.size() <= kShown) return std::string(text);
    // Steps back to a character boundary so the quoted text stays valid UTF-8: with a two-byte
    // character at bytes 59 and 60, the cut moves from 60 to 59.
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace

int CCodePage::WindowsCodePage(int32_t charset) {
    // Slot 0 is a filler so that charset indexes the table directly: 4 gives 1251, and ForCharset
    // makes "windows-1251" of it.
    static constexpr int kCodePages[] = {0, 1256, 1257, 1250, 1251, 1253, 1255, 1254};
    return charset >= 1 && charset <= 7 ? kCodePages[charset] : 0;
}

std::string CCodePage::ForCharset(int32_t charset) {
    if (const int number = WindowsCodePage(charset)) return "windows-" + std::to_string(number);
    return ProgramDefault();
}

const std::string& CCodePage::ProgramDefault() { return g_programDefault; }

void CCodePage::SetProgramDefault(const std::string& codePage) {
    // An unknown name resets the default to kDefault instead of keeping the previous one.
    g_programDefault = Exists(codePage) ? codePage : std::string(kDefault);
}

std::string CCodePage::FromProfile(CProfile& profile) {
    const std::string value = profile.GetProfileString("Settings", "CodePage", kDefault);
    return Exists(value) ? value : std::string(kDefault);
}

bool CCodePage::IsUtf8(const std::string& codePage) {
    std::string lower;
    // Dropping '-' and '_' and lowering ASCII letters makes "UTF-8", "utf_8" and "Utf8" equal,
    // whatever the locale.
    for (char c : codePage)
        if (c != '-' && c != '_') lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "utf8";
}

bool CCodePage::Exists(const std::string& codePage) {
    if (codePage.empty() || codePage == "auto") return false;
    if (IsUtf8(codePage)) return true;
    std::lock_guard<std::mutex> lock(g_mutex);
    return Converters().Get(codePage, kUtf8) != reinterpret_cast<iconv_t>(-1);
}

bool CCodePage::IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // FirstCharacter checks only the shape, so the value is checked against the length: C0 AF
        // decodes to 0x2F, which is below 0x80 and therefore overlong.
        auto [ch, c] = FirstCharacter(text.substr(i));
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (ch.empty() || (ch.size() == 2 && c < 0x80) || (ch.size() == 3 && c < 0x800) ||
            (ch.size() == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += ch.size();
    }
    return true;
}

bool CCodePage::Convert(std::string_view text, const std::string& from, const std::string& to, std::string& out,
                        size_t& failedAt) {
    std::lock_guard<std::mutex> lock(g_mutex);
    iconv_t cd = Converters().Get(from, to);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw Error(CTranslation::Fill(QV_TR("Core", "Кодовая страница %1 неизвестна."), {IsUtf8(from) ? to : from}));
    // Returns the cached descriptor to its initial state, since an earlier conversion may have
    // stopped halfway.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* o = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
        out.append(buffer, static_cast<size_t>(o - buffer));
        // E2BIG only means the buffer is full; anything else is a character that failed.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // iconv leaves in at the start of the sequence it could not convert, so this is a byte
            // offset into text. A sequence cut off at the end of the text lands here too.
            failedAt = static_cast<size_t>(in - text.data());
            return false;
        }
    }
    char* o = buffer;
    size_t outLeft = sizeof buffer;
    // A null input makes iconv write whatever closing shift sequence a stateful encoding needs.
    iconv(cd, nullptr, nullptr, &o, &outLeft);
    out.append(buffer, static_cast<size_t>(o - buffer));
    return true;
}

std::optional<std::string> CCodePage::ToUtf8(std::string_view bytes, const std::string& codePage) {
    if (IsUtf8(codePage)) {
        if (!IsValidUtf8(bytes)) return std::nullopt;
        return std::string(bytes);
    }
    std::string out;
    size_t failedAt = 0;
    // nullopt covers bad bytes only; a code page iconv does not know still raises Error from
    // Convert.
    if (!Convert(bytes, codePage, kUtf8, out, failedAt)) return std::nullopt;
    return out;
}

std::string CCodePage::FromUtf8(std::string_view utf8, const std::string& codePage) {
    if (!IsValidUtf8(utf8)) {
        size_t at = 0;
        // Walks the good characters to find the first bad byte. The whole text has already failed
        // validation, so the loop breaks before the end and utf8[at] exists.
        while (at < utf8.size()) {
            auto [ch, c] = FirstCharacter(utf8.substr(at));
            if (ch.empty() || !IsValidUtf8(ch)) break;
            at += ch.size();
        }
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(utf8[at]));
        throw Error(CTranslation::Fill(QV_TR("Core", "В тексте «%1...» есть байт %2, которого нет в UTF-8."),
                                       {Shown(utf8.substr(0, at)), byte}));
    }
    if (IsUtf8(codePage)) return std::string(utf8);
    std::string out;
    size_t failedAt = 0;
    if (Convert(utf8, kUtf8, codePage, out, failedAt)) return out;
    // The text is valid UTF-8 by now, so failedAt falls on the start of a character and can be
    // decoded for the message.
    auto [ch, c] = FirstCharacter(utf8.substr(failedAt));
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    throw Error(CTranslation::Fill(QV_TR("Core", "Символ «%1» (%2) текста «%3» нельзя записать в кодировке %4."),
                                   {ch, code, Shown(utf8), codePage}));
}

std::optional<std::string> CCodePage::TryFromUtf8(std::string_view utf8, const std::string& codePage) {
    try {
        return FromUtf8(utf8, codePage);
    } catch (const Error&) {
        return std::nullopt;
    }
}
