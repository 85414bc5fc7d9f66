/*
 * Keeps one colour, m_clrColor, as the state of the dialog and derives the component, hue, opacity
 * and hexadecimal members from it in TakeColor. GetControls turns that state into control values,
 * and SetControls lays the values it receives over them, rebuilds a colour and passes it to
 * TakeColor again. The handlers for changes, spins and lost focus are const and edit only the
 * shown values, so the members stay as they were until SetControls accepts the input.
 */
#include "document/dialogs/CColorPickerDialog.h"

#include "document/dialogs/CColorContrast.h"
#include "document/dialogs/CColorMath.h"
#include "document/dialogs/CDataExchange.h"
#include "platform/IUserInterface.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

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
        // Drops the top byte and keeps blue, green and red: 0x80112233 becomes 0x00112233.
        m_clrColor &= ~kTransparencyMask;
        m_bTransparent = false;
    }
    TakeColor(m_clrColor);
}

int CColorPickerDialog::TemplateId() const { return IDD_COLOR_PICKER; }

// Replaces the colour and all that is derived from it together, so that the members cannot
// disagree. Assigning m_clrColor alone would leave the old components and text behind.
void CColorPickerDialog::TakeColor(COLORREF color) {
    m_clrColor = color;
    m_bTransparent = m_bAllowNone && IsNoColor(color);
    m_nRed = CColorMath::Red(color);
    m_nGreen = CColorMath::Green(color);
    m_nBlue = CColorMath::Blue(color);
    m_nOpacity = CColorMath::OpacityFromTransparency(CColorMath::Transparency(color));
    const CHsv hsv = CColorMath::RgbToHsv(m_nRed, m_nGreen, m_nBlue);
    m_nHue = hsv.hue;
    m_nSaturation = hsv.saturation;
    m_nValue = hsv.value;
    m_strHex = CColorMath::HexText(m_nRed, m_nGreen, m_nBlue);
}

CControlValues CColorPickerDialog::GetControls() const {
    CControlValues controls = CColorDialogRules::Controls(m_clrColor, m_bTransparent,
                                                          CColorDialogRules::NamedColorIndex(m_clrColor), Options());
    controls["color"] = static_cast<long long>(m_clrColor);
    CColorContrast::Show(Contrast, controls);
    return controls;
}

std::optional<std::string> CColorPickerDialog::SetControls(const CControlValues& values) {
    // A "color" entry decides alone: the other entries are not looked at, and a refused one
    // returns before any member changes.
    auto it = values.find("color");
    if (it != values.end()) {
        const long long* n = std::get_if<long long>(&it->second);
        if (!n) return std::string(CTranslation::Text(CDataExchange::kIntMessage));
        if (*n < 0 || *n > 0xFFFFFFFFll) return CDataExchange::IntRangeMessage(0, 0xFFFFFFFFll);
        COLORREF color = static_cast<COLORREF>(*n);
        if (!m_bAllowNone) color &= ~kTransparencyMask;
        TakeColor(color);
        return std::nullopt;
    }
    // Controls left out keep what they showed.
    CControlValues shown = GetControls();
    for (const auto& [key, value] : values) shown[key] = value;
    const bool transparent = CColorDialogRules::Transparent(shown, Options());
    // Stays at 100 when the opacity field cannot be used or no colour is chosen, so an unreadable
    // text there refuses nothing in those cases.
    int opacity = 100;
    if (m_bAllowNone && !transparent) {
        const std::optional<int> typed = CColorDialogRules::Opacity(shown);
        if (!typed) {
            SetRefusedControl(IDC_OPACITY);
            return CDataExchange::IntRangeMessage(0, 100);
        }
        opacity = *typed;
    }
    // An opacity left as it opened keeps the transparency exactly; the percent is coarser.
    const int keptT = CColorMath::Transparency(m_clrColor);
    // Several of the 256 transparency bytes share one of the 101 percents, so converting back
    // could shift an untouched colour. A colour that was "no colour" is left out, or its top byte
    // would carry over to the newly chosen one.
    const bool opacityKept = !transparent && !IsNoColor(m_clrColor) && opacity == m_nOpacity;
    // Both sets are passed because shown also holds the number texts from opening; only a number
    // field present in values may override its slider.
    const int red = CColorDialogRules::Component(0, values, shown);
    const int green = CColorDialogRules::Component(1, values, shown);
    const int blue = CColorDialogRules::Component(2, values, shown);
    COLORREF color = CColorMath::Build(red, green, blue, opacity, transparent);
    // The cast comes before the shift because a byte of 128 or more would not fit a signed int
    // once moved to the top: 0x80 becomes 0x80000000.
    if (opacityKept) color = (color & 0x00FFFFFFu) | static_cast<COLORREF>(keptT) << 24;
    TakeColor(color);
    return std::nullopt;
}

bool CColorPickerDialog::IsControlEnabled(int controlId, const CControlValues& shown) const {
    return CColorDialogRules::IsControlEnabled(controlId, shown, Options());
}

bool CColorPickerDialog::OnControlChanged(int controlId, CControlValues& shown) const {
    const bool changed = CColorDialogRules::OnControlChanged(controlId, shown, Options());
    // Show stands first because || skips its right side once the left is true; the other way
    // round, a changed control would leave the contrast out of date.
    return CColorContrast::Show(Contrast, shown) || changed;
}

bool CColorPickerDialog::OnSpin(int spinId, int step, CControlValues& shown) const {
    const bool changed = CColorDialogRules::OnSpin(spinId, step, shown, Options());
    return CColorContrast::Show(Contrast, shown) || changed;
}

bool CColorPickerDialog::OnFocusLost(int controlId, CControlValues& shown) const {
    const bool changed = CColorDialogRules::OnFocusLost(controlId, shown);
    return CColorContrast::Show(Contrast, shown) || changed;
}

bool CColorPickerDialog::PickColor(IUserInterface& ui, COLORREF& color, const std::string& title, bool allowNone,
                                   const std::string& noneCaption) {
    // Contrast is not set here, so a caller that wants it shown has to construct the dialog
    // itself.
    CColorPickerDialog dialog(color, title, allowNone, noneCaption);
    if (!ui.DoModal(dialog)) return false;
    color = dialog.m_clrColor;
    return true;
}
