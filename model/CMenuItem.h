#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/CFileVersion.h"
#include "platform/Colors.h"

class CArchive;
template <class Owner>
struct CField;

// One node of the menu tree: a top item (level 0), a sub item (1) or a sub-sub item (2).
// Siblings form a singly linked chain through Next; an item owns its FirstChild chain.
class CMenuItem {
public:
    explicit CMenuItem(CMenuItem* parent);
    // An item with the given key instead of a fresh one (a reader that is about to load it).
    CMenuItem(CMenuItem* parent, std::string key);
    ~CMenuItem();

    CMenuItem(const CMenuItem&) = delete;
    CMenuItem& operator=(const CMenuItem&) = delete;

    // A new last sub item of this item.
    CMenuItem* AddChild();
    // Copies the stored fields of src (the key too), then appends copies of its sub items.
    CMenuItem* CopyFrom(const CMenuItem& src);

    // The per-item identity number: unique among the items alive at one time.
    int64_t IdentityNumber() const { return m_identity; }
    std::string GetItemId(const std::string& menuId) const;     // "MI_<menu>_<key>"
    std::string GetSubmenuId(const std::string& menuId) const;  // "SM_<menu>_<identity>"

    // The item's project file record: Save writes the newest layout, Load reads the
    // layout of the given file version (fields the version lacks keep their values).
    void Save(CArchive& ar) const;
    void Load(CArchive& ar, CFileVersion version);
    // The item's stored fields in the order of its record (CFieldTable walks them).
    static const std::vector<CField<CMenuItem>>& Fields();

    std::string Key;
    std::string Text;
    std::string Url;
    std::string Tooltip;
    std::string Target = "_self";
    std::string IconFont;
    std::string IconImage;
    unsigned char IconChar = 0;
    std::string OnClick;
    COLORREF TextColor = NO_COLOR;
    COLORREF SpareColor = NO_COLOR;
    CMenuItem* FirstChild = nullptr;
    CMenuItem* Next = nullptr;
    CMenuItem* Parent = nullptr;
    uint32_t IsHtml = 0;
    std::string Html;
    int32_t Width = 0;
    int32_t SubmenuWidth = 0;
    int32_t SubmenuOffsetX = 0;
    int32_t SubmenuOffsetY = 0;
    int32_t Spare1 = 1;
    int32_t Spare2 = 0;
    int32_t SubmenuVertical = 1;
    uint32_t SubmenuFlags = 0;
    int32_t Spare3 = 0;

private:
    int64_t m_identity;
};
