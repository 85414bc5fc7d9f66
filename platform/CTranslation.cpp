/*
 * Gives the program's texts in the current language, which is one string shared by the lookups and
 * the plural rule. Text hands out pointers, to the source itself or into the generated table, and
 * copies nothing. Plural picks the form first and translates it afterwards.
 */
#include "platform/CTranslation.h"

#include <algorithm>

#include "platform/CTranslationTable.h"

namespace {
std::string& CurrentLanguage() {
    // A local static is set up on first use, so the language can be asked for even while other
    // files' globals are being initialised.
    static std::string language = "ru";
    return language;
}
}  // namespace

const std::string& CTranslation::Language() { return CurrentLanguage(); }

void CTranslation::SetLanguage(std::string_view language) { CurrentLanguage() = language; }

const char* CTranslation::Text(const char* source) {
    if (!source || Language() != "en") return source;
    const char* english = English(source);
    return english ? english : source;
}

const char* CTranslation::English(std::string_view source) {
    const std::span<const CTranslationTable::Pair> pairs = CTranslationTable::English();
    // The binary search needs the table sorted by the bytes of its source texts. It stops at the
    // first entry not below the text, hence the test for equality afterwards.
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), source,
                                     [](const CTranslationTable::Pair& pair, std::string_view text) {
                                         return std::string_view(pair.source) < text;
                                     });
    return it != pairs.end() && std::string_view(it->source) == source ? it->english : nullptr;
}

std::string CTranslation::Fill(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t n = size_t(text[i + 1] - '1');
            // A number without an argument stays in the text. Only one digit is read, so "%10" is
            // the first argument followed by "0".
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

int CTranslation::PluralForm(unsigned long long n) {
    if (Language() == "en") return n == 1 ? 0 : 2;
    // The last two digits decide: 101 takes the first form, but 111 the third; 102 takes the
    // second, but 112 the third.
    const unsigned long long tens = n % 100, units = n % 10;
    if (units == 1 && tens != 11) return 0;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return 1;
    return 2;
}

const char* CTranslation::Plural(unsigned long long n, const char* one, const char* few, const char* many) {
    const char* forms[] = {one, few, many};
    return Text(forms[PluralForm(n)]);
}
