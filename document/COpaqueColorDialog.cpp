/*
 * Holds an original colour and an edited one, and strips the top byte from the edited one on every
 * way in. SetColor fills both before the dialog opens; SetControls changes only the edited one.
 */
#include "document/COpaqueColorDialog.h"

#include "document/CDataExchange.h"
#include "res/resource.h"

namespace {
constexpr COLORREF kOpaqueMask = 0x00FFFFFFu;
}

int COpaqueColorDialog::TemplateId() const { return IDD_COLOR; }

void COpaqueColorDialog::SetColor(COLORREF color) {
    m_clrOriginal = color;
    // A stored "no colour" opens as the colour beneath it, opaque.
    m_clrColor = color & kOpaqueMask;
}

CControlValues COpaqueColorDialog::GetControls() const {
    return {{"color", static_cast<long long>(m_clrColor)}};
}

std::optional<std::string> COpaqueColorDialog::SetControls(const CControlValues& values) {
    auto it = values.find("color");
    // An absent value is no error: the colour stays as it was.
    if (it == values.end()) return std::nullopt;
    const long long* n = std::get_if<long long>(&it->second);
    if (!n) return std::string(CDataExchange::kIntMessage);
    // The whole 32-bit range is accepted and then masked, so 0xFF0000FF becomes 0x000000FF, while
    // 0x100000000 is refused.
    if (*n < 0 || *n > 0xFFFFFFFFll) return CDataExchange::IntRangeMessage(0, 0xFFFFFFFFll);
    m_clrColor = static_cast<COLORREF>(*n) & kOpaqueMask;
    return std::nullopt;
}
