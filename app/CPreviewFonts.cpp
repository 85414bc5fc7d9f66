#include "app/CPreviewFonts.h"

#include <fontconfig/fontconfig.h>

#include <QWebEngineSettings>

QString CPreviewFonts::Resolve(const char* generic) {
    // The query of fc-match: the name with the system's aliases and defaults applied.
    FcPattern* pattern = generic && *generic ? FcNameParse(reinterpret_cast<const FcChar8*>(generic))
                                             : FcPatternCreate();
    if (!pattern) return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString family;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return family;
}

void CPreviewFonts::Apply(QWebEngineSettings& settings) {
    using F = QWebEngineSettings::FontFamily;
    // Chromium's own choices for the standard, cursive, fantasy and pictograph families
    // are names most systems lack, and it draws them in the system's default face; for
    // serif, sans-serif and monospace it asks fontconfig for the generic family.
    const struct {
        F family;
        const char* generic;
    } kFamilies[] = {{F::StandardFont, ""},       {F::SerifFont, "serif"}, {F::SansSerifFont, "sans-serif"},
                     {F::FixedFont, "monospace"}, {F::CursiveFont, ""},    {F::FantasyFont, ""},
                     {F::PictographFont, ""}};
    for (const auto& [family, generic] : kFamilies) {
        const QString name = Resolve(generic);
        if (!name.isEmpty()) settings.setFontFamily(family, name);
    }
}
