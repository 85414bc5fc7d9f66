// Any text given to qvrn build's reader either gives a menu or fails with
// CProjectJson::Error; a menu it gives saves, and that file loads again.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cli/CProjectJson.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "platform/CArchiveException.h"
#include "platform/IUserInterface.h"

namespace {
class SilentUi : public IUserInterface {
public:
    int MessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
    bool DoModal(CDialogModel&) override { return false; }
    void SetClipboardText(const std::string&) override {}
    void OpenExternal(const std::string&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<CMenuDef> menu;
    try {
        menu = CProjectJson::Parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const CProjectJson::Error&) {
        return 0;
    }
    if (!menu) std::abort();  // no error and no menu
    const std::vector<uint8_t> saved = CProjectFile::ToBytes(*menu);
    SilentUi ui;
    CMenuDef again;
    try {
        CProjectFile::Parse(saved.data(), saved.size(), again, ui);
    } catch (const CArchiveException&) {
        std::abort();  // what build writes must always load
    }
    // The dump of what was built reads back to the same file.
    std::unique_ptr<CMenuDef> rebuilt = CProjectJson::Parse(CProjectJson::Dump(again, "QVRN4.14"));
    if (CProjectFile::ToBytes(*rebuilt) != saved) std::abort();
    return 0;
}
