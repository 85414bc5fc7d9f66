/*
 * Builds small menu trees in memory and checks the links between items after they are inserted,
 * hung under a parent, unlinked, moved or copied. The tests start from an empty CMenuDef and grow
 * it through InsertItemAfter and AppendSubItem, then compare Next, Parent and FirstChild by
 * pointer. Identifiers and width arithmetic are checked on the same kind of tree.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/CMenuDef.h"

namespace {

// A menu whose top items carry the given labels.
CMenuDef& AddTops(CMenuDef& m, std::initializer_list<const char*> labels) {
    // A null position appends at the end of the top level, so the labels keep their order and
    // follow any items the menu already has.
    for (const char* l : labels) m.InsertItemAfter(nullptr)->Text = l;
    return m;
}

TEST(MenuTree, InsertAfterNullAppendsAndFirstBecomesFirstItem) {
    CMenuDef m;
    CMenuItem* a = m.InsertItemAfter(nullptr);
    EXPECT_EQ(m.FirstItem, a);
    AddTops(m, {"b", "c", "d"});
    EXPECT_EQ(CMenuDef::CountItems(m.FirstItem), 4);
    EXPECT_EQ(m.FirstItem->Next->Next->Next->Text, "d");
}

TEST(MenuTree, InsertAfterSubItemStaysUnderSameParent) {
    CMenuDef m;
    AddTops(m, {"top"});
    CMenuItem* s1 = m.AppendSubItem(nullptr);
    CMenuItem* s2 = m.AppendSubItem(m.FirstItem);
    // s2 already stands behind s1, so the new item has to be linked between the two and not at the
    // end of the list.
    CMenuItem* mid = m.InsertItemAfter(s1);
    EXPECT_EQ(mid->Parent, m.FirstItem);
    EXPECT_EQ(s1->Next, mid);
    EXPECT_EQ(mid->Next, s2);
    EXPECT_EQ(m.LevelOf(mid), 1);
}

TEST(MenuTree, AppendSubItemOnEmptyTreeCreatesNothing) {
    CMenuDef m;
    EXPECT_EQ(m.AppendSubItem(nullptr), nullptr);
    EXPECT_EQ(m.FirstItem, nullptr);
}

TEST(MenuTree, UnlinkReturnsTheItemToSelectNext) {
    CMenuDef m;
    AddTops(m, {"only"});
    CMenuItem* only = m.FirstItem;
    CMenuItem* s1 = m.AppendSubItem(only);
    CMenuItem* s2 = m.AppendSubItem(only);
    // The selection falls back to the previous sibling, then to the parent, then to nothing.
    // Unlink does not free the item, so the test deletes each one itself.
    EXPECT_EQ(m.Unlink(s2), s1);
    delete s2;
    EXPECT_EQ(m.Unlink(s1), only);
    delete s1;
    EXPECT_EQ(m.Unlink(only), nullptr);
    EXPECT_EQ(m.FirstItem, nullptr);
    delete only;
    EXPECT_EQ(m.Unlink(nullptr), nullptr);
}

TEST(MenuTree, MoveRespectsDepthLimitAndRefusals) {
    CMenuDef m;
    AddTops(m, {"a", "b", "c"});
    CMenuItem* a = m.FirstItem;
    CMenuItem* b = a->Next;
    CMenuItem* c = b->Next;
    CMenuItem* bSub = m.AppendSubItem(b);
    m.AppendSubItem(a);

    m.MenuType = MENU_STANDARD;  // depth 2: a top item with sub items cannot go below a top item
    // Before bSub, a would stand at level 1 and its own sub item at level 2, while a depth of 2
    // has only levels 0 and 1.
    EXPECT_EQ(m.MoveItem(a, bSub), nullptr);
    m.MenuType = MENU_FIXED;     // depth 3 and a has no sub-sub items
    EXPECT_EQ(m.MoveItem(c, c), nullptr);
    EXPECT_EQ(m.MoveItem(b, bSub), nullptr) << "before its own first child";
    EXPECT_EQ(m.MoveItem(a, b), nullptr) << "already stands there";

    EXPECT_EQ(m.MoveItem(a, c), a);
    EXPECT_EQ(m.FirstItem, b);
    EXPECT_EQ(b->Next, a);
    EXPECT_EQ(a->Next, c);

    // The move refused under MENU_STANDARD now succeeds, and a takes its sub item along to level
    // 2.
    EXPECT_EQ(m.MoveItem(a, bSub), a);
    EXPECT_EQ(a->Parent, b);
    EXPECT_EQ(b->FirstChild, a);
    EXPECT_EQ(m.LevelOf(a->FirstChild), 2);
    EXPECT_EQ(a->FirstChild->Parent, a);
}

TEST(MenuTree, AssignmentCopiesDeeplyWithSameKeys) {
    CMenuDef src;
    AddTops(src, {"1", "2", "3"});
    for (CMenuItem* t = src.FirstItem; t; t = t->Next) {
        src.AppendSubItem(t)->Text = t->Text + ".1";
        CMenuItem* s = src.AppendSubItem(t);
        s->Text = t->Text + ".2";
        src.AppendSubItem(s)->Text = t->Text + ".2.1";
    }
    src.SubmenuPadding = 7;
    src.IconColumnWidth = 33;
    src.AutoHide = 0;
    CMenuDef dst;
    dst = src;
    EXPECT_EQ(dst.SubmenuPadding, 7);
    EXPECT_EQ(dst.IconColumnWidth, 33);
    EXPECT_EQ(dst.AutoHide, 0u);
    EXPECT_EQ(dst.MenuId, src.MenuId);
    const CMenuItem* d = dst.FirstItem;
    for (const CMenuItem* s = src.FirstItem; s; s = s->Next, d = d->Next) {
        ASSERT_NE(d, nullptr);
        EXPECT_NE(d, s);
        EXPECT_EQ(d->Key, s->Key);
        EXPECT_EQ(d->Text, s->Text);
        // The key is copied with the item, but the identity number differs for each object, so ids
        // built from it differ too.
        EXPECT_NE(d->IdentityNumber(), s->IdentityNumber());
        EXPECT_EQ(d->FirstChild->Next->FirstChild->Text, s->FirstChild->Next->FirstChild->Text);
        EXPECT_EQ(d->FirstChild->Next->FirstChild->Parent, d->FirstChild->Next);
    }
    // The loop ends with the source list; null here shows that the copy has no items beyond it.
    EXPECT_EQ(d, nullptr);
    src.FirstItem->Text = "changed";
    EXPECT_EQ(dst.FirstItem->Text, "1");
}

TEST(MenuTree, KeysOfOneRunNeverCollide) {
    CMenuDef m;
    std::set<std::string> keys;
    CMenuItem* last = nullptr;
    for (int i = 0; i < 20000; ++i) {
        last = m.InsertItemAfter(last);
        keys.insert(last->Key);
    }
    // The set drops duplicates, so one repeated key would leave fewer than 20000 entries.
    EXPECT_EQ(keys.size(), 20000u);
}

TEST(MenuTree, IdentifiersAndMenuId) {
    CMenuDef m;
    int id = std::stoi(m.MenuId);
    EXPECT_GE(id, 0);
    EXPECT_LT(id, 1000);
    // The round trip rejects leading zeros and trailing characters: "007" would come back as "7".
    EXPECT_EQ(std::to_string(id), m.MenuId);
    CMenuItem* it = m.InsertItemAfter(nullptr);
    it->Key = "42";
    EXPECT_EQ(it->GetItemId("7"), "MI_7_42");
    EXPECT_EQ(it->GetSubmenuId("7"), "SM_7_" + std::to_string(it->IdentityNumber()));
}

TEST(MenuGeometry, SetMenuWidthAndTopBarWidth) {
    CMenuDef m;
    m.MenuType = MENU_STANDARD;
    AddTops(m, {"a", "b", "c"});
    m.SetMenuWidth(400);
    // Three items of 132 take 396 of the 400 asked for.
    EXPECT_EQ(m.TopItemWidth, 132);
    m.TopItemWidth = 100;
    m.FirstItem->Next->Width = 150;
    // The item's own width replaces the common one: 100 + 150 + 100 = 350, and the bar counts 2
    // more.
    EXPECT_EQ(m.GetTopBarWidth(), 352);
    m.MenuStyle = STYLE_VERTICAL;
    m.SetMenuWidth(222);
    EXPECT_EQ(m.TopItemWidth, 222);
}

}  // namespace
