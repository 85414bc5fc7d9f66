/*
 * Drives the colour, font, size, border, separator and alignment commands from constant tables
 * whose rows name a command, the CMenuDef field it writes and its side effects. Register binds
 * each row to a shared handler and, where a control shows a state, to an update function that
 * reads the field back. The size and style combos enter the document's Change only with a valid
 * entry, and OnColor only after its dialog is confirmed. Several main menu values also fill a
 * second field, such as the submenu's, as long as the option for editing that one separately is
 * off.
 */
#include "document/commands/CStyleCommands.h"

#include <iterator>

#include "document/CDocumentCore.h"
#include "document/dialogs/CBorderDialog.h"
#include "document/dialogs/CColorPickerDialog.h"
#include "document/dialogs/CFontDialog.h"
#include "document/dialogs/CColorContrast.h"
#include "document/dialogs/COpaqueColorDialog.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

namespace {

using S = CStyleCommands;

// Only the low 16 bits hold the mode: 0x00010002 gives 2, and a value with just upper bits set
// counts as no arrows.
int ArrowMode(const CMenuDef& m) { return static_cast<int>(m.ArrowStyle & 0xFFFFu); }
bool RelativeHorizontal(const CMenuDef& m) { return m.MenuType == MENU_RELATIVE && m.MenuStyle == STYLE_HORIZONTAL; }
// Separators and arrows share one colour: it matters for the separators of a
// horizontal Relative menu and for the arrows of the other types.
bool ArrowsShown(const CMenuDef& m) { return m.MenuType != MENU_RELATIVE && ArrowMode(m) > 0; }

// Lets rows without a condition fill the same rule column as the others.
bool Always(const CMenuDef&) { return true; }
// A vertical Relative menu never offers this colour, even with the separator option on. A Fixed
// menu with arrow mode 1 offers it whatever that option says.
bool SeparatorColorEnabled(const CMenuDef& m) { return (m.OptionEditSeparator && RelativeHorizontal(m)) || ArrowsShown(m); }
bool ItemBorderShown(const CMenuDef& m) { return m.ItemBorderSize > 0; }
// With a size of 0 the colour is still offered when arrows are shown; choosing it then raises the
// size to 1 through EFFECT_SPACE_AT_LEAST_1.
bool SpaceColorEnabled(const CMenuDef& m) { return m.SpaceSize > 0 || ArrowsShown(m); }
bool EditColors(const CMenuDef& m) { return m.OptionEditColors != 0; }
bool EditFont(const CMenuDef& m) { return m.OptionEditFont != 0; }
bool BorderStyleEnabled(const CMenuDef& m) { return m.BorderSize > 0 && m.MenuType == MENU_RELATIVE; }
// A top decoration set centres the text of a Standard or Fixed menu whatever Align says.
bool AlignFree(const CMenuDef& m) { return m.TopImage <= 0 || m.MenuType == MENU_RELATIVE; }
// Arrows do not count here, unlike for the colour, because the combo sets the separator text
// itself.
bool SeparatorComboEnabled(const CMenuDef& m) { return m.OptionEditSeparator && RelativeHorizontal(m); }

// The two pointers after the label are the twin and its flag: while the flag is 0 the twin takes
// the same colour. With OptionEditSeparator at 0, a red font colour makes the separators red too.
// The effects column lists further changes OnColor makes in the same step, and a null twin means
// that no second colour follows.
const S::ColorCommand kColorCommands[] = {
    {ID_MENU_BACK_COLOR, &CMenuDef::MenuColor, S::ColorDialog::Picker, "Select Background Color",
     "Background Color", &CMenuDef::SubmenuColor, &CMenuDef::OptionEditColors, S::EFFECT_DECORATION, Always},
    {ID_MENU_FONT_COLOR, &CMenuDef::FontColor, S::ColorDialog::Opaque, "Select Font Color", "Font Color",
     &CMenuDef::SeparatorColor, &CMenuDef::OptionEditSeparator, 0, Always},
    {ID_MENU_FONT_HIGHLIGHT, &CMenuDef::FontHighlight, S::ColorDialog::Picker, "Select Font Highlight Color",
     "Font Highlight Color", &CMenuDef::SubmenuFontHighlight, &CMenuDef::OptionEditFont, 0, Always},
    {ID_MENU_SEPARATOR_COLOR, &CMenuDef::SeparatorColor, S::ColorDialog::Opaque, "Select Separator Color",
     "Separator Color", nullptr, nullptr, S::EFFECT_DECORATION, SeparatorColorEnabled},
    {ID_SUBMENU_HIGHLIGHT, &CMenuDef::SubmenuHighlight, S::ColorDialog::Opaque, "Select Menu Highlight Color",
     "Menu Highlight Color", nullptr, nullptr, S::EFFECT_HIGHLIGHT_WARNING, Always},
    {ID_SUBMENU_ITEM_BORDER_COLOR, &CMenuDef::ItemBorderColor, S::ColorDialog::Opaque,
     "Select Submenu Item Border Color", "Border Color", nullptr, nullptr, 0, ItemBorderShown},
    {ID_SUBMENU_SPACE_COLOR, &CMenuDef::SpaceColor, S::ColorDialog::Opaque, "Select Submenu Space Color",
     "Space Color", nullptr, nullptr, S::EFFECT_SPACE_AT_LEAST_1, SpaceColorEnabled},
    {ID_SUBMENU_BACK_COLOR, &CMenuDef::SubmenuColor, S::ColorDialog::Opaque, "Select Submenu Color",
     "Submenu Color", nullptr, nullptr, S::EFFECT_EDIT_COLORS | S::EFFECT_DECORATION, EditColors},
    {ID_SUBMENU_FONT_COLOR, &CMenuDef::SubmenuFontColor, S::ColorDialog::Opaque, "Select Submenu Font Color",
     "Submenu Font Color", nullptr, nullptr, S::EFFECT_EDIT_FONT, EditFont},
    {ID_SUBMENU_FONT_HIGHLIGHT, &CMenuDef::SubmenuFontHighlight, S::ColorDialog::Picker,
     "Select Submenu Font Highlight Color", "Submenu Font Highlight", nullptr, nullptr, S::EFFECT_EDIT_FONT,
     EditFont},
    {ID_SUBMENU_BORDER_COLOR, &CMenuDef::SubmenuBorderColor, S::ColorDialog::Opaque, "Select Submenu Border Color",
     "Submenu Border", nullptr, nullptr, S::EFFECT_EDIT_COLORS | S::EFFECT_SUBMENU_BORDER_AT_LEAST_1, EditColors},
};

// The flag before the rule is copyToSubmenu: the main font is passed on to the submenu, while the
// submenu row switches OptionEditFont on instead.
const S::FontCommand kFontCommands[] = {
    {ID_MENU_FONT, &CMenuDef::Font, "Font", true, Always},
    {ID_SUBMENU_FONT, &CMenuDef::SubmenuFont, "Submenu Font", false, EditFont},
};

// The size combos list "нет", "1" ... "10": the index is the size in pixels.
constexpr int kSizeEntries = 11;

// Only the bar border has a twin, the submenu border, which follows it while OptionEditColors is
// 0.
const S::SizeCombo kSizeCombos[] = {
    {IDC_BAR_BORDER_SIZE, &CMenuDef::BorderSize, "Change Border", &CMenuDef::SubmenuBorderSize, Always},
    {IDC_BAR_TOP_PADDING, &CMenuDef::TopPadding, "Padding", nullptr, Always},
    {IDC_BAR_ITEM_BORDER_SIZE, &CMenuDef::ItemBorderSize, "Border Size", nullptr, Always},
    {IDC_BAR_SPACE_SIZE, &CMenuDef::SpaceSize, "Space Size", nullptr, Always},
    {IDC_BAR_SUBMENU_BORDER_SIZE, &CMenuDef::SubmenuBorderSize, "Border Size", nullptr, EditColors},
};

// The order matters: a chosen combo index picks the text from here, so index 2 stores "ridge", and
// the update function turns the stored text back into the index.
const char* const kBorderStyles[] = {"solid", "groove", "ridge", "inset", "outset"};

const S::StyleCombo kStyleCombos[] = {
    {IDC_BAR_BORDER_STYLE, &CMenuDef::BorderStyle, "Border Style", &CMenuDef::SubmenuBorderStyle, BorderStyleEnabled},
    {IDC_BAR_ITEM_BORDER_STYLE, &CMenuDef::ItemBorderStyle, "Border Style", nullptr, ItemBorderShown},
    {IDC_BAR_SUBMENU_BORDER_STYLE, &CMenuDef::SubmenuBorderStyle, "Border Style", nullptr, EditColors},
};

// The flag before the rule is updateOnlyWhenSeparatorDiffers; see OnFlagBox for how it affects the
// hints.
const S::FlagBox kFlagBoxes[] = {
    {IDC_BAR_EDIT_FONT, &CMenuDef::OptionEditFont, "Submenu Font", false, Always},
    {IDC_BAR_EDIT_COLORS, &CMenuDef::OptionEditColors, "Submenu Colors", false, Always},
    {IDC_BAR_SEPARATOR_ON, &CMenuDef::OptionEditSeparator, "Separator", true, RelativeHorizontal},
};

// Entities are compared as written: a separator stored as "&gt;" selects index 8, but a plain ">"
// matches no entry.
const char* const kSeparators[] = {"|", "-", "–", "—", "/", "::", "•", "·", "&gt;", "&nbsp;"};

// The comparison is exact, including case, and the first match wins. The -1 for an unknown text
// serves as no selection in a combo and as refusal in OnStyleCombo.
template <size_t N>
int IndexOf(const char* const (&list)[N], const std::string& text) {
    for (size_t i = 0; i < N; ++i)
        if (text == list[i]) return static_cast<int>(i);
    return -1;
}

struct AlignCommand {
    unsigned id;
    const char* align;
    const char* label;
};
// The align texts are both stored in the menu and compared with it for the check mark, so a value
// in another case marks none of the three.
const AlignCommand kAlignCommands[] = {
    {ID_MENU_ALIGN_LEFT, "LEFT", "Align Left"},
    {ID_MENU_ALIGN_CENTER, "CENTER", "Align Center"},
    {ID_MENU_ALIGN_RIGHT, "RIGHT", "Align Right"},
};

}  // namespace

CStyleCommands::CStyleCommands(CDocumentCore& doc) : m_doc(doc) {}

// The handlers keep references to table rows, which works because the tables live as long as the
// program. They also keep this, so the object must outlive their use through the command table.
void CStyleCommands::Register(CCommandTable& table) {
    for (const ColorCommand& c : kColorCommands)
        table.Add(c.id, c.enabled, [this, &c](const CCommandArgs&) { OnColor(c); });
    for (const FontCommand& c : kFontCommands)
        table.Add(c.id, c.enabled, [this, &c](const CCommandArgs&) { OnFont(c); });
    for (const SizeCombo& c : kSizeCombos)
        table.Add(c.id, c.enabled, [this, &c](const CCommandArgs& a) { OnSizeCombo(c, a); },
            [this, &c](CCommandState& s) {
                // Sizes without an entry (11 and more, from the borders dialog) select nothing.
                const int32_t v = m_doc.CurrentMenu.*c.field;
                s.index = v >= 0 && v < kSizeEntries ? v : -1;
            });
    for (const StyleCombo& c : kStyleCombos)
        table.Add(c.id, c.enabled, [this, &c](const CCommandArgs& a) { OnStyleCombo(c, a); },
            [this, &c](CCommandState& s) { s.index = IndexOf(kBorderStyles, m_doc.CurrentMenu.*c.field); });
    for (const FlagBox& c : kFlagBoxes)
        table.Add(c.id, c.enabled, [this, &c](const CCommandArgs& a) { OnFlagBox(c, a); },
            [this, &c](CCommandState& s) { s.checked = m_doc.CurrentMenu.*c.flag != 0; });

    // The text is reported beside the index, so a typed separator outside the list can still be
    // shown although its index is -1.
    table.Add(IDC_BAR_SEPARATOR, SeparatorComboEnabled, [this](const CCommandArgs& a) { OnSeparator(a); },
        [this](CCommandState& s) {
            s.text = m_doc.CurrentMenu.Separator;
            s.index = IndexOf(kSeparators, m_doc.CurrentMenu.Separator);
        });
    table.Add(ID_SUBMENU_EDIT_FONT, Always, [this](const CCommandArgs&) { OnEditFontItem(); },
        [this](CCommandState& s) { s.checked = m_doc.CurrentMenu.OptionEditFont != 0; });
    table.Add(ID_SUBMENU_EDIT_COLORS, Always, [this](const CCommandArgs&) { OnEditColorsItem(); },
        [this](CCommandState& s) { s.checked = m_doc.CurrentMenu.OptionEditColors != 0; });
    table.Add(ID_MENU_BORDERS, Always, [this](const CCommandArgs&) { OnBorders(); });
    // The check also depends on the enabled state: a Fixed menu with a top image marks no
    // alignment, whatever Align holds.
    for (const AlignCommand& c : kAlignCommands)
        table.Add(c.id, AlignFree, [this, &c](const CCommandArgs&) { OnAlign(c.align, c.label); },
            [this, &c](CCommandState& s) { s.checked = s.enabled && m_doc.CurrentMenu.Align == c.align; });
}

void CStyleCommands::OnColor(const ColorCommand& c) {
    CMenuDef& m = m_doc.CurrentMenu;
    // Only a notice; the colour can still be chosen afterwards.
    if ((c.effects & EFFECT_HIGHLIGHT_WARNING) && m.SubmenuImage != 0)
        m_doc.UI().MessageBox("Highlight color may not be visible because Image Decoration is used.",
                              "Highlight Color", MB_OK | MB_ICONWARNING);

    // Worked on as a copy, so a cancelled dialog leaves the menu unchanged.
    COLORREF color = m.*c.field;
    if (c.dialog == ColorDialog::Picker) {
        CColorPickerDialog dialog(color, c.title, true);
        dialog.Contrast = CColorContrast::ForField(m, c.field);
        if (!m_doc.UI().DoModal(dialog)) return;
        color = dialog.m_clrColor;
    } else {
        COpaqueColorDialog dialog;
        dialog.SetColor(color);
        dialog.SetTitle(c.title);
        dialog.Contrast = CColorContrast::ForField(m, c.field);
        if (!m_doc.UI().DoModal(dialog)) return;
        color = dialog.m_clrColor;
    }

    // A picture that cannot be tinted stops the command after the colour is stored.
    m_doc.Change(c.label, {HINT_LOOK}, [&] {
        if (c.effects & EFFECT_EDIT_FONT) m.OptionEditFont = 1;
        m.*c.field = color;
        // The twin follows only while its own option is off; once that is on, a separately chosen
        // colour is kept.
        if (c.twin && !(m.*c.twinFlag)) m.*c.twin = color;
        if (c.effects & EFFECT_EDIT_COLORS) m.OptionEditColors = 1;
        // A colour for a space of size 0 would not show as a space, so 0 becomes 1; a size of 4
        // stays 4.
        if ((c.effects & EFFECT_SPACE_AT_LEAST_1) && m.SpaceSize == 0) m.SpaceSize = 1;
        if ((c.effects & EFFECT_SUBMENU_BORDER_AT_LEAST_1) && m.SubmenuBorderSize == 0) m.SubmenuBorderSize = 1;
        // Kept last, so that the colour, its twin and the options are all set before the picture
        // is prepared.
        if (c.effects & EFFECT_DECORATION) m_doc.PrepareDecorationPreview();
    });
}

void CStyleCommands::OnFont(const FontCommand& c) {
    CMenuDef& m = m_doc.CurrentMenu;
    // The dialog writes straight into the menu: a cancelled one leaves it as it was.
    m_doc.Change(c.label, {HINT_LOOK}, [&] {
        CFontDialog dialog(m.*c.field);
        if (!m_doc.UI().DoModal(dialog)) return false;
        // The main font reaches the submenu only while that has no font of its own. Confirming the
        // submenu font instead makes it independent, so later changes of the main font no longer
        // overwrite it.
        if (c.copyToSubmenu) {
            if (!m.OptionEditFont) m.SubmenuFont = m.Font;
        } else {
            m.OptionEditFont = 1;
        }
        return true;
    });
}

void CStyleCommands::OnSizeCombo(const SizeCombo& c, const CCommandArgs& args) {
    // A combo without a selection reports -1; that is no size.
    if (!args.index || *args.index < 0 || *args.index >= kSizeEntries) return;
    CMenuDef& m = m_doc.CurrentMenu;
    m_doc.Change(c.label, {HINT_LOOK}, [&] {
        m.*c.field = *args.index;
        // With OptionEditColors at 0, choosing index 3 sets both borders to 3; with it at 1 the
        // submenu border keeps its size.
        if (c.twin && !m.OptionEditColors) m.*c.twin = *args.index;
    });
}

void CStyleCommands::OnStyleCombo(const StyleCombo& c, const CCommandArgs& args) {
    // The list holds the five line styles only; anything else is not a choice of it. A
    // typed text is refused aloud: it would land in the style sheets of every page.
    int index = -1;
    // A text takes precedence over an index, so an unknown text is refused even when a valid index
    // came with it.
    if (args.text) {
        index = IndexOf(kBorderStyles, *args.text);
        if (index < 0) {
            m_doc.UI().MessageBox(QV_TR("Core", "Стиль рамки может быть только solid, groove, ridge, inset или outset."),
                                  QV_TR("Core", "Стиль рамки"), MB_OK | MB_ICONWARNING);
            return;
        }
    } else if (args.index) {
        // Valid indexes are 0 to 4; a 5 or a combo's -1 becomes -1 and ends the command without a
        // message.
        index = *args.index >= 0 && *args.index < static_cast<int>(std::size(kBorderStyles)) ? *args.index : -1;
    }
    if (index < 0) return;
    CMenuDef& m = m_doc.CurrentMenu;
    m_doc.Change(c.label, {HINT_LOOK}, [&] {
        m.*c.field = kBorderStyles[index];
        if (c.twin && !m.OptionEditColors) m.*c.twin = kBorderStyles[index];
    });
}

void CStyleCommands::OnFlagBox(const FlagBox& c, const CCommandArgs& args) {
    CMenuDef& m = m_doc.CurrentMenu;
    // A click without a reported state toggles the box.
    const bool checked = args.checked ? *args.checked : !(m.*c.flag);
    // The separator's own colour only shows when it differs from the font colour.
    std::vector<CViewHint> hints;
    // When both colours are equal the list stays empty: the flag is still stored through Change,
    // but no update of the look is requested.
    if (!c.updateOnlyWhenSeparatorDiffers || m.FontColor != m.SeparatorColor) hints.emplace_back(HINT_LOOK);
    m_doc.Change(c.label, hints, [&] { m.*c.flag = checked ? 1 : 0; });
}

void CStyleCommands::OnSeparator(const CCommandArgs& args) {
    if (!args.text) return;
    CMenuDef& m = m_doc.CurrentMenu;
    if (args.event == "edit") {
        // Typing stores each keystroke; the preview and the undo step follow when the
        // combo is left, and Undo then brings back the separator from before the typing.
        m_doc.ChangeInPlace([&] { m.Separator = *args.text; });
        return;
    }
    // An empty event is accepted as a completed choice. An event other than these and "edit"
    // stores nothing.
    if (args.event.empty() || args.event == "selchange" || args.event == "killfocus")
        m_doc.Change("Separator Style", {HINT_LOOK}, [&] { m.Separator = *args.text; });
}

void CStyleCommands::OnEditFontItem() {
    CMenuDef& m = m_doc.CurrentMenu;
    // Copied before the option is switched on, so the submenu starts from the main font. Switching
    // it off leaves SubmenuFont as it is.
    if (!m.OptionEditFont) m.SubmenuFont = m.Font;
    m.OptionEditFont = m.OptionEditFont ? 0 : 1;
}

void CStyleCommands::OnEditColorsItem() {
    CMenuDef& m = m_doc.CurrentMenu;
    // The same start for the colours, but only the background is taken over; the submenu's font
    // and border colours are not touched.
    if (!m.OptionEditColors) m.SubmenuColor = m.MenuColor;
    m.OptionEditColors = m.OptionEditColors ? 0 : 1;
}

void CStyleCommands::OnBorders() {
    CMenuDef& m = m_doc.CurrentMenu;
    // The first pair is always the frame around the top bar; a Fixed menu keeps that
    // frame in the cell border fields.
    const bool fixed = m.MenuType == MENU_FIXED;
    // References let the code below treat both layouts alike. For a Fixed menu the dialog's first
    // pair reads and writes CellBorderColor and CellBorderSize, and the second pair BorderColor
    // and BorderSize.
    COLORREF& frameColor = fixed ? m.CellBorderColor : m.BorderColor;
    int32_t& frameWidth = fixed ? m.CellBorderSize : m.BorderSize;
    COLORREF& cellColor = fixed ? m.BorderColor : m.CellBorderColor;
    int32_t& cellWidth = fixed ? m.BorderSize : m.CellBorderSize;

    CBorderDialog dialog;
    dialog.m_clrFirst = frameColor;
    dialog.m_nFirstWidth = frameWidth;
    dialog.m_clrSecond = cellColor;
    dialog.m_nSecondWidth = cellWidth;
    if (!m_doc.UI().DoModal(dialog)) return;

    m_doc.Change("Borders", {HINT_LOOK}, [&] {
        frameColor = dialog.m_clrFirst;
        frameWidth = dialog.m_nFirstWidth;
        cellColor = dialog.m_clrSecond;
        cellWidth = dialog.m_nSecondWidth;
        // Must follow the assignments, since it reads the new BorderColor. In a Fixed menu that is
        // the dialog's second colour, in the others its first.
        if (!m.OptionEditColors) m.SubmenuBorderColor = m.BorderColor;
    });
}

void CStyleCommands::OnAlign(const char* align, const char* label) {
    m_doc.Change(label, {HINT_LOOK}, [&] { m_doc.CurrentMenu.Align = align; });
}
