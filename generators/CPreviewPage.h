#pragma once
#include <string>
#include <string_view>

class CMenuDef;
class CScriptSink;

// The page the preview shows: the shared head, the menu script inline (preview mode)
// and the NOSCRIPT list. The writer appends ClosingTags() before saving it.
class CPreviewPage {
public:
    // The page without its closing tags.
    static std::string BuildPreviewPage(const CMenuDef& menu, bool rulers);
    // The same page handed to sink piece by piece as it is generated, closing tags
    // included when closed is set; a page far larger than memory can so go to a file.
    static void WritePreviewPage(const CMenuDef& menu, bool rulers, bool closed, CScriptSink& sink);

    // What ends the page: "</body></html>", no line end.
    static const char* ClosingTags() { return "</body></html>"; }

    // Every "</script" (any case) as "<\/script", so that a text of the menu cannot
    // end the inline script element early; in script strings both mean the same.
    static std::string EscapeScriptEnd(std::string_view script);
};
