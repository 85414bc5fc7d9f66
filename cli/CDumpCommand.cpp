#include "cli/CDumpCommand.h"

#include <optional>
#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "model/CProjectJson.h"
#include "cli/CToolIo.h"
#include "model/CMenuDef.h"

namespace {
const char kHelp[] =
    "Writes the project (any version) as JSON: its version string, every menu value and\n"
    "the item tree. Output goes to stdout unless -o is given. With --code-page CP (a code\n"
    "page such as windows-1251, or auto for the project's own) texts are shown through it.\n";
}  // namespace

const char* CDumpCommand::Usage() { return "dump PROJECT.qvrp [-o OUT.json] [--code-page CP]"; }

int CDumpCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    std::string input, output, codePage;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--code-page") {
            int status = 0;
            if (!CToolIo::TakeCodePage(args, i, codePage, "dump", Usage(), err, status)) return status;
        } else if (args[i] == "-o") {
            if (i + 1 >= args.size()) return CToolIo::UsageError("dump", "-o needs a file name", Usage(), err);
            output = args[++i];
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return CToolIo::UsageError("dump", "unknown option " + args[i], Usage(), err);
        } else if (input.empty()) {
            input = args[i];
        } else {
            return CToolIo::UsageError("dump", "too many arguments", Usage(), err);
        }
    }
    if (input.empty()) return CToolIo::UsageError("dump", "no project file given", Usage(), err);

    CConsoleUserInterface ui(err, "dump");
    CFileVersion version;
    auto menu = CToolIo::ReadProject("dump", input, ui, err, &version);
    if (!menu) return 1;
    std::optional<CProjectJson::CodePageScope> scope;
    if (!codePage.empty()) scope.emplace(CProjectJson::ResolveCodePage(codePage, menu->Charset));
    return CToolIo::WriteOutput("dump", output, CProjectJson::Dump(*menu, FileVersionString(version)), out, err);
}
