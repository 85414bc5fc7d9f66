// Any text given to qvrn run as its script is refused with a message or runs its steps
// on a small three-level project. File dialogs are answered with a file in a folder of
// the fuzzer's own, so that no step writes anywhere else.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cli/CRunCommand.h"
#include "cli/CScriptedUserInterface.h"
#include "document/CDocEnvironment.h"
#include "document/CQVDoc.h"
#include "platform/CDialogModel.h"
#include "platform/CProfile.h"

namespace {
class CFuzzFolder {
public:
    CFuzzFolder() {
        char folder[] = "/tmp/qv-run-fuzz-XXXXXX";
        if (!::mkdtemp(folder)) std::abort();
        m_folder = std::string(folder) + "/";
    }
    ~CFuzzFolder() {
        // Exports leave the page, its script and pictures; none of them is a folder.
        const std::string command = "rm -rf -- '" + m_folder + "'";
        if (std::system(command.c_str()) != 0) {}
    }
    const std::string& Get() const { return m_folder; }

private:
    std::string m_folder;
};
CFuzzFolder g_folder;

class CFuzzUserInterface : public CScriptedUserInterface {
public:
    using CScriptedUserInterface::CScriptedUserInterface;
    bool DoModal(CDialogModel& model) override {
        if (model.TemplateId() != 0) return CScriptedUserInterface::DoModal(model);
        return !model.SetControls({{"path", g_folder.Get() + "out"}});
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json script;
    try {
        script = CRunCommand::ParseScript(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const CRunCommand::ScriptError&) {
        return 0;
    }
    if (CRunCommand::CheckSteps(script)) return 0;

    std::ostringstream out, err;
    CFuzzUserInterface ui(err);
    CProfile profile;  // in memory: no step may write the user's settings
    CDocEnvironment env;
    env.ui = &ui;
    env.profile = &profile;
    env.stylesDir = g_folder.Get() + "styles/";
    env.examplesDir = g_folder.Get() + "examples/";
    CQVDoc doc(env);
    doc.SetHasPreview(false);
    if (!doc.OnNewDocument()) std::abort();
    // A third level under the new menu's first sub item, for the steps that need one.
    CMenuItem* sub = doc.CurrentMenu.FirstItem->Next->FirstChild;
    doc.CurrentMenu.AppendSubItem(sub)->Text = "Deep";
    CRunCommand::RunSteps(script, doc, ui, out, err);
    return 0;
}
