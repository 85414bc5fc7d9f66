/*
 * Parses the words shared by commands that read one project and write one text. Parse fills the
 * fields and AddDefaultExtension then completes the output name, so it has to be called second.
 */
#include "cli/COutputCommandArgs.h"

#include "cli/CToolIo.h"
#include "platform/CPathParts.h"
#include "platform/CTranslation.h"

int COutputCommandArgs::Parse(const std::vector<std::string>& args, const char* command, const char* flag,
                              const char* usage, std::ostream& err) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return CToolIo::UsageError(command, QV_TR("Core", "после -o нужно имя файла"), usage, err);
            // An empty Output means "not given yet". That works because an empty name was refused
            // just above.
            if (!Output.empty()) return CToolIo::UsageError(command, QV_TR("Core", "-o указан дважды"), usage, err);
            Output = args[++i];
        } else if (a == flag) {
            Flag = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return CToolIo::UnknownOption(command, a, usage, err);
        } else if (Project.empty()) {
            Project = a;
        } else {
            return CToolIo::UsageError(command, QV_TR("Core", "слишком много аргументов"), usage, err);
        }
    }
    if (Project.empty()) return CToolIo::UsageError(command, QV_TR("Core", "не указан файл проекта"), usage, err);
    return 0;
}

void COutputCommandArgs::AddDefaultExtension(const char* defaultExtension) {
    if (Output.empty()) return;
    const CPathParts parts = CPathParts::Split(Output);
    // "menu" with ".js" becomes "menu.js", "menu.txt" stays as it is, and "out/" has no file name
    // to extend.
    if (!parts.FileName.empty() && parts.Extension.empty()) Output += defaultExtension;
}
