#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// qvrn's command; args are the words after the command's name.
class CImportCommand {
public:
    static const char* Usage();
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
