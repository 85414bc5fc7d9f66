#include "model/CMenuItem.h"

#include <atomic>
#include <cstdlib>

#include "model/CFieldTable.h"

namespace {
// Keys are identity + rand() and become element ids in generated pages, so
// identities are spaced beyond rand()'s range (0..32767): no two keys made in
// one run can be equal. The counter never goes back, so identities stay unique.
constexpr int64_t kIdentitySpacing = 32768;
std::atomic<int64_t> g_nextIdentity{0};

using V = CFileVersion;
using K = CFieldKind;

#define QV_ITEM(name, kind, since) CItemField{#name, kind, since, false, &CMenuItem::name}

std::vector<CItemField> MakeItemFields() {
    return {
        QV_ITEM(Text, K::Text, V::V1_0),
        QV_ITEM(Url, K::Text, V::V1_0),
        QV_ITEM(Target, K::Text, V::V2_0),
        QV_ITEM(Tooltip, K::Text, V::V2_0),
        QV_ITEM(IsHtml, K::Flags, V::V2_0),
        QV_ITEM(Html, K::Text, V::V2_0),
        QV_ITEM(Key, K::Text, V::V4_0),
        QV_ITEM(Spare1, K::Int, V::V4_0),
        QV_ITEM(TextColor, K::Color, V::V4_0),
        QV_ITEM(IconFont, K::Text, V::V4_0),
        QV_ITEM(IconChar, K::Char, V::V4_0),
        QV_ITEM(IconImage, K::Text, V::V4_0),
        QV_ITEM(Spare3, K::Int, V::V4_0),
        QV_ITEM(Spare2, K::Int, V::V4_0),
        QV_ITEM(SubmenuVertical, K::Int, V::V4_0),
        QV_ITEM(SubmenuWidth, K::Int, V::V4_0),
        QV_ITEM(SubmenuOffsetX, K::Int, V::V4_0),
        QV_ITEM(SubmenuOffsetY, K::Int, V::V4_0),
        QV_ITEM(Width, K::Int, V::V4_0),
        QV_ITEM(SubmenuFlags, K::Flags, V::V4_0),
        QV_ITEM(OnClick, K::Text, V::V4_0),
        QV_ITEM(SpareColor, K::Color, V::V4_03),
    };
}

#undef QV_ITEM
}  // namespace

// Built on first use, so that other static objects may walk the table too.
const std::vector<CItemField>& CMenuItem::Fields() {
    static const std::vector<CItemField> table = MakeItemFields();
    return table;
}

CMenuItem::CMenuItem(CMenuItem* parent)
    : Parent(parent), m_identity((++g_nextIdentity) * kIdentitySpacing) {
    Key = std::to_string(m_identity + (std::rand() & 0x7FFF));
}

CMenuItem::CMenuItem(CMenuItem* parent, std::string key)
    : Key(std::move(key)), Parent(parent), m_identity((++g_nextIdentity) * kIdentitySpacing) {}

CMenuItem::~CMenuItem() {
    CMenuItem* child = FirstChild;
    while (child) {
        CMenuItem* next = child->Next;
        delete child;
        child = next;
    }
}

CMenuItem* CMenuItem::AddChild() {
    auto* item = new CMenuItem(this);
    if (!FirstChild) {
        FirstChild = item;
    } else {
        CMenuItem* last = FirstChild;
        while (last->Next) last = last->Next;
        last->Next = item;
    }
    return item;
}

CMenuItem* CMenuItem::CopyFrom(const CMenuItem& src) {
    CFieldTable::Copy(Fields(), *this, src);
    // Append behind the last child once, instead of walking the chain per copied child.
    CMenuItem* last = FirstChild;
    while (last && last->Next) last = last->Next;
    for (const CMenuItem* s = src.FirstChild; s; s = s->Next) {
        auto* child = new CMenuItem(this);
        if (last) last->Next = child; else FirstChild = child;
        last = child;
        child->CopyFrom(*s);
    }
    return this;
}

std::string CMenuItem::GetItemId(const std::string& menuId) const {
    return "MI_" + menuId + "_" + Key;
}

std::string CMenuItem::GetSubmenuId(const std::string& menuId) const {
    return "SM_" + menuId + "_" + std::to_string(m_identity);
}

void CMenuItem::Save(CArchive& ar) const { CFieldTable::Save(Fields(), ar, *this); }

void CMenuItem::Load(CArchive& ar, CFileVersion version) { CFieldTable::Load(Fields(), ar, *this, version); }
