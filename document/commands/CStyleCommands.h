#pragma once
#include <cstdint>
#include <string>

#include "platform/Colors.h"
#include "platform/LogFont.h"

class CDocumentCore;
class CCommandTable;
class CMenuDef;
struct CCommandArgs;
struct CCommandState;

// The look of the menu: colours, the two fonts, borders, the separator, paddings and
// gaps, and the alignment; the buttons, combo boxes and check boxes of the "Menu
// Properties" bar and the menu items that send the same commands.
class CStyleCommands {
public:
    explicit CStyleCommands(CDocumentCore& doc);
    void Register(CCommandTable& table);

    // Which dialog a colour command opens.
    enum class ColorDialog { Picker, Opaque };
    // What a colour command does beyond setting its field, as bits.
    enum : unsigned {
        EFFECT_DECORATION = 1,           // re-tint the preview's decoration pictures
        EFFECT_EDIT_COLORS = 2,          // submenus get colours of their own
        EFFECT_EDIT_FONT = 4,            // submenus get a font of their own
        EFFECT_SPACE_AT_LEAST_1 = 8,     // a space size of 0 becomes 1
        EFFECT_SUBMENU_BORDER_AT_LEAST_1 = 16,  // a submenu border width of 0 becomes 1
        EFFECT_HIGHLIGHT_WARNING = 32,   // warn first when decoration hides the colour
    };
    using Rule = bool (*)(const CMenuDef&);

    struct ColorCommand {
        unsigned id;
        COLORREF CMenuDef::*field;
        ColorDialog dialog;
        const char* title;
        const char* label;
        COLORREF CMenuDef::*twin;      // follows the field while twinFlag is clear
        uint32_t CMenuDef::*twinFlag;
        unsigned effects;
        Rule enabled;
    };
    struct FontCommand {
        unsigned id;
        LOGFONT CMenuDef::*field;
        const char* label;
        bool copyToSubmenu;  // the top font: copied into SubmenuFont while OptionEditFont is clear
        Rule enabled;
    };
    struct SizeCombo {
        unsigned id;
        int32_t CMenuDef::*field;
        const char* label;
        int32_t CMenuDef::*twin;  // follows while OptionEditColors is clear
        Rule enabled;
    };
    struct StyleCombo {
        unsigned id;
        std::string CMenuDef::*field;
        const char* label;
        std::string CMenuDef::*twin;  // follows while OptionEditColors is clear
        Rule enabled;
    };
    struct FlagBox {
        unsigned id;
        uint32_t CMenuDef::*flag;
        const char* label;
        bool updateOnlyWhenSeparatorDiffers;
        Rule enabled;
    };

private:
    void OnColor(const ColorCommand& c);
    void OnFont(const FontCommand& c);
    void OnSizeCombo(const SizeCombo& c, const CCommandArgs& args);
    void OnStyleCombo(const StyleCombo& c, const CCommandArgs& args);
    void OnFlagBox(const FlagBox& c, const CCommandArgs& args);
    void OnSeparator(const CCommandArgs& args);
    void OnEditFontItem();
    void OnEditColorsItem();
    void OnBorders();
    void OnAlign(const char* align, const char* label);

    CDocumentCore& m_doc;
};
