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
}  // namespace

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
    CFieldTable::Copy(CFieldTable::Item(), *this, src);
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

void CMenuItem::Save(CArchive& ar) const { CFieldTable::Save(CFieldTable::Item(), ar, *this); }

void CMenuItem::Load(CArchive& ar, CFileVersion version) { CFieldTable::Load(CFieldTable::Item(), ar, *this, version); }
