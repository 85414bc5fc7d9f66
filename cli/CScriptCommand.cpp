#include "cli/CScriptCommand.h"

#include <ostream>

const char* CScriptCommand::Usage() { return ""; }

int CScriptCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    (void)args;
    (void)out;
    err << "qvrn: this command is not available yet\n";
    return 1;
}
