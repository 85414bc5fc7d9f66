// Any byte string given to the reader either loads or fails with CArchiveException;
// what loads saves, and that file loads again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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
    SilentUi ui;
    std::vector<uint8_t> saved;
    {
        CMenuDef menu;
        try {
            CProjectFile::Parse(data, size, menu, ui);
        } catch (const CArchiveException&) {
            return 0;
        }
        saved = CProjectFile::ToBytes(menu);
    }
    CMenuDef again;
    try {
        CProjectFile::Parse(saved.data(), saved.size(), again, ui);
    } catch (const CArchiveException&) {
        std::abort();  // a saved file must always load
    }
    if (CProjectFile::ToBytes(again) != saved) std::abort();
    return 0;
}
