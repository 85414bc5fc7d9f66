#pragma once
#include <functional>
#include <string>

#include "platform/Colors.h"
#include "platform/CControlValue.h"

class CMenuDef;

// The contrast shown where colours are edited: the style's text and background pairs as
// the modern menu shows them (CModernColors, measured by CContrast, as the modern export's
// report does), worked out for the colours being edited. A pair below 4.5:1 is marked.
class CColorContrast {
public:
    // What a colour dialog shows for the colour it builds; empty where it is no part of a pair.
    using Function = std::function<std::string(COLORREF color)>;

    // The colour dialog of field (a member of CMenuDef): the pairs field is part of, once
    // it holds the colour shown ("Контраст 4.6:1"); none (an empty function) for a colour
    // of no pair (borders, separators). menu is read when the colour changes.
    static Function ForField(const CMenuDef& menu, COLORREF CMenuDef::*field);
    // "Цвета меню": the four pairs of a menu with these colours, one a line.
    static std::string ForMenu(const CMenuDef& colors);

    // The colour dialogs' text of control IDC_COLOR_CONTRAST for the colour in their
    // preview; true when it changed.
    static bool Show(const Function& contrast, CControlValues& shown);
    // Puts text as the value of controlId; true when it changed.
    static bool Put(int controlId, const std::string& text, CControlValues& shown);
};
