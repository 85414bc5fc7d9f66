#pragma once
#include <string>

#include "platform/CDialogModel.h"
#include "platform/Colors.h"

// The colour dialog for colours that must be visible: it answers opaque colours only.
// Its one value is "color", 0x00BBGGRR.
class COpaqueColorDialog : public CDialogModel {
public:
    COpaqueColorDialog() = default;

    int TemplateId() const override;
    std::string Caption() const override { return m_strTitle; }
    CControlValues GetControls() const override;
    std::optional<std::string> SetControls(const CControlValues& values) override;

    // Sets the colour the dialog opens with (the original and the new one).
    void SetColor(COLORREF color);
    void SetTitle(std::string title) { m_strTitle = std::move(title); }

    std::string m_strTitle;
    COLORREF m_clrOriginal = 0;
    COLORREF m_clrColor = 0;  // the result on OK, never with transparency bits
};
