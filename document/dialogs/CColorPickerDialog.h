#pragma once
#include <string>

#include "document/dialogs/CColorContrast.h"
#include "document/dialogs/CColorDialogRules.h"
#include "platform/CDialogModel.h"
#include "platform/Colors.h"

class IUserInterface;

// The colour dialog that can also answer "no colour" (and a partial opacity). Scripts
// answer it with "color", a 32-bit colour value 0xTTBBGGRR; the dialog itself exchanges
// its controls (see CColorDialogRules) and builds the colour from them on OK.
class CColorPickerDialog : public CDialogModel {
public:
    enum : int {
        IDC_NO_COLOR = CColorDialogRules::IDC_NO_COLOR,
        IDC_OPACITY = CColorDialogRules::IDC_OPACITY,
    };

    CColorPickerDialog(COLORREF color, std::string title, bool allowNone, std::string noneCaption = {});

    int TemplateId() const override;
    std::string Caption() const override { return m_strTitle; }
    CControlValues GetControls() const override;
    std::optional<std::string> SetControls(const CControlValues& values) override;
    bool IsControlEnabled(int controlId, const CControlValues& shown) const override;
    bool OnControlChanged(int controlId, CControlValues& shown) const override;
    // A spin button pressed (+1 up, -1 down) and the focus leaving a control.
    bool OnSpin(int spinId, int step, CControlValues& shown) const;
    bool OnFocusLost(int controlId, CControlValues& shown) const;

    // Runs the dialog on color; true on OK with color replaced, false on Cancel with
    // color as it was. An empty none caption means the default "No Color".
    static bool PickColor(IUserInterface& ui, COLORREF& color, const std::string& title, bool allowNone,
                          const std::string& noneCaption = {});

    std::string m_strTitle;
    std::string m_strHex;     // the last text written into the hexadecimal field
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nHue = 0;
    int m_nSaturation = 0;
    int m_nValue = 0;
    int m_nOpacity = 100;
    COLORREF m_clrOriginal;
    COLORREF m_clrColor;      // the result on OK
    bool m_bTransparent;      // the no-colour box is ticked
    bool m_bAllowNone;
    std::string m_strNoneCaption;
    // The contrast of the pair the colour is part of, shown under IDC_COLOR_CONTRAST as it
    // changes; none when empty.
    CColorContrast::Function Contrast;

private:
    CColorDialogRules::Options Options() const { return {true, m_bAllowNone}; }
    // The members that follow m_clrColor.
    void TakeColor(COLORREF color);
};
