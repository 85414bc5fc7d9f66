#pragma once
#include "platform/CTranslation.h"
#include <cstdint>
#include <optional>
#include <string>

#include "platform/CDialogModel.h"
#include "platform/LogFont.h"

// The font chooser: face, style, size and underline of one font record, edited in
// place. OK writes the chosen font straight into the record; Cancel leaves it alone.
// Its value is "font"; a face may add "1138", the size typed in points, which then
// sets the height (the record's own height stays when the size was left alone).
class CFontDialog : public CDialogModel {
public:
    enum : int { IDC_FACE = 1136, IDC_STYLE = 1137, IDC_SIZE = 1138, IDC_SAMPLE = 1092, IDC_UNDERLINE = 1041 };

    explicit CFontDialog(LOGFONT& target) : m_target(target) {}

    int TemplateId() const override;
    std::string Caption() const override { return QV_TR("Core", "Выбор Шрифта"); }
    CControlValues GetControls() const override { return {{"font", m_target}}; }
    std::optional<std::string> SetControls(const CControlValues& values) override;

    LOGFONT& Target() const { return m_target; }

    static const char* const kNoFontMessage;

    // Sizes the chooser offers or takes typed, in points.
    enum : int { MIN_POINTS = 1, MAX_POINTS = 1638 };
    // A size in points as the record's height at 96 logical pixels per inch (negative:
    // the character height, not the cell), and back.
    static int32_t HeightOfPoints(int points);
    static int PointsOfHeight(int32_t height);
    // Refuses a typed size outside MIN_POINTS..MAX_POINTS (or no number at all).
    static std::optional<std::string> CheckPoints(const std::string& typed, int& points);

private:
    LOGFONT& m_target;
};
