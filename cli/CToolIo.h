#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/CFileVersion.h"

class CFileException;
class CMenuDef;
class IUserInterface;

// What every qvrn command does with files: reading a project with the designer's
// reports, writing an output file or stdout, and the usage error. command is the name
// of the qvrn command ("script"), which every file error starts with.
class CToolIo {
public:
    // Reads a project; on failure prints the reports to err (the message through ui,
    // then the framework's report) and returns null: exit status 1.
    // Takes "--code-page CP" at args[i] (moving i past its value); false after a usage
    // message when CP is missing or no code page the system knows ("auto" is allowed).
    static bool TakeCodePage(const std::vector<std::string>& args, size_t& i, std::string& codePage,
                             const char* command, const char* usage, std::ostream& err, int& status);
    // Warns on err when the menu holds sub-sub items that its type does not write (only
    // the Fixed menu has three levels); the command goes on.
    static void WarnHiddenLevels(const CMenuDef& menu, const char* command, std::ostream& err);
    static std::unique_ptr<CMenuDef> ReadProject(const char* command, const std::string& path, IUserInterface& ui,
                                                 std::ostream& err, CFileVersion* version = nullptr);
    // Writes bytes to path through CAtomicFile, or to out when path is empty or "-"; returns
    // the exit status (1 after printing the file error).
    static int WriteOutput(const char* command, const std::string& path, std::string_view bytes, std::ostream& out,
                           std::ostream& err);
    // Saves menu as a project file; returns the exit status.
    static int WriteProject(const char* command, const std::string& path, const CMenuDef& menu, std::ostream& err);
    // Flushes out; when it failed, prints so and returns 1, else 0.
    static int FinishOutput(std::ostream& out, std::ostream& err);
    // Reads a whole text file ("-" is stdin); false after printing the error.
    static bool ReadText(const char* command, const std::string& path, std::string& text, std::ostream& err);
    // Prints a file error as "qvrn COMMAND: PATH: message" ("qvrn: ..." without a command,
    // no PATH where the error knows no file): the message of the designer's box, which
    // may name no file, with the path in front.
    static void PrintFileError(const std::string& command, const CFileException& e, std::ostream& err);
    // Prints "qvrn COMMAND: problem" and the usage line; returns 2.
    static int UsageError(const char* command, const std::string& problem, const char* usage, std::ostream& err);
    // The usage errors every command shares: an option it does not know, an option
    // without its value, an OUT that names a folder.
    static int UnknownOption(const char* command, const std::string& option, const char* usage, std::ostream& err);
    static int NeedsValue(const char* command, const std::string& option, const char* usage, std::ostream& err);
    static int FolderNotFile(const char* command, const std::string& path, const char* usage, std::ostream& err);
    // "usage: qvrn USAGE" in the current language (USAGE as it stands).
    static std::string UsageLine(const char* usage);
    // A command's --help: its usage line, then help (a text marked QV_TR_NOOP) in the
    // current language; returns 0.
    static int PrintHelp(const char* usage, const char* help, std::ostream& out);
    // True when path ends in a folder ("out/", ".", ".."): an OUT with no file name,
    // which the extension rule would otherwise turn into a hidden ".js" in that folder.
    static bool NamesFolder(const std::string& path);
    // True when the arguments ask for the command's help.
    static bool WantsHelp(const std::vector<std::string>& args);
};
