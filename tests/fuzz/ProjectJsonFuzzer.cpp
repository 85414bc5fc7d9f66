// Any text given to qvrn build's reader, with or without a code page, either gives a
// menu or fails with CProjectJson::Error; a menu it gives saves, that file loads again,
// and its dump builds the same file.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/CProjectJson.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "platform/CArchiveException.h"

namespace {
// One reading of the text, as build takes it with or without --code-page.
void BuildAndCheck(const std::string& text) {
    std::unique_ptr<CMenuDef> menu;
    try {
        menu = CProjectJson::Parse(text);
    } catch (const CProjectJson::Error&) {
        return;
    }
    if (!menu) std::abort();  // no error and no menu
    const std::vector<uint8_t> saved = CProjectFile::ToBytes(*menu);
    CMenuDef again;
    try {
        CProjectFile::Parse(saved.data(), saved.size(), again);
    } catch (const CArchiveException&) {
        std::abort();  // what build writes must always load
    }
    // The dump of what was built reads back to the same file.
    std::unique_ptr<CMenuDef> rebuilt = CProjectJson::Parse(CProjectJson::Dump(again, "QVRN4.14"));
    if (CProjectFile::ToBytes(*rebuilt) != saved) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    BuildAndCheck(text);
    CProjectJson::CodePageScope scope("windows-1251");
    BuildAndCheck(text);
    return 0;
}
