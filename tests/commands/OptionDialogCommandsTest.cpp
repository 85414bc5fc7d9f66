/*
 * Checks the option commands that open a dialog, plus the two view commands, from the command id
 * down to the stored field. A test queues an answer on the recording UI, runs the id, and then
 * looks at three things: what the dialog showed on opening, what the menu holds now, and which
 * undo label and view hint came with the change. Controls left out of an answer keep their shown
 * value. A refused or cancelled dialog has to leave the document untouched.
 */
#include <gtest/gtest.h>

#include "support/CStyleTestDoc.h"

namespace {

// The keys are control numbers of this one dialog. Other dialogs reuse the same numbers for other
// things: "1033" is the submenu picture list here but a check box in the colours dialog.
CControlValues Decoration(long long top, long long arrows, long long submenu, bool unicode) {
    return {{"1032", top}, {"1036", arrows}, {"1033", submenu}, {"1034", unicode}};
}

// Without pictures in the styles folder: no image set is chosen here (the copying and the
// shaping of the top bar are tested with pictures elsewhere).
class ImageDecoration : public ::testing::Test {
protected:
    ImageDecoration() { t.Menu().MenuType = MENU_STANDARD; }
    CStyleTestDoc t;
};

// ArrowStyle 0x10001 has to come apart again on opening: the low half gives list index 1 and bit
// 16 gives the checked box.
TEST_F(ImageDecoration, DialogShowsBothHalvesOfTheArrowStyle) {
    t.Menu().TopImage = 3;
    t.Menu().SubmenuImage = 12;
    t.Menu().ArrowStyle = 1 | (1u << 16);
    t.ui.AnswerCancel();
    t.Run(ID_MENU_IMAGE_DECORATION);
    const auto shown = t.ui.Dialogs().at(0);
    EXPECT_EQ(shown.templateId, IDD_IMAGE_DECORATION);
    EXPECT_EQ(shown.caption, "Оформление изображением");
    EXPECT_EQ(std::get<long long>(shown.values.at("1032")), 3);
    EXPECT_EQ(std::get<long long>(shown.values.at("1036")), 1);
    EXPECT_EQ(std::get<long long>(shown.values.at("1033")), 12);
    EXPECT_EQ(std::get<bool>(shown.values.at("1034")), true);
    EXPECT_TRUE(t.Untouched());
}

// With both picture lists at 0 only ArrowStyle changes. The base address stays "/" and the border
// stays 1, because the bar is reshaped only for a top set.
TEST_F(ImageDecoration, NoImageSetStoresArrowsOnly) {
    t.ui.AnswerOk(Decoration(0, 2, 0, true));
    t.Run(ID_MENU_IMAGE_DECORATION);
    EXPECT_EQ(t.Menu().ArrowStyle, 2u | (1u << 16));
    EXPECT_EQ(t.Menu().BaseHref, "/");
    EXPECT_EQ(t.Menu().BorderSize, 1);
    EXPECT_TRUE(t.ui.Messages().empty());
    EXPECT_TRUE(t.ChangedWith("Image Decoration", {HINT_LOOK}));
}

// Index 13 exists in the top list but not in the submenu list, which ends at 12. No second answer
// is queued after the refusal, so the command ends without a change.
TEST_F(ImageDecoration, SubmenuListHasNoGlass2) {
    t.ui.AnswerOk(Decoration(0, 0, 13, false));
    t.Run(ID_MENU_IMAGE_DECORATION);
    EXPECT_EQ(t.ui.Messages().at(0).text, "Пожалуйста, введите целое число между 0 и 12.");
    EXPECT_TRUE(t.Untouched());
}

// A fresh test document is a relative menu, so both commands start out disabled, and setting the
// type is enough to enable them.
TEST(ImageDecorationEnable, DisabledForRelativeMenus) {
    CStyleTestDoc t;
    EXPECT_FALSE(t.Query(ID_MENU_IMAGE_DECORATION).enabled);
    EXPECT_FALSE(t.Query(ID_MENU_ICONS).enabled);
    t.Menu().MenuType = MENU_FIXED;
    EXPECT_TRUE(t.Query(ID_MENU_IMAGE_DECORATION).enabled);
    EXPECT_TRUE(t.Query(ID_MENU_ICONS).enabled);
}

class BaseUrl : public ::testing::Test {
protected:
    CStyleTestDoc t;
};

// The mirror of the decoration command: here the new address wins and the top picture set is
// dropped to 0. The submenu set stays at 2, and the single message tells the user about the
// switch.
TEST_F(BaseUrl, SwitchesTheTopDecorationOffButNotTheSubmenuOne) {
    t.Menu().MenuType = MENU_STANDARD;
    t.Menu().TopImage = 3;
    t.Menu().SubmenuImage = 2;
    t.ui.AnswerOk({{"1001", std::string("http://example.org/")}});
    t.Run(ID_MENU_BASE_URL);
    EXPECT_EQ(t.ui.Dialogs().at(0).templateId, IDD_BASE_URL);
    EXPECT_EQ(std::get<std::string>(t.ui.Dialogs().at(0).values.at("1001")), "/");
    EXPECT_EQ(t.Menu().BaseHref, "http://example.org/");
    EXPECT_EQ(t.Menu().TopImage, 0);
    EXPECT_EQ(t.Menu().SubmenuImage, 2);
    ASSERT_EQ(t.ui.Messages().size(), 1u);
    EXPECT_EQ(t.ui.Messages()[0].text,
              "BASE HREF can not be used with image decoration. Image decoration will be switched off.");
    EXPECT_TRUE(t.ChangedWith("Base URL", {HINT_LOOK}));
}

// Two ways to keep the top picture: a relative menu may have a real address, and a fixed menu may
// have "" or "/". Both of those are stored exactly as typed.
TEST_F(BaseUrl, RelativeMenuKeepsItsTopImageAndEmptyAddressNeedsNothing) {
    t.Menu().TopImage = 3;
    t.ui.AnswerOk({{"1001", std::string("/site/")}});
    t.Run(ID_MENU_BASE_URL);
    EXPECT_EQ(t.Menu().TopImage, 3);
    EXPECT_TRUE(t.ui.Messages().empty());

    CStyleTestDoc u;
    u.Menu().MenuType = MENU_FIXED;
    u.Menu().TopImage = 3;
    // The same document serves both rounds, so the message list has to be still empty after the
    // second one.
    for (const char* base : {"", "/"}) {
        u.ui.AnswerOk({{"1001", std::string(base)}});
        u.Run(ID_MENU_BASE_URL);
        EXPECT_EQ(u.Menu().TopImage, 3);
        EXPECT_EQ(u.Menu().BaseHref, base);
        EXPECT_TRUE(u.ui.Messages().empty());
    }
}

// Each control gets its own colour, counting up from 0x010101 to 0x01010B over the eleven rows, so
// two swapped fields would show up. The submenu fields must take their own values even though both
// check boxes are answered with false.
TEST(MenuColors, EveryFieldTakesTheDialogValueWithoutLinking) {
    struct Field {
        const char* control;
        COLORREF CMenuDef::*field;
    };
    const Field fields[] = {
        {"1037", &CMenuDef::MenuColor},          {"1038", &CMenuDef::BorderColor},
        {"1039", &CMenuDef::FontColor},          {"1040", &CMenuDef::FontHighlight},
        {"1045", &CMenuDef::SpaceColor},         {"1041", &CMenuDef::SubmenuColor},
        {"1042", &CMenuDef::SubmenuBorderColor}, {"1043", &CMenuDef::SubmenuFontColor},
        {"1044", &CMenuDef::SubmenuFontHighlight}, {"1047", &CMenuDef::SubmenuHighlight},
        {"1046", &CMenuDef::ItemBorderColor},
    };
    CStyleTestDoc t;
    // Both flags start at 1, so the dialog has to open with the box checked and the stored 0 is a
    // visible change.
    t.Menu().OptionEditColors = 1;
    t.Menu().OptionEditFont = 1;
    CControlValues answer{{"1033", false}, {"1034", false}};
    long long color = 0x010101;
    for (const Field& f : fields) answer[f.control] = color++;
    // Overwrites the ninth colour, 0x010109, to prove that transparency passes through the
    // exchange unchanged.
    answer["1044"] = static_cast<long long>(NO_COLOR);
    t.ui.AnswerOk(answer);
    t.Run(ID_MENU_COLORS);

    const auto shown = t.ui.Dialogs().at(0);
    EXPECT_EQ(shown.templateId, IDD_MENU_COLORS);
    EXPECT_EQ(std::get<long long>(shown.values.at("1037")), 0xC0C0C0);
    EXPECT_EQ(std::get<bool>(shown.values.at("1033")), true);
    color = 0x010101;
    for (const Field& f : fields) {
        const COLORREF expected = std::string(f.control) == "1044" ? NO_COLOR : COLORREF(color);
        EXPECT_EQ(t.Menu().*f.field, expected) << f.control;
        // Counts on for "1044" as well, although its expected value is NO_COLOR; otherwise the two
        // rows after it would be compared with the wrong colour.
        ++color;
    }
    EXPECT_EQ(t.Menu().OptionEditColors, 0u);
    EXPECT_EQ(t.Menu().OptionEditFont, 0u);
    EXPECT_TRUE(t.ChangedWith("Menu Colors", {HINT_LOOK}));
}

// The width travels as text and the mode as a list index. The background colour opens as NO_COLOR,
// so storing 0x00FF00 also shows that a transparent colour can be replaced.
TEST(Icons, ModeWidthAndColours) {
    CStyleTestDoc t;
    t.Menu().MenuType = MENU_FIXED;
    t.ui.AnswerOk({{"1001", std::string("24")}, {"1032", 3LL}, {"1037", 0x0000FFLL}, {"1038", 0x00FF00LL}});
    t.Run(ID_MENU_ICONS);
    const auto shown = t.ui.Dialogs().at(0);
    EXPECT_EQ(shown.templateId, IDD_ICONS);
    EXPECT_EQ(std::get<std::string>(shown.values.at("1001")), "20");
    EXPECT_EQ(std::get<long long>(shown.values.at("1038")), static_cast<long long>(NO_COLOR));
    EXPECT_EQ(t.Menu().IconColumnWidth, 24);
    EXPECT_EQ(t.Menu().IconMode, 3u);
    EXPECT_EQ(t.Menu().IconColor, 0x0000FFu);
    EXPECT_EQ(t.Menu().IconBackColor, 0x00FF00u);
    EXPECT_TRUE(t.ChangedWith("Menu Icons", {HINT_LOOK}));
}

// The id is the exception among these dialogs: the document becomes modified, yet there is no undo
// step and no view is told. An empty text is accepted and replaces "17".
TEST(MenuId, StoresTheTextWithoutUndoOrUpdate) {
    CStyleTestDoc t;
    t.Menu().MenuId = "17";
    t.ui.AnswerOk({{"1001", std::string("")}});
    t.Run(ID_MENU_ID);
    EXPECT_EQ(t.ui.Dialogs().at(0).caption, "ID (номер) Меню");
    EXPECT_EQ(std::get<std::string>(t.ui.Dialogs().at(0).values.at("1001")), "17");
    EXPECT_EQ(t.Menu().MenuId, "");
    EXPECT_FALSE(t.doc.CanUndo());
    EXPECT_TRUE(t.view.Updates().empty());
    EXPECT_TRUE(t.doc.IsModified());
}

// Both values are list indexes and are stored as they are. The charset list ends at 7, so 8 is
// refused with the range in the message and nothing is stored.
TEST(Language, CharsetAndDocType) {
    CStyleTestDoc t;
    t.ui.AnswerOk({{"1032", 4LL}, {"1036", 0LL}});
    t.Run(ID_MENU_LANGUAGE);
    EXPECT_EQ(t.ui.Dialogs().at(0).caption, "Язык Меню");
    EXPECT_EQ(std::get<long long>(t.ui.Dialogs().at(0).values.at("1036")), 1);
    EXPECT_EQ(t.Menu().Charset, 4);
    EXPECT_EQ(t.Menu().DocType, 0);
    EXPECT_TRUE(t.ChangedWith("Language", {HINT_LOOK}));

    CStyleTestDoc u;
    u.ui.AnswerOk({{"1032", 8LL}});
    u.Run(ID_MENU_LANGUAGE);
    EXPECT_EQ(u.ui.Messages().at(0).text, "Пожалуйста, введите целое число между 0 и 7.");
    EXPECT_TRUE(u.Untouched());
}

TEST(Prefixes, ExportOptions) {
    CStyleTestDoc t;
    t.ui.AnswerOk({{"1039", true}, {"1001", std::string("http://site/")}});
    t.Run(ID_MENU_PREFIXES);
    EXPECT_EQ(t.ui.Dialogs().at(0).templateId, IDD_EXPORT_OPTIONS);
    EXPECT_EQ(t.Menu().ExportForWeb, 1u);
    EXPECT_EQ(t.Menu().UrlPrefix, "http://site/");
    EXPECT_TRUE(t.ChangedWith("Export Options", {HINT_LOOK}));
}

// The three commands share one pattern and differ in the field they fill and the hint they send,
// so a table drives them. The arrows row answers two controls but compares only the second, which
// goes to ForwardArrow.
TEST(TextDialogs, ArrowsExtraHtmlAndJavaScript) {
    struct Case {
        unsigned id;
        int templateId;
        const char* label;
        CControlValues answer;
        // A pointer to member lets one loop read a different text field of the menu for each row.
        std::string CMenuDef::*field;
        std::string expected;
        bool itemHint;
    };
    const Case cases[] = {
        {ID_MENU_ARROWS, IDD_ARROWS, "Custom Arrows",
         {{"1001", std::string("&lt;")}, {"1002", std::string("<img src=\"a.gif\">")}}, &CMenuDef::ForwardArrow,
         "<img src=\"a.gif\">", true},
        {ID_MENU_EXTRA_HTML, IDD_EXTRA_HTML, "Add Extra HTML", {{"1001", std::string("<b>x</b>")}},
         &CMenuDef::ExtraHtml, "<b>x</b>", false},
        {ID_MENU_JAVASCRIPT, IDD_JAVASCRIPT, "JavaScript", {{"1001", std::string("function f(){}\r\n")}},
         &CMenuDef::JavaScript, "function f(){}\r\n", true},
    };
    for (const Case& c : cases) {
        CStyleTestDoc t;
        t.AddItems();
        // There are items but none is current, and the rows with itemHint still expect
        // HINT_ITEM_CHANGED.
        t.doc.SetCurrentItem(nullptr);
        t.ui.AnswerOk(c.answer);
        t.Run(c.id);
        EXPECT_EQ(t.ui.Dialogs().at(0).templateId, c.templateId);
        EXPECT_EQ(t.Menu().*c.field, c.expected);
        EXPECT_TRUE(t.ChangedWith(c.label, {c.itemHint ? HINT_ITEM_CHANGED : HINT_LOOK})) << c.label;

        CStyleTestDoc u;
        u.ui.AnswerCancel();
        u.Run(c.id);
        EXPECT_TRUE(u.Untouched()) << c.label;
    }
}

// Makes the second top item current, which has sub items, and gives it flag bit 4 and a width of
// 200 so that lost bits and unwanted writes can be seen.
class SubmenuOptions : public ::testing::Test {
protected:
    SubmenuOptions() {
        t.AddItems();
        t.Menu().MenuType = MENU_STANDARD;
        item = t.Menu().FirstItem->Next;
        item->SubmenuFlags = 4;
        item->SubmenuWidth = 200;
        t.doc.SetCurrentItem(item);
    }
    CStyleTestDoc t;
    CMenuItem* item = nullptr;
};

// The check box owns only the lowest flag bit: 4 with the box checked becomes 5. The caption
// counts from zero, so the second top item is "Item 1". A negative offset is allowed, and 1200 is
// the largest width.
TEST_F(SubmenuOptions, StoresIntoTheCurrentItemKeepingOtherFlagBits) {
    t.ui.AnswerOk({{"1001", std::string("-20")}, {"1002", std::string("5")}, {"1003", std::string("1200")},
                   {"1033", true}});
    t.Run(ID_EDIT_SUBMENU_OPTIONS);
    const auto shown = t.ui.Dialogs().at(0);
    EXPECT_EQ(shown.templateId, IDD_SUBMENU);
    EXPECT_EQ(shown.caption, "Submenu Options (Item 1):");
    EXPECT_EQ(item->SubmenuOffsetX, -20);
    EXPECT_EQ(item->SubmenuOffsetY, 5);
    EXPECT_EQ(item->SubmenuWidth, 1200);
    EXPECT_EQ(item->SubmenuFlags, 5u);
    EXPECT_TRUE(t.ChangedWith("Submenu Options", {HINT_ITEM_CHANGED}));
    EXPECT_EQ(t.view.Updates()[0].item, item);
}

// One more than the limit that the test above stores. Only the width is answered, so the message
// can come from no other control.
TEST_F(SubmenuOptions, WidthBeyond1200IsRefused) {
    t.ui.AnswerOk({{"1003", std::string("1201")}});
    t.Run(ID_EDIT_SUBMENU_OPTIONS);
    EXPECT_EQ(t.ui.Messages().at(0).text, "Пожалуйста, введите целое число между 0 и 1200.");
    EXPECT_EQ(item->SubmenuWidth, 200);
    EXPECT_TRUE(t.Untouched());
}

TEST_F(SubmenuOptions, EnabledOnlyForAnItemWithSubItemsOutsideRelativeMenus) {
    EXPECT_TRUE(t.Query(ID_EDIT_SUBMENU_OPTIONS).enabled);
    t.doc.SetCurrentItem(t.Menu().FirstItem);  // "Home" has no sub items
    EXPECT_FALSE(t.Query(ID_EDIT_SUBMENU_OPTIONS).enabled);
    // Queued to show that a disabled command opens no dialog even though an answer is waiting.
    t.ui.AnswerOk();
    t.Run(ID_EDIT_SUBMENU_OPTIONS);
    EXPECT_TRUE(t.ui.Dialogs().empty());
    // Set directly on the menu to reach the state without a current item, in which the command
    // must still run without touching anything.
    t.Menu().CurrentItem = nullptr;
    EXPECT_FALSE(t.Query(ID_EDIT_SUBMENU_OPTIONS).enabled);
    t.Run(ID_EDIT_SUBMENU_OPTIONS);
    t.doc.SetCurrentItem(item);
    t.Menu().MenuType = MENU_RELATIVE;
    EXPECT_FALSE(t.Query(ID_EDIT_SUBMENU_OPTIONS).enabled);
    EXPECT_TRUE(t.Untouched());
}

// The rulers are a setting of the display and not of the menu: the toggle goes to the profile and
// to the view, but leaves no modification and no undo step.
TEST(ViewCommands, RulersToggleCheckProfileAndPreviewOnly) {
    CStyleTestDoc t;
    EXPECT_EQ(t.Query(ID_VIEW_RULERS).checked, false);
    t.Run(ID_VIEW_RULERS);
    EXPECT_EQ(t.doc.ShowRulers, 1u);
    EXPECT_EQ(t.Query(ID_VIEW_RULERS).checked, true);
    // The default of -1 tells a missing entry from a stored 0, which matters most for the last
    // check, where the rulers are off again.
    EXPECT_EQ(t.profile.GetProfileInt("Show", "Rulers", -1), 1);
    EXPECT_EQ(t.view.Hints(), std::vector<int>{HINT_LOOK});
    EXPECT_FALSE(t.doc.IsModified());
    EXPECT_FALSE(t.doc.CanUndo());
    t.Run(ID_VIEW_RULERS);
    EXPECT_EQ(t.profile.GetProfileInt("Show", "Rulers", -1), 0);
}

TEST(ViewCommands, RefreshRebuildsWithoutChange) {
    CStyleTestDoc t;
    t.Run(ID_VIEW_REFRESH);
    EXPECT_EQ(t.view.Hints(), std::vector<int>{HINT_REBUILD});
    EXPECT_FALSE(t.doc.IsModified());
    EXPECT_FALSE(t.doc.CanUndo());
}

// Runs each listed command on a menu without items, once for each menu type, and accepts any
// dialog just as it opened. The five ids named in the check may be disabled, depending on the
// type; the others have to be enabled.
TEST(OptionCommands, NoneCrashesOnAnEmptyMenu) {
    const int ids[] = {ID_MENU_TYPE_RELATIVE,   ID_MENU_TYPE_FIXED,   ID_MENU_TYPE_STANDARD, ID_MENU_STYLE_HORIZONTAL,
                       ID_MENU_STYLE_VERTICAL,  ID_MENU_OPTIONS,      ID_MENU_LANGUAGE,      ID_MENU_PREFIXES,
                       ID_MENU_COLORS,          ID_MENU_ICONS,        ID_MENU_ID,            ID_MENU_ARROWS,
                       ID_MENU_EXTRA_HTML,      ID_MENU_JAVASCRIPT,   ID_MENU_BASE_URL,      ID_EDIT_SUBMENU_OPTIONS,
                       ID_MENU_TOP_BAR_WIDTH,   ID_SUBMENU_WIDTH,     ID_MENU_TOP_ITEM_HEIGHT, ID_MENU_TOP_PADDING,
                       ID_SUBMENU_PADDING,      ID_VIEW_REFRESH,      ID_VIEW_RULERS};
    for (int type : {MENU_RELATIVE, MENU_FIXED, MENU_STANDARD}) {
        CStyleTestDoc t;
        for (int id : ids) {
            // Set again for each id, because the type commands in the list change it and the
            // document is shared by the whole round.
            t.Menu().MenuType = type;
            t.ui.AnswerOk();
            EXPECT_TRUE(t.Run(id)) << id;
            EXPECT_TRUE(t.Query(id).enabled || id == ID_MENU_OPTIONS || id == ID_MENU_ICONS ||
                        id == ID_EDIT_SUBMENU_OPTIONS || id == ID_MENU_TOP_BAR_WIDTH || id == ID_SUBMENU_WIDTH)
                << id;
        }
    }
}

}  // namespace
