#include "cli/CResaveCommand.h"

#include <ostream>

const char* CResaveCommand::Usage() { return ""; }

int CResaveCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    (void)args;
    (void)out;
    err << "qvrn: this command is not available yet\n";
    return 1;
}
