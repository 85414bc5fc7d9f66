#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class CProfile;

// Project texts are bytes in the code page of the machine that wrote them (windows-1251
// for most of our users); the desktop speaks UTF-8. Every conversion between the two
// goes through here, on the C library's iconv.
class CCodePage {
public:
    // A text that cannot be converted: names the text and the first character that failed.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* kDefault = "windows-1251";
    static constexpr const char* kUtf8 = "UTF-8";

    // The project's code page: the windows code page of its Charset (1 to 7), else the
    // program's default.
    static std::string ForCharset(int32_t charset);
    // The number of the windows code page of a Charset (1 to 7: 1256, 1257, 1250,
    // 1251, 1253, 1255, 1254); 0 for any other value, which names none.
    static int WindowsCodePage(int32_t charset);
    // The program's default code page: "Settings"/"CodePage" of the profile, windows-1251
    // when unset or not a code page the system knows.
    static const std::string& ProgramDefault();
    static void SetProgramDefault(const std::string& codePage);
    static std::string FromProfile(CProfile& profile);

    // Whether iconv knows the code page; "auto" is not one.
    static bool Exists(const std::string& codePage);
    static bool IsUtf8(const std::string& codePage);
    static bool IsValidUtf8(std::string_view text);

    // The bytes of a text in codePage as UTF-8; nullopt when they are not a text of it.
    static std::optional<std::string> ToUtf8(std::string_view bytes, const std::string& codePage);
    // A UTF-8 text as bytes of codePage. Raises Error naming the text and its first
    // character the code page cannot hold (or the first byte that is not UTF-8).
    static std::string FromUtf8(std::string_view utf8, const std::string& codePage);
    // FromUtf8 that answers nullopt instead of raising.
    static std::optional<std::string> TryFromUtf8(std::string_view utf8, const std::string& codePage);

private:
    // Converts text; on failure gives the offset of the first byte that failed.
    static bool Convert(std::string_view text, const std::string& from, const std::string& to, std::string& out,
                        size_t& failedAt);
};
