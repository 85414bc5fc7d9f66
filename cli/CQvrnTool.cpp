#include "cli/CQvrnTool.h"

#include <iostream>

int CQvrnTool::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Run(args, std::cout, std::cerr);
}

int CQvrnTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help") {
        out << "usage: qvrn COMMAND [ARGS]\n";
        return 0;
    }
    if (args[0] == "--version") {
        out << "qvrn " << QV_VERSION << "\n";
        return 0;
    }
    err << "qvrn: unknown command '" << args[0] << "'\n";
    return 2;
}
