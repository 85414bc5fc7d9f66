#pragma once
#include <string>

// How the modern export writes a menu: the width below which the menu folds behind a
// menu button, where the pictures are looked for and the menu's name.
struct CModernOptions {
    // Default of the compact width in pixels; 0 turns the compact mode off.
    static constexpr int kDefaultCompactBelow = 600;

    int compactBelow = kDefaultCompactBelow;
    // 1 for exported files (decoration pictures get ImagePrefix, local icons their
    // site address), 0 for the preview (pictures beside the page).
    int exportMode = 1;
    // The accessible name of the <nav> (and the text of the menu button), in the menu's
    // code page like its texts; empty gives the word for "menu" in the menu's language.
    std::string label{};
};
