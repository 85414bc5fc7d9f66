#pragma once
#include <string>

#include "platform/CDialogModel.h"
#include "platform/Colors.h"

class IUserInterface;

// The colour dialog that can also answer "no colour" (and a partial opacity). Its
// one value is "color", a 32-bit colour value 0xTTBBGGRR.
class CColorPickerDialog : public CDialogModel {
public:
    CColorPickerDialog(COLORREF color, std::string title, bool allowNone, std::string noneCaption = {});

    int TemplateId() const override;
    std::string Caption() const override { return m_strTitle; }
    CControlValues GetControls() const override;
    std::optional<std::string> SetControls(const CControlValues& values) override;

    // Runs the dialog on color; true on OK with color replaced, false on Cancel with
    // color as it was. An empty none caption means the default "No Color".
    static bool PickColor(IUserInterface& ui, COLORREF& color, const std::string& title, bool allowNone,
                          const std::string& noneCaption = {});

    std::string m_strTitle;
    COLORREF m_clrOriginal;
    COLORREF m_clrColor;      // the result on OK
    bool m_bTransparent;      // the no-colour box is ticked
    bool m_bAllowNone;
    std::string m_strNoneCaption;
};
