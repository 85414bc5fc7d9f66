#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// The core's texts for a person are written in Russian and marked with QV_TR: lupdate
// reads it as QT_TRANSLATE_NOOP (the context, "Core", groups them in the catalogue),
// and at run time it gives the text in the language CLanguage chose. QV_TR_NOOP only marks
// a text kept in a table; CTranslation::Text translates it where it is shown.
#define QV_TR(context, text) CTranslation::Text(text)
#define QV_TR_NOOP(context, text) text

// The English of the core's texts, from the table the build generates from the
// catalogue res/i18n/quorvane_en.ts (no Qt in the core).
class CTranslation {
public:
    // The language texts are shown in: "ru" (as written) until CLanguage sets "en".
    static const std::string& Language();
    static void SetLanguage(std::string_view language);
    // source in the current language: its English when English is chosen and the
    // catalogue has a finished translation, else source itself. The text lives as long
    // as the program (or as source does).
    static const char* Text(const char* source);
    // source's English from the catalogue, or nullptr when it has none.
    static const char* English(std::string_view source);
    // text with %1, %2, ... replaced by the arguments, in one pass (an argument that holds
    // "%2" stays as it is).
    static std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);
    // The form a count n takes in the current language: 0 one, 1 few, 2 many. Russian tells
    // one (1, 21), few (2-4, 22-24) and many (0, 5-20, 25); English one (1) and many.
    static int PluralForm(unsigned long long n);
    // The form of a counted text for n, each form a whole text marked QV_TR_NOOP, translated.
    static const char* Plural(unsigned long long n, const char* one, const char* few, const char* many);
};
