#pragma once
#include <string>

#include "generators/CModernOptions.h"

class CGenerationContext;
class CMenuDef;

// The style sheet of the modern export, made from the menu's style: colours, fonts,
// sizes, borders, paddings, spacing, alignment, separators, arrows, icons and the
// decoration pictures as backgrounds. Every rule is scoped to the menu's <nav> id, so
// several menus on one page keep their own looks. The menus open on :hover and
// :focus-within until the script takes over (it marks the nav with "qvm-js").
//
// Reads the derived style texts of a generation context.
class CModernStyle {
public:
    static std::string Build(const CGenerationContext& context, const CModernOptions& options);
    // The folder prefix the style sheet gives the decoration pictures: ImagePrefix for
    // exported files, none for the preview (the pictures lie beside the page).
    static std::string PicturePrefix(const CMenuDef& menu, const CModernOptions& options);
};
