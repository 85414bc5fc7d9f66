#pragma once
#include <string>

#include "document/dialogs/CColorContrast.h"
#include "document/dialogs/CColorDialogRules.h"
#include "platform/CDialogModel.h"
#include "platform/Colors.h"

// The colour dialog for colours that must be visible: it answers opaque colours only.
// Scripts answer it with "color", 0x00BBGGRR; the dialog itself exchanges its controls
// (see CColorDialogRules).
class COpaqueColorDialog : public CDialogModel {
public:
    COpaqueColorDialog() = default;

    int TemplateId() const override;
    std::string Caption() const override { return m_strTitle; }
    CControlValues GetControls() const override;
    std::optional<std::string> SetControls(const CControlValues& values) override;
    bool IsControlEnabled(int controlId, const CControlValues& shown) const override;
    bool OnControlChanged(int controlId, CControlValues& shown) const override;
    // A spin button pressed (+1 up, -1 down) and the focus leaving a control.
    bool OnSpin(int spinId, int step, CControlValues& shown) const;
    bool OnFocusLost(int controlId, CControlValues& shown) const;

    // Sets the colour the dialog opens with (the original and the new one).
    void SetColor(COLORREF color);
    void SetTitle(std::string title) { m_strTitle = std::move(title); }

    std::string m_strTitle;
    std::string m_strHex;     // the last text written into the hexadecimal field
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nHue = 0;
    int m_nSaturation = 0;
    int m_nValue = 0;
    COLORREF m_clrOriginal = 0;
    COLORREF m_clrColor = 0;  // the result on OK, never with transparency bits
    // The contrast of the pair the colour is part of, shown under IDC_COLOR_CONTRAST as it
    // changes; none when empty.
    CColorContrast::Function Contrast;

private:
    static constexpr CColorDialogRules::Options kOptions{false, false};
    void TakeColor(COLORREF color);
};
