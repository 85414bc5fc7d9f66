#include "cli/CScriptCommand.h"

#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CFileSink.h"
#include "cli/COutputCommandArgs.h"
#include "cli/CStreamSink.h"
#include "cli/CToolIo.h"
#include "platform/CTranslation.h"
#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"
#include "platform/CFileException.h"

namespace {
const char kHelp[] = QV_TR_NOOP("Core",
    "Записывает скрипт меню проекта (любой версии) так, как его пишет экспорт JavaScript; с\n"
    "--preview — скрипт таким, каким его содержит страница предпросмотра (без префиксов\n"
    "картинок, картинки оформления рядом со страницей). Вывод идёт в stdout байт в байт,\n"
    "если не задан -o; OUT без расширения получает \".js\".\n");
}  // namespace

const char* CScriptCommand::Usage() { return "script PROJECT.qvrp [--preview] [-o OUT]"; }

int CScriptCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    COutputCommandArgs a;
    if (const int status = a.Parse(args, "script", "--preview", Usage(), err)) return status;
    a.AddDefaultExtension(".js");

    CConsoleUserInterface ui(err, "script");
    auto menu = CToolIo::ReadProject("script", a.Project, ui, err);
    if (!menu) return 1;
    CToolIo::WarnHiddenLevels(*menu, "script", err);
    const int mode = a.Flag ? 0 : 1;
    // The script goes out as it is written: a large Fixed menu's script can be many
    // times the memory it takes to write it.
    if (a.Output.empty() || a.Output == "-") {
        CStreamSink sink(out);
        CScriptGenerator::Generate(*menu, mode, sink);
        return CToolIo::FinishOutput(out, err);
    }
    try {
        // The target is replaced only once the whole script is in the temporary file.
        CAtomicFile file(a.Output);
        CFileSink sink(file);
        CScriptGenerator::Generate(*menu, mode, sink);
        file.Commit();
        return 0;
    } catch (const CFileException& e) {
        CToolIo::PrintFileError("script", e, err);
        return 1;
    }
}
