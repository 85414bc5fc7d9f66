#pragma once
#include <string>
#include <string_view>

class CProfile;

// The language of the program's own texts: "ru" (the texts as written) or "en" (their
// English from the catalogue). Chosen once at the start, from [Settings] Language of the
// profile, else from the locale; every box, menu and message then uses it.
class CLanguage {
public:
    static constexpr const char* kRussian = "ru";
    static constexpr const char* kEnglish = "en";

    // The language of a locale name ("en_GB.UTF-8" → "en"): Russian for ru* and for a
    // locale that names no language (C, POSIX, empty), English for every other.
    static std::string OfLocale(std::string_view locale);
    // The locale's language: the first set of LC_ALL, LC_MESSAGES and LANG.
    static std::string FromEnvironment();
    // "ru" or "en" for a setting of either (any case, a region after it allowed), else empty.
    static std::string OfSetting(std::string_view setting);
    // [Settings] Language when it names a language, else the locale's; made current.
    static const std::string& Choose(const CProfile& profile);

    // The language in use: "ru" until Choose or SetCurrent says otherwise.
    static const std::string& Current();
    static bool IsEnglish() { return Current() == kEnglish; }
    static void SetCurrent(std::string_view language);

    // Where the setting is kept.
    static constexpr const char* kSection = "Settings";
    static constexpr const char* kEntry = "Language";
};
