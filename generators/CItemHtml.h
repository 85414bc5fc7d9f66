#pragma once
#include <string>

class CGenerationContext;
class CMenuItem;

// The HTML of an item's icon and arrow cells in the classic scripts, from the texts the
// generation derived from the menu (CGenerationContext).
class CItemHtml {
public:
    static std::string TopIconHtml(const CGenerationContext& context, const CMenuItem& item);
    static std::string SubIconHtml(const CGenerationContext& context, const CMenuItem& item);
    static std::string ArrowHtml(const CGenerationContext& context, const CMenuItem& item);
};
