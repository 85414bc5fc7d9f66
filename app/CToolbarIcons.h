#pragma once
#include <QIcon>
#include <QPixmap>

// The toolbar's pictures, drawn by code so that they are the same on every machine:
// 20 by 17 pixels, and twice that for high-density screens.
class CToolbarIcons {
public:
    static constexpr int Width = 20;
    static constexpr int Height = 17;

    // The icon of a toolbar command; a null icon for a command without a button.
    static QIcon Icon(unsigned id);
    // One picture of it at the given scale (1 or 2), device pixel ratio set.
    static QPixmap Draw(unsigned id, int scale);
};
