// Any byte string given to the reader either loads or fails with CArchiveException;
// what loads saves, and that file loads again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "platform/CArchiveException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> saved;
    {
        CMenuDef menu;
        try {
            CProjectFile::Parse(data, size, menu);
        } catch (const CArchiveException&) {
            return 0;
        }
        saved = CProjectFile::ToBytes(menu);
    }
    CMenuDef again;
    try {
        CProjectFile::Parse(saved.data(), saved.size(), again);
    } catch (const CArchiveException&) {
        std::abort();  // a saved file must always load
    }
    if (CProjectFile::ToBytes(again) != saved) std::abort();
    return 0;
}
