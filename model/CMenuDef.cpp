#include "model/CMenuDef.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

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
}  // namespace

CMenuDef::CMenuDef() : Font(DefaultFont()), SubmenuFont(Font) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const auto self = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this));
    MenuId = std::to_string((self + static_cast<uint32_t>(std::rand())) % 1000u);
}

CMenuDef::~CMenuDef() { DeleteItemChain(FirstItem); }

CMenuDef& CMenuDef::operator=(const CMenuDef& src) {
    if (this == &src) return *this;
    DeleteItemChain(FirstItem);
    FirstItem = nullptr;
    CMenuItem* last = nullptr;
    for (const CMenuItem* s = src.FirstItem; s; s = s->Next) {
        auto* item = new CMenuItem(nullptr);
        if (last) last->Next = item; else FirstItem = item;
        last = item;
        item->CopyFrom(*s);
    }
    // The current item belonged to the destroyed tree; leaving it would dangle.
    CurrentItem = nullptr;

    AutoHide = src.AutoHide;
    AutoHideDelay = src.AutoHideDelay;
    Align = src.Align;
    JavaScript = src.JavaScript;
    ExtraHtml = src.ExtraHtml;
    MenuStyle = src.MenuStyle;
    MenuType = src.MenuType;
    ItemBorderColor = src.ItemBorderColor;
    BorderColor = src.BorderColor;
    CellBorderColor = src.CellBorderColor;
    SubmenuBorderColor = src.SubmenuBorderColor;
    MenuColor = src.MenuColor;
    SeparatorColor = src.SeparatorColor;
    SubmenuColor = src.SubmenuColor;
    FontColor = src.FontColor;
    SubmenuFontColor = src.SubmenuFontColor;
    SpaceColor = src.SpaceColor;
    FontHighlight = src.FontHighlight;
    SubmenuHighlight = src.SubmenuHighlight;
    SubmenuFontHighlight = src.SubmenuFontHighlight;
    BorderStyle = src.BorderStyle;
    ItemBorderStyle = src.ItemBorderStyle;
    SubmenuBorderStyle = src.SubmenuBorderStyle;
    BaseHref = src.BaseHref;
    Charset = src.Charset;
    IconMode = src.IconMode;
    IconBackColor = src.IconBackColor;
    IconColor = src.IconColor;
    IconColumnWidth = src.IconColumnWidth;
    PositionX = src.PositionX;
    PositionY = src.PositionY;
    SubmenuOffsetX = src.SubmenuOffsetX;
    SubmenuOffsetY = src.SubmenuOffsetY;
    SubmenuWidth = src.SubmenuWidth;
    MenuWidth = src.MenuWidth;
    SubmenuItemHeight = src.SubmenuItemHeight;
    TopItemHeight = src.TopItemHeight;
    TopItemWidth = src.TopItemWidth;
    TopPadding = src.TopPadding;
    SubmenuPadding = src.SubmenuPadding;
    SpaceSize = src.SpaceSize;
    BorderSize = src.BorderSize;
    CellBorderSize = src.CellBorderSize;
    ItemBorderSize = src.ItemBorderSize;
    SubmenuBorderSize = src.SubmenuBorderSize;
    Separator = src.Separator;
    TopImage = src.TopImage;
    SubmenuImage = src.SubmenuImage;
    ArrowStyle = src.ArrowStyle;
    Font = src.Font;
    SubmenuFont = src.SubmenuFont;
    Reserved1 = src.Reserved1;
    Reserved2 = src.Reserved2;
    Reserved3 = src.Reserved3;
    Reserved4 = src.Reserved4;
    OptionEditColors = src.OptionEditColors;
    OptionEditFont = src.OptionEditFont;
    OptionEditSeparator = src.OptionEditSeparator;
    MenuId = src.MenuId;
    UrlPrefix = src.UrlPrefix;
    ImagePrefix = src.ImagePrefix;
    BackArrow = src.BackArrow;
    ForwardArrow = src.ForwardArrow;
    SubmenuShift = src.SubmenuShift;
    ExportForWeb = src.ExportForWeb;
    DocType = src.DocType;
    return *this;
}

CMenuItem* CMenuDef::LastTopItem() const {
    CMenuItem* last = FirstItem;
    while (last && last->Next) last = last->Next;
    return last;
}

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

CMenuItem* CMenuDef::AppendSubItem(CMenuItem* parent) {
    if (!parent) parent = FirstItem;
    if (!parent) return nullptr;
    return parent->AddChild();
}

int CMenuDef::IsTopItem(const CMenuItem* item) const {
    if (!item) return 0;
    for (const CMenuItem* i = FirstItem; i; i = i->Next)
        if (i == item) return 1;
    return 0;
}

CMenuItem* CMenuDef::PrevSibling(const CMenuItem* item) const {
    if (!item) return nullptr;
    CMenuItem* i = item->Parent ? item->Parent->FirstChild : FirstItem;
    for (; i; i = i->Next)
        if (i->Next == item) return i;
    return nullptr;
}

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
    item->Next = nullptr;
    return result;
}

void CMenuDef::DeleteItemChain(CMenuItem* first) {
    while (first) {
        CMenuItem* next = first->Next;
        delete first;
        first = next;
    }
}

namespace {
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

int CMenuDef::LevelOf(const CMenuItem* item) const {
    int level = FindLevel(FirstItem, item, 0);
    return level < 0 ? 0 : level;
}

int CMenuDef::MaxDepth() const { return MenuType == MENU_FIXED ? 3 : 2; }

int CMenuDef::SubtreeHeight(const CMenuItem* first) {
    if (!first) return 0;
    int deepest = 0;
    for (const CMenuItem* i = first; i; i = i->Next) {
        int h = SubtreeHeight(i->FirstChild);
        if (h > deepest) deepest = h;
    }
    return 1 + deepest;
}

int CMenuDef::CountItems(const CMenuItem* first) {
    int n = 0;
    for (const CMenuItem* i = first; i; i = i->Next) ++n;
    return n;
}

CMenuItem* CMenuDef::MoveItem(CMenuItem* item, CMenuItem* before) {
    if (!item || !before || item == before) return nullptr;
    if ((SubtreeHeight(item->FirstChild) + 1) + LevelOf(before) > MaxDepth()) return nullptr;
    if (before->Parent == item) return nullptr;
    CMenuItem* prev = PrevSibling(before);
    if (prev == item) return nullptr;
    Unlink(item);
    item->Next = before;
    item->Parent = before->Parent;
    if (prev) prev->Next = item;
    else if (before->Parent) before->Parent->FirstChild = item;
    else FirstItem = item;
    return item;
}

void CMenuDef::LayoutFixedPositions(CMenuItem* first, int32_t x, int32_t y, int32_t width) {
    for (CMenuItem* i = first; i; i = i->Next) {
        i->PosX = x;
        i->PosY = y;
        if (i->FirstChild) {
            int32_t subX = x + width * (100 - SubmenuShift) / 100 + SubmenuOffsetX + i->SubmenuOffsetX;
            int32_t subY = y + SubmenuOffsetY + i->SubmenuOffsetY;
            LayoutFixedPositions(i->FirstChild, subX, subY, SubmenuWidth);
        }
        y = y + SubmenuItemHeight + 2 * ItemBorderSize;
    }
}

namespace {
int32_t TopWidthOf(const CMenuItem* item, int32_t topItemWidth) {
    return item->Width > 0 ? item->Width : topItemWidth;
}
}  // namespace

int32_t CMenuDef::GetTopBarWidth() const {
    switch (MenuType) {
    case MENU_FIXED:
        if (MenuWidth > 0) return MenuWidth;
        {
            int32_t w = BorderSize + 2 * CellBorderSize;
            for (const CMenuItem* i = FirstItem; i; i = i->Next) w += BorderSize + TopWidthOf(i, TopItemWidth);
            return w;
        }
    case MENU_STANDARD: {
        int32_t w = CellBorderSize + 2 * BorderSize;
        for (const CMenuItem* i = FirstItem; i; i = i->Next) w += CellBorderSize + TopWidthOf(i, TopItemWidth);
        return w;
    }
    default:
        return BorderSize + 2 * CellBorderSize + (TopItemWidth + BorderSize) * CountItems(FirstItem);
    }
}

void CMenuDef::SetMenuWidth(int32_t width) {
    MenuWidth = width;
    if (MenuStyle == STYLE_VERTICAL) TopItemWidth = width;
    if (MenuType == MENU_STANDARD && MenuStyle == STYLE_HORIZONTAL) {
        int32_t rest = MenuWidth - 2 * BorderSize;
        int32_t count = 0;
        for (const CMenuItem* i = FirstItem; i; i = i->Next) {
            rest -= CellBorderSize + TopWidthOf(i, TopItemWidth);
            if (i->Width <= 0) ++count;
        }
        if (count > 0) TopItemWidth = TopItemWidth + rest / count;
    }
}
