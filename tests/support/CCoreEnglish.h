#pragma once
#include "platform/CLanguage.h"

// The core's and qvrn's texts in English for as long as it lives (a fixture's member, say);
// the Russian edition, the tests' own, comes back after it.
class CCoreEnglish {
public:
    CCoreEnglish() { CLanguage::SetCurrent(CLanguage::kEnglish); }
    ~CCoreEnglish() { CLanguage::SetCurrent(CLanguage::kRussian); }
    CCoreEnglish(const CCoreEnglish&) = delete;
    CCoreEnglish& operator=(const CCoreEnglish&) = delete;
};
