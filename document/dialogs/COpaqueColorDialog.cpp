/*
 * Keeps one colour as a COLORREF, as RGB and HSV components and as hexadecimal text, and carries
 * it to and from the dialog's control values. SetColor and SetControls both store through
 * TakeColor, so the forms are recomputed together and agree. The handlers for changes, spins and
 * lost focus are const: they edit only the map of shown values, and the members follow once
 * SetControls is given the result.
 */
#include "document/dialogs/COpaqueColorDialog.h"

#include "document/dialogs/CColorContrast.h"
#include "document/dialogs/CColorMath.h"
#include "document/dialogs/CDataExchange.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

namespace {
// Keeps the low 24 bits, the three colour bytes: 0xFF123456 becomes 0x00123456.
constexpr COLORREF kOpaqueMask = 0x00FFFFFFu;
}

int COpaqueColorDialog::TemplateId() const { return IDD_COLOR; }

void COpaqueColorDialog::SetColor(COLORREF color) {
    // The original keeps its high byte, so it can differ from m_clrColor even before the user
    // changes anything.
    m_clrOriginal = color;
    // A stored "no colour" opens as the colour beneath it, opaque.
    TakeColor(color);
}

void COpaqueColorDialog::TakeColor(COLORREF color) {
    m_clrColor = color & kOpaqueMask;
    m_nRed = CColorMath::Red(m_clrColor);
    m_nGreen = CColorMath::Green(m_clrColor);
    m_nBlue = CColorMath::Blue(m_clrColor);
    const CHsv hsv = CColorMath::RgbToHsv(m_nRed, m_nGreen, m_nBlue);
    m_nHue = hsv.hue;
    m_nSaturation = hsv.saturation;
    m_nValue = hsv.value;
    m_strHex = CColorMath::HexText(m_nRed, m_nGreen, m_nBlue);
}

CControlValues COpaqueColorDialog::GetControls() const {
    // No named colour is selected as the dialog opens.
    CControlValues controls = CColorDialogRules::Controls(m_clrColor, false, -1, kOptions);
    controls["color"] = static_cast<long long>(m_clrColor);
    CColorContrast::Show(Contrast, controls);
    return controls;
}

std::optional<std::string> COpaqueColorDialog::SetControls(const CControlValues& values) {
    // A "color" entry decides alone: the other controls in the map are then not read.
    auto it = values.find("color");
    if (it != values.end()) {
        const long long* n = std::get_if<long long>(&it->second);
        if (!n) return std::string(CTranslation::Text(CDataExchange::kIntMessage));
        // The full 32-bit range is accepted, and TakeColor drops the high byte afterwards:
        // 0xFF0000FF is stored as 0x000000FF, pure red.
        if (*n < 0 || *n > 0xFFFFFFFFll) return CDataExchange::IntRangeMessage(0, 0xFFFFFFFFll);
        TakeColor(static_cast<COLORREF>(*n));
        return std::nullopt;
    }
    // The given values are laid over the current ones, so a map holding only some of the controls
    // still comes with a complete set.
    CControlValues shown = GetControls();
    for (const auto& [key, value] : values) shown[key] = value;
    TakeColor(CColorMath::Rgb(CColorDialogRules::Component(0, values, shown),
                              CColorDialogRules::Component(1, values, shown),
                              CColorDialogRules::Component(2, values, shown)));
    return std::nullopt;
}

bool COpaqueColorDialog::IsControlEnabled(int controlId, const CControlValues& shown) const {
    return CColorDialogRules::IsControlEnabled(controlId, shown, kOptions);
}

bool COpaqueColorDialog::OnControlChanged(int controlId, CControlValues& shown) const {
    const bool changed = CColorDialogRules::OnControlChanged(controlId, shown, kOptions);
    // Show stands left of the || because it must run every time; behind a true "changed" it would
    // be skipped and the contrast shown would go stale.
    return CColorContrast::Show(Contrast, shown) || changed;
}

bool COpaqueColorDialog::OnSpin(int spinId, int step, CControlValues& shown) const {
    const bool changed = CColorDialogRules::OnSpin(spinId, step, shown, kOptions);
    return CColorContrast::Show(Contrast, shown) || changed;
}

bool COpaqueColorDialog::OnFocusLost(int controlId, CControlValues& shown) const {
    const bool changed = CColorDialogRules::OnFocusLost(controlId, shown);
    return CColorContrast::Show(Contrast, shown) || changed;
}
