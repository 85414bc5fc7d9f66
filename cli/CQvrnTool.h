#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// The qvrn command line: parses the arguments and runs one command.
class CQvrnTool {
public:
    static int Main(int argc, char** argv);
    // Runs with the given arguments (without the program name); returns the exit status.
    // "--strict" anywhere among them makes a run that warned end with status 1.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

private:
    static int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
