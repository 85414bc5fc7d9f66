#include "generators/CPreviewPage.h"

#include <cctype>

#include "generators/CMarkup.h"
#include "generators/CPageHead.h"
#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"

namespace {
bool IsScriptEnd(std::string_view text, size_t at) {
    static constexpr std::string_view kTag = "</script";
    if (text.size() - at < kTag.size()) return false;
    for (size_t i = 0; i < kTag.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != kTag[i]) return false;
    return true;
}
}  // namespace

std::string CPreviewPage::EscapeScriptEnd(std::string_view script) {
    std::string out;
    out.reserve(script.size());
    size_t from = 0;
    for (size_t at = script.find('<'); at != std::string_view::npos; at = script.find('<', at + 1)) {
        if (!IsScriptEnd(script, at)) continue;
        out.append(script, from, at + 1 - from);
        out.push_back('\\');
        from = at + 1;
    }
    out.append(script, from);
    return out;
}

std::string CPreviewPage::BuildPreviewPage(CMenuDef& menu, bool rulers) {
    std::string page = CPageHead::Build(menu, "\n");
    page += "</head>\n";
    page += rulers ? "<body STYLE=\"background-image: url(rulers.gif)\">\n" : "<body>\n";
    page += "<script language=\"javascript\">";
    page += EscapeScriptEnd(CScriptGenerator::Generate(menu, 0));
    page += "</script>\n";
    page += CMarkup::GetNoScriptHtml(menu);
    return page;
}
