#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// The arguments of a command that reads one project and writes one text:
// PROJECT [FLAG] [-o OUT].
class COutputCommandArgs {
public:
    std::string Project;
    std::string Output;  // empty: stdout
    bool Flag = false;

    // Parses args, accepting flag as the one option besides -o. Returns 0 when the
    // command should go on, else the exit status after printing the usage error.
    int Parse(const std::vector<std::string>& args, const char* command, const char* flag, const char* usage,
              std::ostream& err);

    // An OUT without extension gets defaultExtension (".js", ".html"), as in the
    // designer's exports; an OUT that names a folder-like path keeps it.
    void AddDefaultExtension(const char* defaultExtension);
};
