#pragma once
#include <string>

class CMenuDef;
class CMenuItem;

// One hidden, absolutely positioned layer of a fixed menu: its position rule and
// the table of the list that starts with first, one row per item.
class CFixedLayer {
public:
    // Reads PosX/PosY of first, so the layout of the run must have been done.
    static void Append(const CMenuDef& menu, const CMenuItem& first, const CMenuItem& parent,
                       std::string& out);
};
