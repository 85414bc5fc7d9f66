/*
 * Reads a project and writes it again in the newest layout. The whole project is held in memory
 * before writing starts, which is why input and output can be the same path. Reading and writing
 * are both delegated to shared helpers: a null menu means the read failed and ends with 1, and the
 * writer's status becomes the command's.
 */
#include "cli/CResaveCommand.h"

#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CToolIo.h"
#include "model/CMenuDef.h"

namespace {
const char kHelp[] =
    "Reads a project file of any version and writes it as version 4.14, as the designer\n"
    "saves it. OUT may be PROJECT itself; it is replaced only once the new file is complete.\n";
}  // namespace

const char* CResaveCommand::Usage() { return "resave PROJECT.qvrp OUT.qvrp"; }

int CResaveCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a.size() > 1 && a[0] == '-') return CToolIo::UsageError("resave", "unknown option " + a, Usage(), err);
        files.push_back(a);
    }
    // The order of the two names matters: the first is read and the second is written.
    if (files.size() != 2) return CToolIo::UsageError("resave", "expected PROJECT.qvrp and OUT.qvrp", Usage(), err);

    CConsoleUserInterface ui(err, "resave");
    auto menu = CToolIo::ReadProject("resave", files[0], ui, err);
    if (!menu) return 1;
    return CToolIo::WriteProject("resave", files[1], *menu, err);
}
