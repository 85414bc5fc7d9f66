#include "platform/CLanguage.h"

#include <algorithm>
#include <cstdlib>

#include "platform/CAsciiText.h"
#include "platform/CProfile.h"
#include "platform/CTranslation.h"

namespace {

// The language part of a locale or setting: its letters up to "_", "-", "." or "@", in lower case.
std::string LanguagePart(std::string_view name) {
    return CAsciiText::Lower(std::string(name.substr(0, std::min(name.find_first_of("_-.@"), name.size()))));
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

const std::string& CLanguage::Current() { return CTranslation::Language(); }

void CLanguage::SetCurrent(std::string_view language) {
    CTranslation::SetLanguage(OfSetting(language) == kEnglish ? kEnglish : kRussian);
}
