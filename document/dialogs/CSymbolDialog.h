#pragma once
#include "platform/CTranslation.h"
#include <string>

#include "platform/CDialogModel.h"
#include "res/resource.h"

// The symbol picker (template 153): a character of a symbol font for an item's icon.
// A click in the grid or on "Без значков" ends it with OK; it has no OK button.
//   in:  InitialFont (the item's IconFont when it has a symbol, else "Webdings")
//   out: FontName and Code; the caller keeps the low 8 bits of Code, so 0 and 256
//        both mean no symbol.
class CSymbolDialog : public CDialogModel {
public:
    enum : int { IDC_NO_ICON = 1033, IDC_FONT_LIST = 1032 };
    enum : int { FIRST_CODE = 33, LAST_CODE = 256, COLUMNS = 16, ROWS = 14 };
    static constexpr const char* kCodeKey = "code";

    std::string InitialFont = "Webdings";
    // Returned when the dialog ends with OK before a cell was clicked: the caller
    // presets it with the item's symbol, so that the symbol stays as it was.
    int InitialCode = 0;

    int TemplateId() const override { return IDD_SYMBOL; }
    std::string Caption() const override { return QV_TR("Core", "Выбор символа"); }
    // "1032" the font, "code" the chosen code, "1033" false.
    CControlValues GetControls() const override;
    // "1033": true chooses no icon (code 0); else "1032" picks the font and "code" a
    // cell (33 to 256).
    std::optional<std::string> SetControls(const CControlValues& values) override;

    const std::string& FontName() const { return m_fontName.empty() ? InitialFont : m_fontName; }
    int Code() const { return m_code ? *m_code : InitialCode; }

    // The code of the cell under a point of a grid of the given client size.
    static int CodeAt(double x, double y, double width, double height);

private:
    std::string m_fontName;
    std::optional<int> m_code;
};
