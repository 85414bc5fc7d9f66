#include "document/CFontDialog.h"

#include "res/resource.h"

const char* const CFontDialog::kNoFontMessage =
    "Шрифт с таким именем не существует. Выберите шрифт из списка шрифтов.";

int CFontDialog::TemplateId() const { return IDD_FONT; }

std::optional<std::string> CFontDialog::SetControls(const CControlValues& values) {
    auto it = values.find("font");
    if (it == values.end()) return std::nullopt;
    const LOGFONT* font = std::get_if<LOGFONT>(&it->second);
    // A font without a face cannot be shown or written into a page.
    if (!font || font->lfFaceName[0] == '\0') return std::string(kNoFontMessage);
    m_target = *font;
    // The face goes into generated pages as a C string: keep it terminated.
    m_target.lfFaceName[sizeof m_target.lfFaceName - 1] = '\0';
    return std::nullopt;
}
