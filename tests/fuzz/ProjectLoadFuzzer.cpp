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
#include "tests/support/CSilentUI.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CSilentUI ui;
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
