// Every project file that loads is generated as the preview and the export see it: the
// script in both modes and the preview page, with and without rulers.
#include <cstdint>
#include <cstdlib>
#include <stdlib.h>
#include <unistd.h>
#include <string>

#include "generators/CPreviewPage.h"
#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "platform/CArchiveException.h"
#include "platform/CAtomicFile.h"

namespace {
// The page goes where the preview would write it, in a folder of the fuzzer's own that
// goes when the run ends.
class CPageFolder {
public:
    CPageFolder() {
        char folder[] = "/tmp/qv-generators-fuzz-XXXXXX";
        if (!::mkdtemp(folder)) std::abort();
        m_folder = folder;
    }
    ~CPageFolder() {
        ::unlink(PagePath().c_str());
        ::rmdir(m_folder.c_str());
    }
    std::string PagePath() const { return m_folder + "/quorvane.htm"; }

private:
    std::string m_folder;
};
CPageFolder g_pageFolder;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CMenuDef menu;
    try {
        CProjectFile::Parse(data, size, menu);
    } catch (const CArchiveException&) {
        return 0;
    }
    // A menu type no generator knows writes nothing, by design; the rest must not fail.
    CScriptGenerator::Generate(menu, 1);
    CScriptGenerator::Generate(menu, 0);
    for (bool rulers : {false, true}) {
        std::string page = CPreviewPage::BuildPreviewPage(menu, rulers);
        page += CPreviewPage::ClosingTags();
        CAtomicFile::WriteFile(g_pageFolder.PagePath(), page);
    }
    return 0;
}
