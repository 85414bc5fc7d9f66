#pragma once
#include <QString>

class QWebEngineSettings;

// The families the preview's browser draws with, as Chromium finds them on this machine:
// it asks fontconfig for the generic families and, for a family no font has, falls back
// to the standard one. The engine's own defaults come from Qt's serif face, so an unknown
// family such as "Verdana" was drawn serif where browsers draw it sans-serif.
class CPreviewFonts {
public:
    // Sets the standard, serif, sans-serif, fixed, cursive, fantasy and pictograph families.
    static void Apply(QWebEngineSettings& settings);

    // The family fontconfig gives for a generic name ("serif", "monospace", ...); an empty
    // name asks for the system's default face. Empty when fontconfig finds none.
    static QString Resolve(const char* generic);
};
