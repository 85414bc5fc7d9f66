/*
 * Turns the chosen font and character code into control values and back. Until something is
 * chosen, FontName and Code answer with the initial values, so GetControls shows those.
 * SetControls works on local copies and assigns both members together at the end, so refused input
 * leaves the earlier choice untouched.
 */
#include "document/dialogs/CSymbolDialog.h"

#include "document/dialogs/CDataExchange.h"
#include "document/dialogs/CDialogExchange.h"
#include "platform/CTranslation.h"

CControlValues CSymbolDialog::GetControls() const {
    using X = CDialogExchange;
    return {{X::Key(IDC_FONT_LIST), FontName()}, {kCodeKey, static_cast<long long>(Code())}, {X::Key(IDC_NO_ICON), false}};
}

std::optional<std::string> CSymbolDialog::SetControls(const CControlValues& values) {
    CControlValues controls = GetControls();
    // Controls missing from the input keep their present values, so the exchange below finds each
    // key.
    for (const auto& [key, value] : values) controls[key] = value;
    std::string font = FontName();
    uint32_t noIcon = 0;
    CDataExchange dx(CDataExchange::Save, controls);
    dx.Text(IDC_FONT_LIST, font);
    dx.CheckBox(IDC_NO_ICON, noIcon);
    if (dx.Failure()) return dx.Failure();
    // Stays unset when no code is given, so Code goes on answering InitialCode.
    std::optional<int> code = m_code;
    // The check box wins over a code sent with it: true together with code 65 gives 0.
    if (noIcon) {
        code = 0;
    } else if (auto it = values.find(kCodeKey); it != values.end()) {
        const long long* n = std::get_if<long long>(&it->second);
        if (!n) return std::string(CTranslation::Text(CDataExchange::kIntMessage));
        // Only the grid's cells exist; 0 is the same choice as "Без значков". The symbol
        // the dialog opened with is kept as it is, even one no cell shows.
        if (*n != 0 && *n != Code() && (*n < FIRST_CODE || *n > LAST_CODE))
            return CDataExchange::IntRangeMessage(FIRST_CODE, LAST_CODE);
        code = static_cast<int>(*n);
    }
    m_fontName = font;
    m_code = code;
    return std::nullopt;
}

// Cells count from FIRST_CODE, row by row. In a 320 by 280 grid a cell is 20 by 20, so the point
// (45, 25) lies in column 2, row 1 and gives 2 + 16 + 33 = 51.
int CSymbolDialog::CodeAt(double x, double y, double width, double height) {
    const double cellWidth = width / static_cast<int>(COLUMNS);
    const double cellHeight = height / static_cast<int>(ROWS);
    // A grid without area would otherwise lead to a division by zero.
    if (cellWidth <= 0 || cellHeight <= 0) return FIRST_CODE;
    const int column = static_cast<int>(x / cellWidth);
    const int row = static_cast<int>(y / cellHeight);
    return column + row * COLUMNS + FIRST_CODE;
}
