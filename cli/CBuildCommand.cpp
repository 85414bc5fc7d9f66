#include "cli/CBuildCommand.h"

#include <ostream>

#include "cli/CProjectJson.h"
#include "cli/CToolIo.h"
#include "model/CMenuDef.h"

namespace {
const char kHelp[] =
    "Writes a project file (version 4.14) from JSON in the format of qvrn dump (IN may be -\n"
    "for stdin). Keys left out keep the values of a new menu; colours may also be given as\n"
    "\"#RRGGBB\" or \"none\".\n";
}  // namespace

const char* CBuildCommand::Usage() { return "build IN.json OUT.qvrp"; }

int CBuildCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a.size() > 1 && a[0] == '-') return CToolIo::UsageError("build", "unknown option " + a, Usage(), err);
        files.push_back(a);
    }
    if (files.size() != 2) return CToolIo::UsageError("build", "expected IN.json and OUT.qvrp", Usage(), err);

    std::string text;
    if (!CToolIo::ReadText(files[0], text, err)) return 1;
    std::unique_ptr<CMenuDef> menu;
    try {
        menu = CProjectJson::Parse(text);
    } catch (const CProjectJson::Error& e) {
        err << "qvrn build: " << files[0] << ": " << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        err << "qvrn build: " << files[0] << ": not enough memory\n";
        return 1;
    }
    return CToolIo::WriteProject(files[1], *menu, err);
}
