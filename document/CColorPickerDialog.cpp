/*
 * Holds a colour while a dialog edits it and checks what comes back. The top byte carries
 * transparency; when the no-colour choice is not allowed, that byte is cleared both on opening and
 * on every accepted value. PickColor wraps the whole exchange for callers that just want a colour.
 */
#include "document/CColorPickerDialog.h"

#include "document/CDataExchange.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"

namespace {
constexpr COLORREF kTransparencyMask = 0xFF000000u;
}

CColorPickerDialog::CColorPickerDialog(COLORREF color, std::string title, bool allowNone, std::string noneCaption)
    : m_strTitle(std::move(title)),
      m_clrOriginal(color),
      m_clrColor(color),
      m_bTransparent(IsNoColor(color)),
      m_bAllowNone(allowNone),
      m_strNoneCaption(noneCaption.empty() ? std::string("No Color") : std::move(noneCaption)) {
    // Without the no-colour choice the dialog opens on the opaque colour.
    if (!m_bAllowNone) {
        // Clears the top byte and keeps the rest: 0x80FF0000 becomes 0x00FF0000. m_clrOriginal
        // keeps the colour as it was passed in.
        m_clrColor &= ~kTransparencyMask;
        m_bTransparent = false;
    }
}

int CColorPickerDialog::TemplateId() const { return IDD_COLOR_PICKER; }

CControlValues CColorPickerDialog::GetControls() const {
    return {{"color", static_cast<long long>(m_clrColor)}};
}

std::optional<std::string> CColorPickerDialog::SetControls(const CControlValues& values) {
    COLORREF color = m_clrColor;
    CControlValues controls = values;
    auto it = controls.find("color");
    if (it != controls.end()) {
        const long long* n = std::get_if<long long>(&it->second);
        if (!n) return std::string(CDataExchange::kIntMessage);
        // The range is tested on the 64-bit number, before narrowing. Otherwise 0x100000001 would
        // wrap to 1 and pass as a colour.
        if (*n < 0 || *n > 0xFFFFFFFFll) return CDataExchange::IntRangeMessage(0, 0xFFFFFFFFll);
        color = static_cast<COLORREF>(*n);
    }
    if (!m_bAllowNone) color &= ~kTransparencyMask;
    m_clrColor = color;
    // The flag is derived from the stored colour, so the two must change together.
    m_bTransparent = IsNoColor(color);
    return std::nullopt;
}

bool CColorPickerDialog::PickColor(IUserInterface& ui, COLORREF& color, const std::string& title, bool allowNone,
                                   const std::string& noneCaption) {
    CColorPickerDialog dialog(color, title, allowNone, noneCaption);
    if (!ui.DoModal(dialog)) return false;
    color = dialog.m_clrColor;
    return true;
}
