/*
 * Builds, edits, measures, copies and reads or writes a menu: its own settings plus a tree of
 * items linked by Next, FirstChild and Parent. One table of field rows drives copying, saving and
 * loading of the settings, so the order of its rows matters to all three. Load checks the version,
 * drops the old tree, reads the menu record, then hangs each tagged item behind the last one of
 * its level, and at the end converts texts and adjusts values for older layouts. The tree methods
 * change links only: apart from assignment and Load, none of them updates CurrentItem, so a caller
 * that removes or deletes items has to set it.
 */
#include "model/CMenuDef.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ctime>

#include "model/CFieldTable.h"
#include "model/CRejectedFileException.h"
#include "model/CVendor.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/CCodePage.h"
#include "platform/CTranslation.h"

namespace {
LOGFONT DefaultFont() {
    LOGFONT lf;
    lf.lfHeight = 12;
    lf.lfWeight = 700;
    lf.lfCharSet = 1;
    lf.lfOutPrecision = 4;
    lf.lfQuality = 1;
    std::strcpy(lf.lfFaceName, "Verdana");
    return lf;
}

using V = CFileVersion;
using K = CFieldKind;
constexpr bool REG = true;
// On the V::Never rows at the end of the table this only means "not REG": those fields are in no
// project file either.
constexpr bool FILE_ONLY = false;

// The row's name and its member pointer come from the same token, so the two cannot drift apart.
#define QV_MENU(name, kind, since, reg) CMenuField{#name, kind, since, reg, &CMenuDef::name}

// The rows stand in the order of the file's menu record. Moving one, or changing its version,
// changes the layout that is read and written, so existing projects would be misread. A new stored
// field needs a new version and a place behind the rows of the older ones.
std::vector<CMenuField> MakeMenuFields() {
    return {
        QV_MENU(Font, K::Font, V::V1_0, REG),  // the profile keeps only the face name
        QV_MENU(SubmenuFont, K::Font, V::V1_0, REG),
        QV_MENU(BaseHref, K::Text, V::V1_0, REG),
        QV_MENU(OptionEditColors, K::Flags, V::V1_0, REG),
        QV_MENU(OptionEditFont, K::Flags, V::V1_0, REG),
        QV_MENU(OptionEditSeparator, K::Flags, V::V1_0, REG),
        QV_MENU(MenuColor, K::Color, V::V1_0, REG),
        QV_MENU(BorderColor, K::Color, V::V1_0, REG),
        QV_MENU(BorderSize, K::Int, V::V1_0, REG),
        QV_MENU(BorderStyle, K::Text, V::V1_0, REG),
        QV_MENU(FontColor, K::Color, V::V1_0, REG),
        QV_MENU(FontHighlight, K::Color, V::V1_0, REG),
        QV_MENU(SpaceColor, K::Color, V::V1_0, REG),
        QV_MENU(SpaceSize, K::Int, V::V1_0, REG),
        QV_MENU(Separator, K::Text, V::V1_0, REG),
        QV_MENU(SeparatorColor, K::Color, V::V1_0, REG),
        QV_MENU(ItemBorderColor, K::Color, V::V1_0, REG),
        QV_MENU(ItemBorderSize, K::Int, V::V1_0, REG),
        QV_MENU(ItemBorderStyle, K::Text, V::V1_0, REG),
        QV_MENU(SubmenuFontColor, K::Color, V::V1_0, REG),
        QV_MENU(SubmenuColor, K::Color, V::V1_0, REG),
        QV_MENU(SubmenuBorderColor, K::Color, V::V1_0, REG),
        QV_MENU(SubmenuBorderSize, K::Int, V::V1_0, REG),
        QV_MENU(SubmenuBorderStyle, K::Text, V::V1_0, REG),
        QV_MENU(SubmenuFontHighlight, K::Color, V::V1_0, REG),
        QV_MENU(SubmenuHighlight, K::Color, V::V1_0, REG),
        QV_MENU(MenuStyle, K::Int, V::V2_0, REG),
        QV_MENU(ExtraHtml, K::Text, V::V2_0, FILE_ONLY),
        QV_MENU(TopPadding, K::Int, V::V2_0, REG),
        QV_MENU(Align, K::Text, V::V2_0, REG),
        QV_MENU(MenuType, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(PositionX, K::PairLow, V::V3_0, FILE_ONLY),
        QV_MENU(SubmenuOffsetX, K::PairHigh, V::V3_0, FILE_ONLY),
        QV_MENU(PositionY, K::PairLow, V::V3_0, FILE_ONLY),
        QV_MENU(SubmenuOffsetY, K::PairHigh, V::V3_0, FILE_ONLY),
        QV_MENU(SubmenuWidth, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(MenuWidth, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(SubmenuItemHeight, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(TopItemHeight, K::Int, V::V3_0, FILE_ONLY),
        QV_MENU(ArrowStyle, K::Flags, V::V4_0, FILE_ONLY),
        QV_MENU(TopImage, K::Int, V::V4_0, FILE_ONLY),
        QV_MENU(AutoHideDelay, K::Double, V::V4_0, FILE_ONLY),
        QV_MENU(Charset, K::Int, V::V4_0, FILE_ONLY),
        QV_MENU(IconMode, K::Flags, V::V4_0, FILE_ONLY),
        QV_MENU(IconBackColor, K::Color, V::V4_0, FILE_ONLY),
        QV_MENU(IconColor, K::Color, V::V4_0, FILE_ONLY),
        QV_MENU(ImagePrefix, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(UrlPrefix, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(MenuId, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(TopItemWidth, K::Int, V::V4_0, FILE_ONLY),
        QV_MENU(BackArrow, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(ForwardArrow, K::Text, V::V4_0, FILE_ONLY),
        QV_MENU(CellBorderSize, K::Int, V::V4_03, FILE_ONLY),
        QV_MENU(CellBorderColor, K::Color, V::V4_03, FILE_ONLY),
        QV_MENU(SubmenuImage, K::Int, V::V4_03, FILE_ONLY),
        QV_MENU(Reserved1, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(Reserved2, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(Reserved3, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(Reserved4, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(JavaScript, K::Text, V::V4_03, FILE_ONLY),
        QV_MENU(SubmenuShift, K::Int, V::V4_14, FILE_ONLY),
        QV_MENU(ExportForWeb, K::Flags, V::V4_14, FILE_ONLY),
        QV_MENU(DocType, K::Int, V::V4_14, FILE_ONLY),
        // Options that live with the menu but not in its file.
        QV_MENU(AutoHide, K::Flags, V::Never, FILE_ONLY),
        QV_MENU(IconColumnWidth, K::Int, V::Never, FILE_ONLY),
        QV_MENU(SubmenuPadding, K::Int, V::Never, FILE_ONLY),
    };
}

#undef QV_MENU
}  // namespace

// Font is declared before SubmenuFont in the class and so is initialised first; swapping the
// declarations would copy an unset font. The srand call reseeds the one generator of the whole
// program, which the item keys draw from too. MenuId becomes a number from 0 to 999: a sum of
// 123456 gives "456". The object's address is added because menus made within one second get the
// same seed.
CMenuDef::CMenuDef() : Font(DefaultFont()), SubmenuFont(Font) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const auto self = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this));
    MenuId = std::to_string((self + static_cast<uint32_t>(std::rand())) % 1000u);
}

// Built on first use, so that other static objects may walk the table too.
const std::vector<CMenuField>& CMenuDef::Fields() {
    static const std::vector<CMenuField> table = MakeMenuFields();
    return table;
}

// Frees the whole tree, since each item's destructor deletes its children. CurrentItem only points
// into that tree and is not deleted separately.
CMenuDef::~CMenuDef() { DeleteItemChain(FirstItem); }

CMenuDef& CMenuDef::operator=(const CMenuDef& src) {
    // Without this check, assigning a menu to itself would delete the tree it is about to copy.
    if (this == &src) return *this;
    DeleteItemChain(FirstItem);
    FirstItem = nullptr;
    CMenuItem* last = nullptr;
    for (const CMenuItem* s = src.FirstItem; s; s = s->Next) {
        auto* item = new CMenuItem(nullptr);
        if (last) last->Next = item; else FirstItem = item;
        last = item;
        // The copy takes over the source's Key but keeps the identity it was built with, so
        // GetItemId gives the same id for both while GetSubmenuId differs.
        item->CopyFrom(*s);
    }
    // The current item belonged to the destroyed tree; leaving it would dangle.
    CurrentItem = nullptr;

    // FirstItem and CurrentItem have no row in the table, so this leaves the tree built above in
    // place.
    CFieldTable::Copy(Fields(), *this, src);
    return *this;
}

CMenuItem* CMenuDef::LastTopItem() const {
    CMenuItem* last = FirstItem;
    while (last && last->Next) last = last->Next;
    return last;
}

// With an item given, the new one becomes its next sibling under the same parent. With null it
// goes to the end of the top level, or becomes FirstItem in an empty menu.
CMenuItem* CMenuDef::InsertItemAfter(CMenuItem* after) {
    if (after) {
        auto* item = new CMenuItem(after->Parent);
        item->Next = after->Next;
        after->Next = item;
        return item;
    }
    auto* item = new CMenuItem(nullptr);
    if (CMenuItem* last = LastTopItem()) last->Next = item; else FirstItem = item;
    return item;
}

// A null parent stands for the first top item; in an empty menu nothing is created and null comes
// back. MaxDepth is not consulted, so keeping to the levels of the menu type is up to the caller.
CMenuItem* CMenuDef::AppendSubItem(CMenuItem* parent) {
    if (!parent) parent = FirstItem;
    if (!parent) return nullptr;
    return parent->AddChild();
}

// Compares addresses along the top chain without reading through item.
int CMenuDef::IsTopItem(const CMenuItem* item) const {
    if (!item) return 0;
    for (const CMenuItem* i = FirstItem; i; i = i->Next)
        if (i == item) return 1;
    return 0;
}

// Null means that item is the first of its chain, is not linked there, or is itself null; callers
// that need to tell these apart must check first.
CMenuItem* CMenuDef::PrevSibling(const CMenuItem* item) const {
    if (!item) return nullptr;
    CMenuItem* i = item->Parent ? item->Parent->FirstChild : FirstItem;
    for (; i; i = i->Next)
        if (i->Next == item) return i;
    return nullptr;
}

// Takes item out of its chain and returns a neighbour: the previous sibling, else the parent, else
// the new first top item, which is null once the menu is empty. The item keeps its children and
// its old Parent value, and the caller now has to delete or relink it. It must be linked in this
// menu: for a loose item without a parent no predecessor is found, and FirstItem would be
// overwritten.
CMenuItem* CMenuDef::Unlink(CMenuItem* item) {
    if (!item) return nullptr;
    CMenuItem* prev = PrevSibling(item);
    CMenuItem* result;
    if (prev) {
        prev->Next = item->Next;
        result = prev;
    } else if (item->Parent) {
        item->Parent->FirstChild = item->Next;
        result = item->Parent;
    } else {
        FirstItem = item->Next;
        result = FirstItem;
    }
    // Otherwise DeleteItemChain on the removed item would also delete the siblings that stay in
    // the tree.
    item->Next = nullptr;
    return result;
}

// Next is read before the delete, as the item is gone afterwards; children go with their item.
// Whatever pointed to the chain's head is not reset, so the caller must clear or replace it. Null
// is allowed and does nothing.
void CMenuDef::DeleteItemChain(CMenuItem* first) {
    while (first) {
        CMenuItem* next = first->Next;
        delete first;
        first = next;
    }
}

namespace {
// Looks through a whole chain before going down, and returns the level of the match or -1. A child
// of the second top item is missed at level 0 and found by the recursion with level 1.
int FindLevel(const CMenuItem* chain, const CMenuItem* item, int level) {
    for (const CMenuItem* i = chain; i; i = i->Next)
        if (i == item) return level;
    for (const CMenuItem* i = chain; i; i = i->Next) {
        int found = FindLevel(i->FirstChild, item, level + 1);
        if (found >= 0) return found;
    }
    return -1;
}
}  // namespace

// An item that is null or not in the tree gives 0, just like a top item; IsTopItem tells them
// apart.
int CMenuDef::LevelOf(const CMenuItem* item) const {
    int level = FindLevel(FirstItem, item, 0);
    return level < 0 ? 0 : level;
}

// A number of levels, not the highest level index: with 2, LevelOf may reach 1.
int CMenuDef::MaxDepth() const { return MenuType == MENU_FIXED ? 3 : 2; }

// Takes the head of a chain, not a single item: null gives 0, a chain of items without children 1.
// The height of one item with all below it is therefore SubtreeHeight(item->FirstChild) + 1.
int CMenuDef::SubtreeHeight(const CMenuItem* first) {
    if (!first) return 0;
    int deepest = 0;
    for (const CMenuItem* i = first; i; i = i->Next) {
        int h = SubtreeHeight(i->FirstChild);
        if (h > deepest) deepest = h;
    }
    return 1 + deepest;
}

// Counts the siblings from first on, without their children; CountTree includes those.
int CMenuDef::CountItems(const CMenuItem* first) {
    int n = 0;
    for (const CMenuItem* i = first; i; i = i->Next) ++n;
    return n;
}

size_t CMenuDef::CountTree(const CMenuItem* first) {
    size_t n = 0;
    for (const CMenuItem* i = first; i; i = i->Next) n += 1 + CountTree(i->FirstChild);
    return n;
}

// Top and sub items are visible in every type, so only what hangs below sub items counts: two sub
// items with 3 and 1 childless children give 4.
size_t CMenuDef::CountHiddenItems() const {
    if (MaxDepth() >= 3) return 0;
    size_t hidden = 0;
    for (const CMenuItem* top = FirstItem; top; top = top->Next)
        for (const CMenuItem* sub = top->FirstChild; sub; sub = sub->Next) hidden += CountTree(sub->FirstChild);
    return hidden;
}

std::string CMenuDef::HiddenItemsNote() const {
    const size_t hidden = CountHiddenItems();
    if (hidden == 0) return {};
    // A non-zero count rules out MENU_FIXED, whose MaxDepth is 3, so two wordings are enough.
    // Plural picks the form for the count, and Fill puts the number in for %1.
    const char* note =
        MenuType == MENU_RELATIVE
            ? CTranslation::Plural(
                  hidden,
                  QV_TR_NOOP("Core", "Относительное меню показывает два уровня: %1 под-подпункт не виден в просмотре и экспорте, но остаётся в проекте."),
                  QV_TR_NOOP("Core", "Относительное меню показывает два уровня: %1 под-подпункта не видны в просмотре и экспорте, но остаются в проекте."),
                  QV_TR_NOOP("Core", "Относительное меню показывает два уровня: %1 под-подпунктов не видны в просмотре и экспорте, но остаются в проекте."))
            : CTranslation::Plural(
                  hidden,
                  QV_TR_NOOP("Core", "Стандартное меню показывает два уровня: %1 под-подпункт не виден в просмотре и экспорте, но остаётся в проекте."),
                  QV_TR_NOOP("Core", "Стандартное меню показывает два уровня: %1 под-подпункта не видны в просмотре и экспорте, но остаются в проекте."),
                  QV_TR_NOOP("Core", "Стандартное меню показывает два уровня: %1 под-подпунктов не видны в просмотре и экспорте, но остаются в проекте."));
    return CTranslation::Fill(note, {std::to_string(hidden)});
}

// Moves item, with everything below it, directly in front of before, which may lie in another
// chain. Null means that the move was refused or that item is already there; the tree is then
// unchanged.
CMenuItem* CMenuDef::MoveItem(CMenuItem* item, CMenuItem* before) {
    if (!item || !before || item == before) return nullptr;
    // Levels of the moved subtree plus the level it would land on. In a Standard menu an item with
    // childless children counts 2: in front of a top item 2 + 0 fits, in front of a sub item 2 + 1
    // exceeds 2 and is refused.
    if ((SubtreeHeight(item->FirstChild) + 1) + LevelOf(before) > MaxDepth()) return nullptr;
    // An item must not land in its own child list. In a Fixed menu the depth test lets this
    // through for an item with childless children (2 + 1 = 3); targets further down in the subtree
    // already fail that test.
    if (before->Parent == item) return nullptr;
    CMenuItem* prev = PrevSibling(before);
    // Item already stands in front of before. Going on would also set item->Next to item itself
    // and close the chain into a loop.
    if (prev == item) return nullptr;
    Unlink(item);
    item->Next = before;
    item->Parent = before->Parent;
    if (prev) prev->Next = item;
    else if (before->Parent) before->Parent->FirstChild = item;
    else FirstItem = item;
    return item;
}

namespace {
// A Width of 0 or less means that the item has none of its own and takes the menu's TopItemWidth.
// The 64-bit result keeps the callers' sums from overflowing before they are wrapped.
int64_t TopWidthOf(const CMenuItem* item, int32_t topItemWidth) {
    return item->Width > 0 ? item->Width : topItemWidth;
}
}  // namespace

// The three types add up borders differently. With BorderSize 1, CellBorderSize 0, TopItemWidth
// 100 and two items, one of Width 80 and one without: Fixed gives 1 + 101 + 81 = 183 (unless
// MenuWidth is set and wins), Standard 2 + 100 + 80 = 182, and the default branch, which ignores
// the items' own widths, 1 + 2 * 101 = 203.
int32_t CMenuDef::GetTopBarWidth() const {
    switch (MenuType) {
    case MENU_FIXED:
        if (MenuWidth > 0) return MenuWidth;
        {
            int64_t w = BorderSize + 2 * int64_t{CellBorderSize};
            for (const CMenuItem* i = FirstItem; i; i = i->Next) w += BorderSize + TopWidthOf(i, TopItemWidth);
            return Wrap32(w);
        }
    case MENU_STANDARD: {
        int64_t w = CellBorderSize + 2 * int64_t{BorderSize};
        for (const CMenuItem* i = FirstItem; i; i = i->Next) w += CellBorderSize + TopWidthOf(i, TopItemWidth);
        return Wrap32(w);
    }
    default:
        return Wrap32(BorderSize + 2 * int64_t{CellBorderSize} +
                      (int64_t{TopItemWidth} + BorderSize) * CountItems(FirstItem));
    }
}

// In a horizontal Standard menu the space left over is shared among the items without a width of
// their own, by changing TopItemWidth. For width 500, BorderSize 1, CellBorderSize 0, TopItemWidth
// 100 and three such items, rest is 498 - 300 = 198, so each gains 66 and TopItemWidth becomes
// 166. A negative rest narrows them, and the remainder of the division is dropped.
void CMenuDef::SetMenuWidth(int32_t width) {
    MenuWidth = width;
    if (MenuStyle == STYLE_VERTICAL) TopItemWidth = width;
    if (MenuType == MENU_STANDARD && MenuStyle == STYLE_HORIZONTAL) {
        int64_t rest = int64_t{MenuWidth} - 2 * int64_t{BorderSize};
        int64_t count = 0;
        for (const CMenuItem* i = FirstItem; i; i = i->Next) {
            rest = Wrap32(rest - (CellBorderSize + TopWidthOf(i, TopItemWidth)));
            if (i->Width <= 0) ++count;
        }
        // With no items, or when each has its own width, there is nothing to share and the
        // division would be by zero.
        if (count > 0) TopItemWidth = Wrap32(int64_t{TopItemWidth} + rest / count);
    }
}

// ---- project file ----

namespace {
const char kTopTag[] = "TITM";
const char kSubTag[] = "SITM";
const char kSubSubTag[] = "S2TM";
const char kEndTag[] = "EMNU";

// Code after a call relies on it not returning: Load then dereferences the version and the parent
// item unchecked.
[[noreturn]] void RejectFile(const std::string& text) { throw CRejectedFileException(text); }

// Each item is followed at once by its children, which is what lets Load find the parent from the
// tag alone. The level stays within 0 to 2, the bounds of tags.
void SaveChain(CArchive& ar, const CMenuItem* first, int level) {
    static const char* const tags[] = {kTopTag, kSubTag, kSubSubTag};
    for (const CMenuItem* i = first; i; i = i->Next) {
        ar.WriteString(tags[level]);
        i->Save(ar);
        if (level < 2) SaveChain(ar, i->FirstChild, level + 1);
    }
}

void ClearTextColors(CMenuItem* first) {
    for (CMenuItem* i = first; i; i = i->Next) {
        i->TextColor = NO_COLOR;
        ClearTextColors(i->FirstChild);
    }
}

// An item takes some 400 bytes of memory however few bytes its record has, so a file
// of many tiny records would take many times its size. Files of up to about 64 MiB of
// memory for their items load whatever they hold; beyond that no more items are taken
// than six times the file's size pays for, far more than real items (with their texts)
// ever need.
constexpr size_t kItemMemory = 512;
// An empty file still gets 64 MiB / 512 = 131072 items, one of 10 MiB (64 + 60) MiB / 512 =
// 253952. Capping fileSize at SIZE_MAX / 12 keeps the product and the sum from overflowing.
size_t MostItemsIn(size_t fileSize) {
    constexpr size_t kBase = size_t{64} << 20;
    return (kBase + 6 * std::min(fileSize, SIZE_MAX / 12)) / kItemMemory;
}

// The refusal of a file that holds more items than the most it may: the rest of the
// file is read through one item, so that the text can say how many it holds.
std::string TooManyItems(CArchive& ar, CFileVersion version, size_t items, size_t mostItems) {
    // The caller must throw with the returned text and not read on, because the archive's wide
    // text log may by then point into scratch, which ends with this function.
    CMenuItem scratch(nullptr, std::string());
    std::string tag;
    for (;;) {
        // The record comes before the tag here: Load has already read the tag of the first refused
        // item and counted it in items.
        scratch.Load(ar, version);
        ar.ReadString(tag);
        if (tag != kTopTag && tag != kSubTag && tag != kSubSubTag) break;
        ++items;
    }
    return CTranslation::Fill(
        QV_TR("Core", "В этом файле слишком много пунктов, чтобы его прочитать: %1, тогда как в файле его размера их может быть не больше %2."),
        {std::to_string(items), std::to_string(mostItems)});
}

// Appends a new item behind last (or as the chain's first), without walking the chain.
// Files from 4.0 on store the key, so such items need no fresh one.
CMenuItem* AppendTo(CMenuItem*& head, CMenuItem*& last, CMenuItem* parent, CFileVersion version) {
    auto* item = version >= CFileVersion::V4_0 ? new CMenuItem(parent, std::string()) : new CMenuItem(parent);
    // The caller's head and last are both updated through the references. A null last must mean an
    // empty chain, or the items already in it would be lost.
    if (last) last->Next = item; else head = item;
    last = item;
    return item;
}
}  // namespace

void CMenuDef::Save(CArchive& ar) const {
    ar.WriteString(FileVersionString(kNewestFileVersion));
    CFieldTable::Save(Fields(), ar, *this);
    SaveChain(ar, FirstItem, 0);
    // Load looks for another tag after each item, so without this one it would run into the end of
    // the file.
    ar.WriteString(kEndTag);
}

CFileVersion CMenuDef::Load(CArchive& ar) {
    const std::string versionText = ar.ReadString();
    // The prefix decides which refusal is given: "QVRN5.0" passes here and is then reported as a
    // newer version, while "QVR" is no project at all.
    if (versionText.size() < 4 || versionText.compare(0, 4, kFileVersionPrefix) != 0)
        RejectFile("This file is not valid Quorvane project.");
    const std::optional<CFileVersion> known = FileVersionFromString(versionText);
    if (!known)
        RejectFile(std::string("This file was created using newer version of the program. Check ") +
                   CVendor::HomePage + " for newer version.");
    const CFileVersion version = *known;

    // Refusals up to this point leave the menu as it was. An error further on leaves it partly
    // read, with the old tree gone.
    DeleteItemChain(FirstItem);
    FirstItem = CurrentItem = nullptr;
    // Wide texts arrive as UTF-8; which code page they belong in is known only once the
    // menu record (its Charset) has been read.
    std::vector<std::string*> wideTexts;
    ar.SetWideTextLog(&wideTexts);
    // The log is a local vector, so the archive must forget it on every way out, exceptions
    // included.
    struct LogOff {
        CArchive& ar;
        ~LogOff() { ar.SetWideTextLog(nullptr); }
    } logOff{ar};
    CFieldTable::Load(Fields(), ar, *this, version);
    // A face name from a file may fill the whole array, so the terminator is forced before it is
    // used as a string.
    Font.lfFaceName[sizeof Font.lfFaceName - 1] = 0;
    SubmenuFont.lfFaceName[sizeof SubmenuFont.lfFaceName - 1] = 0;

    // The last item of each level is kept while reading, so that long chains load in
    // linear time. Like the tags, a sub-sub item belongs to the last sub item read, even
    // one under an earlier top item.
    CMenuItem* lastTop = nullptr;
    CMenuItem* lastTopChild = nullptr;
    CMenuItem* lastSub = nullptr;
    CMenuItem* lastSubChild = nullptr;
    CMenuItem* firstTopChild = nullptr;
    // The archive already stands behind the menu record, so both parts are needed to get the size
    // of the whole file.
    const size_t mostItems = MostItemsIn(ar.Position() + ar.Remaining());
    size_t items = 0;
    for (;;) {
        const std::string tag = ar.ReadString();
        const bool isItem = tag == kTopTag || tag == kSubTag || tag == kSubSubTag;
        if (isItem && ++items > mostItems) RejectFile(TooManyItems(ar, version, items, mostItems));
        CMenuItem* item;
        if (tag == kTopTag) {
            item = AppendTo(FirstItem, lastTop, nullptr, version);
            // The new top item has no children yet; keeping the old value would append its first
            // sub item to the previous top item's chain.
            lastTopChild = nullptr;
        } else if (tag == kSubTag) {
            if (!lastTop) RejectFile("This file is not valid Quorvane project.");
            item = AppendTo(lastTop->FirstChild, lastTopChild, lastTop, version);
            lastSub = item;
            lastSubChild = nullptr;
        } else if (tag == kSubSubTag) {
            if (lastSub) {
                item = AppendTo(lastSub->FirstChild, lastSubChild, lastSub, version);
            } else {
                // No sub item was read yet, so the first top item has only such children:
                // it becomes one more of them.
                if (!FirstItem) RejectFile("This file is not valid Quorvane project.");
                item = AppendTo(FirstItem->FirstChild, firstTopChild, FirstItem, version);
                // A sub item read next goes under the same top item and must be appended behind
                // this one. With lastTopChild still null it would replace the head of the chain.
                if (FirstItem == lastTop) lastTopChild = item;
            }
        } else {
            break;  // "EMNU"; whatever follows it is not read
        }
        // The item is linked before it is read, so if its record breaks off, the tree still owns
        // it and frees it.
        item->Load(ar, version);
    }

    const std::string codePage = CCodePage::ForCharset(Charset);
    WideTextsKeptAsUtf8 = 0;
    // The pointers are still good because the strings sit in this menu and in items that stay
    // where they were allocated. A text that does not fit the code page is left in UTF-8 and
    // counted for ReadNote.
    for (std::string* text : wideTexts) {
        if (std::optional<std::string> bytes = CCodePage::TryFromUtf8(*text, codePage)) *text = std::move(*bytes);
        else ++WideTextsKeptAsUtf8;
    }
    m_strReadCodePage = codePage;

    // Layouts before 4.0 store no text colour, so this matters for 4.0 itself, whose stored
    // colours are discarded.
    if (version <= CFileVersion::V4_0) ClearTextColors(FirstItem);
    // ExportForWeb and DocType are stored only from 4.14 on. For older files a non-empty
    // ImagePrefix turns the first on, and DocType gets 0 instead of the 1 a new menu starts with.
    if (version < CFileVersion::V4_14) {
        if (!ImagePrefix.empty()) ExportForWeb = 1;
        DocType = 0;
    }
    CurrentItem = FirstItem;
    // Has to wait until the items are read: four top items give 200. Layout 1.0 stores no
    // MenuWidth.
    if (version == CFileVersion::V1_0) MenuWidth = 50 * CountItems(FirstItem);
    return version;
}

// Reports the count and code page left by Load, so the text stays the same until another Load gets
// as far as converting its texts.
std::string CMenuDef::ReadNote() const {
    if (WideTextsKeptAsUtf8 == 0) return {};
    const char* note = CTranslation::Plural(
        WideTextsKeptAsUtf8,
        QV_TR_NOOP("Core", "%1 текст этого проекта нельзя записать в кодировке %2, он сохранён в UTF-8."),
        QV_TR_NOOP("Core", "%1 текста этого проекта нельзя записать в кодировке %2, они сохранены в UTF-8."),
        QV_TR_NOOP("Core", "%1 текстов этого проекта нельзя записать в кодировке %2, они сохранены в UTF-8."));
    return CTranslation::Fill(note, {std::to_string(WideTextsKeptAsUtf8), m_strReadCodePage});
}
