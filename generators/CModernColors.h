#pragma once
#include <string>
#include <vector>

#include "platform/Colors.h"

class CGenerationContext;

// The text and background pairs the modern menu shows, with the colours a generation
// works out (a menu without a bar colour lies on the page's white). The style sheet asks
// them which highlight it can keep on an open parent; the export's report names the
// pairs that are hard to read.
class CModernColors {
public:
    struct Pair {
        std::string name;  // what the pair colours, for the report (a text marked QV_TR_NOOP)
        COLORREF text;
        COLORREF background;
        double Ratio() const;
        bool IsReadable() const;
    };

    explicit CModernColors(const CGenerationContext& context);

    Pair Top, TopHighlight, Submenu, SubmenuHighlight;

    // The pairs below the readable contrast, in the order above.
    std::vector<Pair> Unreadable() const;
    // The report's lines for them ("Плохо читаются (контраст ниже 4.5:1): ..." in the language in
    // use), empty when none.
    std::string Report() const;

private:
    static COLORREF Parse(const std::string& text, COLORREF fallback);
};
