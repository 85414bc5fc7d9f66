#pragma once
#include <QApplication>

#include "app/CQVApp.h"
#include "platform/CLanguage.h"
#include "platform/CTranslation.h"

// The English edition for as long as it lives: the core's texts and the designer's
// catalogue in English; the Russian edition, the tests' own, comes back after it.
// Windows made while it lives read English.
class CEnglishEdition {
public:
    explicit CEnglishEdition(bool english = true) {
        CLanguage::SetCurrent(english ? CLanguage::kEnglish : CLanguage::kRussian);
        CQVApp::LoadQtTranslations(*qApp);
    }
    ~CEnglishEdition() {
        CLanguage::SetCurrent(CLanguage::kRussian);
        CQVApp::LoadQtTranslations(*qApp);
    }
    CEnglishEdition(const CEnglishEdition&) = delete;
    CEnglishEdition& operator=(const CEnglishEdition&) = delete;
};

// The catalogue's English of a Russian text, which a test expects in the English edition
// (a text without a Russian letter is its own English).
inline QString EnglishOf(const QString& russian) {
    if (const char* english = CTranslation::English(russian.toStdString())) return QString::fromUtf8(english);
    for (QChar c : russian)
        if (c.script() == QChar::Script_Cyrillic) return QStringLiteral("<no English for ") + russian + QStringLiteral(">");
    return russian;
}
