#include "cli/CQvrnTool.h"

#include <iostream>

#include "cli/CBuildCommand.h"
#include "cli/CDumpCommand.h"
#include "cli/CExportHtmlCommand.h"
#include "cli/CExportJsCommand.h"
#include "cli/CNewCommand.h"
#include "cli/CPageCommand.h"
#include "cli/CResaveCommand.h"
#include "cli/CRunCommand.h"
#include "cli/CScriptCommand.h"

namespace {
struct Command {
    const char* name;
    const char* (*usage)();
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

const Command kCommands[] = {
    {"new", CNewCommand::Usage, CNewCommand::Run},
    {"dump", CDumpCommand::Usage, CDumpCommand::Run},
    {"build", CBuildCommand::Usage, CBuildCommand::Run},
    {"resave", CResaveCommand::Usage, CResaveCommand::Run},
    {"script", CScriptCommand::Usage, CScriptCommand::Run},
    {"page", CPageCommand::Usage, CPageCommand::Run},
    {"export-js", CExportJsCommand::Usage, CExportJsCommand::Run},
    {"export-html", CExportHtmlCommand::Usage, CExportHtmlCommand::Run},
    {"run", CRunCommand::Usage, CRunCommand::Run},
};
}  // namespace

int CQvrnTool::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Run(args, std::cout, std::cerr);
}

int CQvrnTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help") {
        out << "usage: qvrn COMMAND [ARGS]\n";
        for (const Command& c : kCommands) out << "  " << c.usage() << "\n";
        return 0;
    }
    if (args[0] == "--version") {
        out << "qvrn " << QV_VERSION << "\n";
        return 0;
    }
    for (const Command& c : kCommands) {
        if (args[0] == c.name) return c.run({args.begin() + 1, args.end()}, out, err);
    }
    err << "qvrn: unknown command '" << args[0] << "'\n";
    return 2;
}
