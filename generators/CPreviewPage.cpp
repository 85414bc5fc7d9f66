/*
 * Writes an HTML page around a generated menu script and sends it to a sink in order: head and
 * script start, the script, then script end and NOSCRIPT list. The script passes through an
 * escaper that can hold back characters between pieces, so it has to be finished before the tail
 * goes out. Building the page as a string takes the same path, with a sink that appends.
 */
#include "generators/CPreviewPage.h"

#include <algorithm>

#include "generators/CMarkup.h"
#include "generators/CPageHead.h"
#include "generators/CScriptGenerator.h"
#include "generators/CScriptSink.h"
#include "model/CMenuDef.h"
#include "platform/CAsciiText.h"

namespace {
bool IsScriptEnd(std::string_view text, size_t at) {
    return CAsciiText::StartsWithNoCase(text.substr(at), "</script");
}

// EscapeScriptEnd over a script that arrives in pieces: a tail that may begin
// "</script" waits for the next piece.
class ScriptEndEscaper : public CScriptSink {
public:
    explicit ScriptEndEscaper(CScriptSink& next) : m_next(next) {}

    void Write(std::string_view piece) override {
        static constexpr std::string_view kTag = "</script";
        std::string text = std::move(m_carry);
        text.append(piece);
        size_t keep = 0;
        // Tries the longest tail first, at most 7 characters, since a whole "</script" is escaped
        // at once. With "a</scr" then "ipt>", the first call sends "a" and keeps "</scr"; the
        // second joins them and sends "<\/script>".
        for (size_t k = std::min(text.size(), kTag.size() - 1); k > 0 && keep == 0; --k) {
            if (CAsciiText::StartsWithNoCase(std::string_view(text).substr(text.size() - k), kTag.substr(0, k)))
                keep = k;
        }
        m_carry.assign(text, text.size() - keep);
        text.resize(text.size() - keep);
        m_next.Write(CPreviewPage::EscapeScriptEnd(text));
    }

    // Call once after the last piece, or a held tail is lost. It is only a beginning of
    // "</script", so it goes out unescaped.
    void Finish() {
        m_next.Write(m_carry);
        m_carry.clear();
    }

private:
    CScriptSink& m_next;
    std::string m_carry;
};
}  // namespace

std::string CPreviewPage::EscapeScriptEnd(std::string_view script) {
    std::string out;
    out.reserve(script.size());
    size_t from = 0;
    for (size_t at = script.find('<'); at != std::string_view::npos; at = script.find('<', at + 1)) {
        if (!IsScriptEnd(script, at)) continue;
        // Copies up to and including the "<"; the backslash follows, and from then stands on the
        // "/".
        out.append(script, from, at + 1 - from);
        out.push_back('\\');
        from = at + 1;
    }
    out.append(script, from);
    return out;
}

std::string CPreviewPage::BuildPreviewPage(const CMenuDef& menu, bool rulers) {
    struct Text : CScriptSink {
        std::string page;
        void Write(std::string_view piece) override { page.append(piece); }
    } text;
    WritePreviewPage(menu, rulers, false, text);
    return std::move(text.page);
}

void CPreviewPage::WritePreviewPage(const CMenuDef& menu, bool rulers, bool closed, CScriptSink& sink) {
    std::string head = CPageHead::Build(menu, "\n");
    head += "</head>\n";
    head += rulers ? "<body STYLE=\"background-image: url(rulers.gif)\">\n" : "<body>\n";
    head += "<script language=\"javascript\">";
    sink.Write(head);
    ScriptEndEscaper script(sink);
    CScriptGenerator::Generate(menu, 0, script);
    script.Finish();
    std::string tail = "</script>\n";
    tail += CMarkup::GetNoScriptHtml(menu);
    if (closed) tail += ClosingTags();
    sink.Write(tail);
}
