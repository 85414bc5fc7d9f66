#include "cli/CBuildCommand.h"

#include <ostream>

const char* CBuildCommand::Usage() { return ""; }

int CBuildCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    (void)args;
    (void)out;
    err << "qvrn: this command is not available yet\n";
    return 1;
}
