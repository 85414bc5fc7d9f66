#pragma once
#include "platform/CDialogModel.h"
#include "platform/LogFont.h"

// The font chooser: face, style, size and underline of one font record, edited in
// place. OK writes the chosen font straight into the record; Cancel leaves it alone.
// Its one value is "font".
class CFontDialog : public CDialogModel {
public:
    explicit CFontDialog(LOGFONT& target) : m_target(target) {}

    int TemplateId() const override;
    std::string Caption() const override { return "Выбор Шрифта"; }
    CControlValues GetControls() const override { return {{"font", m_target}}; }
    std::optional<std::string> SetControls(const CControlValues& values) override;

    LOGFONT& Target() const { return m_target; }

    static const char* const kNoFontMessage;

private:
    LOGFONT& m_target;
};
