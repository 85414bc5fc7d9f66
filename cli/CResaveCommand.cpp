/*
 * Reads a project file and writes it out under a second path, doing nothing to the menu in
 * between. The write is reached only once ReadProject has returned a menu, so a failed read ends
 * with status 1 before the output path is used.
 */
#include "cli/CResaveCommand.h"

#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CToolIo.h"
#include "platform/CTranslation.h"
#include "model/CMenuDef.h"

namespace {
const char kHelp[] = QV_TR_NOOP("Core",
    "Читает файл проекта любой версии и записывает его как версию 4.14, так, как его\n"
    "сохраняет дизайнер. OUT может быть самим PROJECT: он заменяется, только когда новый\n"
    "файл записан целиком.\n");
}  // namespace

const char* CResaveCommand::Usage() { return "resave PROJECT.qvrp OUT.qvrp"; }

int CResaveCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    std::vector<std::string> files;
    for (const std::string& a : args) {
        // A lone "-" is one character long, so it passes this test and counts as a file name.
        if (a.size() > 1 && a[0] == '-') return CToolIo::UnknownOption("resave", a, Usage(), err);
        files.push_back(a);
    }
    if (files.size() != 2) return CToolIo::UsageError("resave", QV_TR("Core", "ожидаются PROJECT.qvrp и OUT.qvrp"), Usage(), err);

    CConsoleUserInterface ui(err, "resave");
    auto menu = CToolIo::ReadProject("resave", files[0], ui, err);
    if (!menu) return 1;
    return CToolIo::WriteProject("resave", files[1], *menu, err);
}
