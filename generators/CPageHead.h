#pragma once
#include <string>

class CMenuDef;

// The head that the preview page and the exported page share, up to and without the
// end of the head: the DOCTYPE, title, base and charset lines.
class CPageHead {
public:
    // baseLineEnd ends the base line: "\r\n" in the exported page, "\n" in the preview.
    static std::string Build(const CMenuDef& menu, const char* baseLineEnd);
};
