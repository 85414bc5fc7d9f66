#pragma once
#include <string>

// How the modern export writes a menu: the width below which the menu folds behind a
// menu button, and where the pictures are looked for.
struct CModernOptions {
    // Default of the compact width in pixels; 0 turns the compact mode off.
    static constexpr int kDefaultCompactBelow = 600;

    int compactBelow = kDefaultCompactBelow;
    // 1 for exported files (decoration pictures get ImagePrefix, local icons their
    // site address), 0 for the preview (pictures beside the page).
    int exportMode = 1;
};
