#include "platform/CLanguage.h"

#include <cctype>
#include <cstdlib>

#include "platform/CProfile.h"

namespace {

std::string& CurrentLanguage() {
    static std::string language = CLanguage::kRussian;
    return language;
}

// The language part of a locale or setting: its letters up to "_", "-", "." or "@", in lower case.
std::string LanguagePart(std::string_view name) {
    std::string part;
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        part += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return part;
}

}  // namespace

std::string CLanguage::OfLocale(std::string_view locale) {
    const std::string part = LanguagePart(locale);
    // This is the Russian edition: a locale without a language keeps its texts.
    if (part.empty() || part == "c" || part == "posix" || part == "ru") return kRussian;
    return kEnglish;
}

std::string CLanguage::FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return OfLocale(value);
    }
    return kRussian;
}

std::string CLanguage::OfSetting(std::string_view setting) {
    const std::string part = LanguagePart(setting);
    if (part == kRussian || part == kEnglish) return part;
    return {};
}

const std::string& CLanguage::Choose(const CProfile& profile) {
    const std::string set = OfSetting(profile.GetProfileString(kSection, kEntry));
    SetCurrent(set.empty() ? FromEnvironment() : set);
    return Current();
}

const std::string& CLanguage::Current() { return CurrentLanguage(); }

void CLanguage::SetCurrent(std::string_view language) {
    CurrentLanguage() = OfSetting(language) == kEnglish ? kEnglish : kRussian;
}
