/*
 * Edits a caller's LOGFONT in place: SetControls checks the face and any typed size first and
 * writes the record only when both pass, so a refusal leaves it untouched. CheckPoints parses the
 * size; HeightOfPoints and PointsOfHeight convert between points and pixel heights through MulDiv.
 */
#include "document/dialogs/CFontDialog.h"

#include <cstdint>

#include "document/dialogs/CDataExchange.h"
#include "document/dialogs/CDialogExchange.h"
#include "res/resource.h"
#include "platform/CTranslation.h"

namespace {
// The platform's MulDiv: a * b / c rounded half away from zero, in 64 bits.
int64_t MulDiv(int64_t a, int64_t b, int64_t c) {
    const int64_t p = a * b;
    // Integer division truncates, so half of c is added to the magnitude first and the sign put
    // back after: 11 points give (1056 + 36) / 72 = 15, where 1056 / 72 would give 14. This needs
    // a positive c.
    return p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
}
}  // namespace

const char* const CFontDialog::kNoFontMessage =
    QV_TR_NOOP("Core", "Шрифта с таким именем не существует. Выберите шрифт из списка шрифтов.");

int CFontDialog::TemplateId() const { return IDD_FONT; }

std::optional<std::string> CFontDialog::SetControls(const CControlValues& values) {
    auto it = values.find("font");
    // Without a font value nothing is applied, not even a typed size.
    if (it == values.end()) return std::nullopt;
    const LOGFONT* font = std::get_if<LOGFONT>(&it->second);
    // A font without a face cannot be shown or written into a page.
    if (!font || font->lfFaceName[0] == '\0') {
        SetRefusedControl(IDC_FACE);
        return std::string(CTranslation::Text(kNoFontMessage));
    }
    // Zero means that no size was typed; CheckPoints cannot yield it, as MIN_POINTS is 1.
    int points = 0;
    if (auto size = values.find(CDialogExchange::Key(IDC_SIZE)); size != values.end()) {
        std::string typed;
        // The size may arrive as text or as a number; a value of another kind leaves typed empty,
        // which CheckPoints refuses.
        if (const std::string* s = std::get_if<std::string>(&size->second)) typed = *s;
        else if (const long long* n = std::get_if<long long>(&size->second)) typed = std::to_string(*n);
        if (std::optional<std::string> refused = CheckPoints(typed, points)) {
            SetRefusedControl(IDC_SIZE);
            return refused;
        }
    }
    m_target = *font;
    if (points) m_target.lfHeight = HeightOfPoints(points);
    // The face goes into generated pages as a C string: keep it terminated.
    m_target.lfFaceName[sizeof m_target.lfFaceName - 1] = '\0';
    return std::nullopt;
}

int32_t CFontDialog::HeightOfPoints(int points) { return static_cast<int32_t>(-MulDiv(points, 96, 72)); }

int CFontDialog::PointsOfHeight(int32_t height) {
    // Widened first: the lowest height has no positive twin in 32 bits.
    const int64_t h = height < 0 ? -static_cast<int64_t>(height) : height;
    const int64_t points = MulDiv(h, 72, 96);
    return static_cast<int>(points > INT32_MAX ? INT32_MAX : points);
}

std::optional<std::string> CFontDialog::CheckPoints(const std::string& typed, int& points) {
    const std::string message = CDataExchange::IntRangeMessage(MIN_POINTS, MAX_POINTS);
    size_t i = 0;
    while (i < typed.size() && typed[i] == ' ') ++i;
    size_t end = typed.size();
    while (end > i && typed[end - 1] == ' ') --end;
    // At most five characters keep value below 100000, so it cannot overflow; leading zeros count
    // too, so "000012" is refused.
    if (i == end || end - i > 5) return message;
    long value = 0;
    for (size_t k = i; k < end; ++k) {
        if (typed[k] < '0' || typed[k] > '9') return message;
        value = value * 10 + (typed[k] - '0');
    }
    if (value < MIN_POINTS || value > MAX_POINTS) return message;
    points = static_cast<int>(value);
    return std::nullopt;
}
