/*
 * Prints a project file as JSON for the qvrn command line. Run reads the arguments, loads the
 * project through CToolIo::ReadProject, and passes the menu with its version string to
 * CProjectJson::Dump, whose text goes to CToolIo::WriteOutput. The project must be loaded before
 * the code page is resolved, because "auto" depends on the menu's own Charset.
 */
#include "cli/CDumpCommand.h"

#include <optional>
#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "model/CProjectJson.h"
#include "cli/CToolIo.h"
#include "platform/CTranslation.h"
#include "model/CMenuDef.h"

namespace {
const char kHelp[] = QV_TR_NOOP("Core",
    "Записывает проект (любой версии) в виде JSON: строку его версии, все значения меню и\n"
    "дерево пунктов. Вывод идёт в stdout, если не задан -o. С --code-page CP (кодовая\n"
    "страница, например windows-1251, или auto — собственная страница проекта) тексты\n"
    "показываются через неё.\n");
}  // namespace

const char* CDumpCommand::Usage() { return "dump PROJECT.qvrp [-o OUT.json] [--code-page CP]"; }

int CDumpCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    std::string input, output, codePage;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--code-page") {
            int status = 0;
            if (!CToolIo::TakeCodePage(args, i, codePage, "dump", Usage(), err, status)) return status;
        } else if (args[i] == "-o") {
            // Checked before the index moves on, so a trailing -o never reads past the arguments.
            // The next argument is taken as it is, even one with a dash, and a repeated -o
            // replaces the earlier name.
            if (i + 1 >= args.size()) return CToolIo::UsageError("dump", QV_TR("Core", "после -o нужно имя файла"), Usage(), err);
            output = args[++i];
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return CToolIo::UnknownOption("dump", args[i], Usage(), err);
        } else if (input.empty()) {
            input = args[i];
        } else {
            return CToolIo::UsageError("dump", QV_TR("Core", "слишком много аргументов"), Usage(), err);
        }
    }
    if (input.empty()) return CToolIo::UsageError("dump", QV_TR("Core", "не указан файл проекта"), Usage(), err);

    CConsoleUserInterface ui(err, "dump");
    CFileVersion version;
    auto menu = CToolIo::ReadProject("dump", input, ui, err, &version);
    if (!menu) return 1;
    // Lives to the end of the function, so the code page is still in force while Dump runs inside
    // the return statement. Without --code-page it stays empty and no scope is entered.
    std::optional<CProjectJson::CodePageScope> scope;
    if (!codePage.empty()) scope.emplace(CProjectJson::ResolveCodePage(codePage, menu->Charset));
    return CToolIo::WriteOutput("dump", output, CProjectJson::Dump(*menu, FileVersionString(version)), out, err);
}
