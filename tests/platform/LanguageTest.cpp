/*
 * Checks how the interface language is chosen and how translated texts are filled in. The language
 * comes from the profile setting if it is a known one, otherwise from the locale variables.
 * CLanguage keeps one current language for the process, and CTranslation::Plural follows it, so
 * the fixture puts back both the language and the environment after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/CLanguage.h"
#include "platform/CProfile.h"
#include "platform/CTranslation.h"

namespace {

// Sets the locale variables for one test and puts them and the language back after it.
struct LanguageTest : ::testing::Test {
    std::string saved[3];
    bool had[3] = {};
    // The index in this list is also the index in saved and had.
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* v = std::getenv(kNames[i]);
            // A variable that is set but empty differs from an unset one, so its presence is
            // stored apart from its text.
            had[i] = v != nullptr;
            if (v) saved[i] = v;
            unsetenv(kNames[i]);
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            if (had[i]) setenv(kNames[i], saved[i].c_str(), 1);
            else unsetenv(kNames[i]);
        }
        // The tests leave English current in places, and later tests of the same process would see
        // it.
        CLanguage::SetCurrent(CLanguage::kRussian);
    }
};

}  // namespace

TEST_F(LanguageTest, ALocaleNamesItsLanguageAndOneWithoutAnyIsRussian) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"en_US.UTF-8", "en"}, {"en", "en"}, {"en_GB@euro", "en"}, {"EN_au", "en"},
        {"ru_RU.UTF-8", "ru"}, {"ru", "ru"}, {"ru_UA.KOI8-U", "ru"},
        {"C", "ru"}, {"C.UTF-8", "ru"}, {"POSIX", "ru"}, {"", "ru"},
        // Any other language: English, which its reader more likely reads.
        {"de_DE.UTF-8", "en"}, {"uk_UA.UTF-8", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(CLanguage::OfLocale(c.locale), c.language) << c.locale;
}

TEST_F(LanguageTest, LcAllThenLcMessagesThenLangAndAnEmptyOneIsPassedOver) {
    // SetUp has unset all three variables, so this is the answer without any locale. Each setenv
    // below adds to the ones before it.
    EXPECT_EQ(CLanguage::FromEnvironment(), "ru");
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(CLanguage::FromEnvironment(), "en");
    setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    EXPECT_EQ(CLanguage::FromEnvironment(), "ru");
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(CLanguage::FromEnvironment(), "en");
    // The empty LC_ALL is passed over, so LC_MESSAGES (ru_RU) decides, ahead of LANG, which is
    // still en_US.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(CLanguage::FromEnvironment(), "ru");
    // "C" is a value and not an empty one: it gives Russian itself and does not pass the choice on
    // to LANG, which would give "en".
    setenv("LC_MESSAGES", "C", 1);
    EXPECT_EQ(CLanguage::FromEnvironment(), "ru");
}

TEST_F(LanguageTest, TheProfileSettingOverridesTheLocaleAndAnUnknownOneDoesNot) {
    CProfile profile;
    // The locale says Russian, so each "en" below can come only from the profile.
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(CLanguage::Choose(profile), "ru");
    for (const char* english : {"en", "EN", "en_US"}) {
        profile.WriteProfileString("Settings", "Language", english);
        EXPECT_EQ(CLanguage::Choose(profile), "en") << english;
        EXPECT_TRUE(CLanguage::IsEnglish());
    }
    setenv("LANG", "en_US.UTF-8", 1);
    profile.WriteProfileString("Settings", "Language", "ru");
    EXPECT_EQ(CLanguage::Choose(profile), "ru");
    // "fr" is not a language of the program, so the choice goes back to LANG, which is en_US here.
    profile.WriteProfileString("Settings", "Language", "fr");
    EXPECT_EQ(CLanguage::Choose(profile), "en");
    // Choose also makes its result the current language, besides returning it.
    EXPECT_EQ(CLanguage::Current(), "en");
}

TEST_F(LanguageTest, FillReplacesNumberedPlacesOnce) {
    EXPECT_EQ(CTranslation::Fill("%1 of %2, %1", {"a", "b"}), "a of b, a");
    // Places are filled in one pass: the "%2" that came in as the value of %1 is not filled again,
    // which would give "x keeps x".
    EXPECT_EQ(CTranslation::Fill("%2 keeps %1", {"%2", "x"}), "x keeps %2");
    // A place without a value stays as written, and so does a percent sign with no digit after it.
    EXPECT_EQ(CTranslation::Fill("100% and %3", {"a"}), "100% and %3");
}

TEST_F(LanguageTest, PluralTakesTheFormOfTheCountInEachLanguage) {
    const struct {
        unsigned long long n;
        const char *russian, *english;
    } cases[] = {{0, "many", "many"},  {1, "one", "one"},    {2, "few", "many"},   {4, "few", "many"},
                 {5, "many", "many"},  {11, "many", "many"}, {12, "many", "many"}, {14, "many", "many"},
                 {21, "one", "many"},  {22, "few", "many"},  {111, "many", "many"}, {101, "one", "many"},
                 {1004, "few", "many"}};
    // Russian goes by the last two digits: 11 to 14 take "many", otherwise a final 1 takes "one"
    // and 2 to 4 take "few". So 21 is "one" but 111 is "many", and 1004 is "few". English takes
    // "one" for 1 alone.
    for (const auto& c : cases) {
        CLanguage::SetCurrent("ru");
        EXPECT_STREQ(CTranslation::Plural(c.n, "one", "few", "many"), c.russian) << c.n;
        CLanguage::SetCurrent("en");
        EXPECT_STREQ(CTranslation::Plural(c.n, "one", "few", "many"), c.english) << c.n;
    }
}
