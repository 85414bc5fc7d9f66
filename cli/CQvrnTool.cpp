#include "cli/CQvrnTool.h"

#include "platform/CCodePage.h"
#include "platform/CLanguage.h"
#include "platform/CProfile.h"

#include <iostream>
#include <new>
#include <stdexcept>

#include "cli/CBuildCommand.h"
#include "cli/CDumpCommand.h"
#include "cli/CExportHtmlCommand.h"
#include "cli/CExportJsCommand.h"
#include "cli/CExportModernCommand.h"
#include "cli/CImportCommand.h"
#include "cli/CNewCommand.h"
#include "cli/CPageCommand.h"
#include "cli/CResaveCommand.h"
#include "cli/CRunCommand.h"
#include "cli/CScriptCommand.h"
#include "cli/CToolIo.h"
#include "model/CFileVersion.h"
#include "model/CVendor.h"

namespace {
struct Command {
    const char* name;
    const char* synopsis;  // the entry of the overall help
    const char* (*usage)();  // the command's one-line synopsis, as its usage errors print it
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

const Command kCommands[] = {
    {"new", "new OUT.qvrp                 a new project, as File New makes it",
     CNewCommand::Usage, CNewCommand::Run},
    {"dump", "dump PROJECT.qvrp [-o OUT] [--code-page CP]\n"
             "                               the project as JSON",
     CDumpCommand::Usage, CDumpCommand::Run},
    {"build", "build IN.json OUT.qvrp [--code-page CP]\n"
              "                               a project file from JSON in the dump format",
     CBuildCommand::Usage, CBuildCommand::Run},
    {"resave", "resave PROJECT.qvrp OUT.qvrp read any version, write the newest",
     CResaveCommand::Usage, CResaveCommand::Run},
    {"script", "script PROJECT.qvrp [--preview] [-o OUT]\n"
               "                               the menu script (export mode, or preview mode)",
     CScriptCommand::Usage, CScriptCommand::Run},
    {"page", "page PROJECT.qvrp [--rulers] [-o OUT]\n"
             "                               the preview page",
     CPageCommand::Usage, CPageCommand::Run},
    {"export-js", "export-js PROJECT.qvrp OUT [--absolute] [--safe] [--styles DIR]\n"
                  "                               the JavaScript export and the code to paste",
     CExportJsCommand::Usage, CExportJsCommand::Run},
    {"export-html", "export-html PROJECT.qvrp OUT [--url-prefix P] [--image-prefix P]\n"
                    "            [--for-web 0|1] [--styles DIR] [--open]\n"
                    "                               the HTML page export",
     CExportHtmlCommand::Usage, CExportHtmlCommand::Run},
    {"export-modern", "export-modern PROJECT.qvrp OUT.html [--fragment]\n"
                      "            [--compact-below PX] [--styles DIR]\n"
                      "                               the menu as HTML, CSS and a small script",
     CExportModernCommand::Usage, CExportModernCommand::Run},
    {"import", "import SOURCE OUT.qvrp [--from html|sitemap|outline|csv|json]\n"
               "            [--style PROJECT.qvrp] [--select CSS-SELECTOR] [--code-page CP]\n"
               "                               a new project from a page's navigation, a sitemap,\n"
               "                               an outline, CSV or JSON",
     CImportCommand::Usage, CImportCommand::Run},
    {"run", "run PROJECT.qvrp SCRIPT.json [-o OUT.qvrp] [--code-page CP]\n"
            "                               runs designer commands on the project",
     CRunCommand::Usage, CRunCommand::Run},
};

// Counts what passes to the error stream, so that --strict can tell a warning from none.
class CCountingBuffer : public std::streambuf {
public:
    explicit CCountingBuffer(std::streambuf* target) : m_target(target) {}
    size_t Count() const { return m_count; }

protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        ++m_count;
        return m_target->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        m_count += static_cast<size_t>(n);
        return m_target->sputn(s, n);
    }
    int sync() override { return m_target->pubsync(); }

private:
    std::streambuf* m_target;
    size_t m_count = 0;
};

void PrintHelp(std::ostream& out) {
    out << "usage: qvrn COMMAND [ARGS]\n"
           "       qvrn COMMAND --help\n"
           "       qvrn --help | --version\n"
           "       qvrn --strict COMMAND [ARGS]   (--strict may also follow the command)\n"
           "\n"
           "Builds, checks, converts and exports Quorvane menu projects (.qvrp), exactly as the\n"
           "designer does. Output goes to stdout unless -o is given; messages go to stderr, a\n"
           "file that could not be read or written as \"qvrn COMMAND: PATH: message\".\n"
           "\n"
           "Commands:\n";
    for (const Command& c : kCommands) out << "  " << c.synopsis << "\n";
    out << "\n"
           "Exit status: 0 done, 1 a project could not be read or a file could not be written,\n"
           "2 a usage error. A warning on stderr (an icon picture that could not be copied, a\n"
           "text kept as UTF-8, an option that did not apply) leaves the status 0; with --strict,\n"
           "for build pipelines, any warning makes it 1.\n";
}
}  // namespace

int CQvrnTool::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // A project of Charset 0 is in the program's default code page, the designer's setting.
    CProfile profile(CProfile::DefaultPath());
    profile.SetReadOnly(true);
    CCodePage::SetProgramDefault(CCodePage::FromProfile(profile));
    // The core's messages in the designer's language.
    CLanguage::Choose(profile);
    const int status = Run(args, std::cout, std::cerr);
    // Help and other texts that reach a full disk or a closed pipe must not pass for done.
    if (status == 0) return CToolIo::FinishOutput(std::cout, std::cerr);
    return status;
}

int CQvrnTool::Run(const std::vector<std::string>& given, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    bool strict = false;
    for (const std::string& a : given) {
        if (a == "--strict") strict = true;
        else args.push_back(a);
    }
    if (!strict) return RunCommand(args, out, err);
    CCountingBuffer counted(err.rdbuf());
    std::ostream warnings(&counted);
    const int status = RunCommand(args, out, warnings);
    warnings.flush();
    return status == 0 && counted.Count() > 0 ? 1 : status;
}

int CQvrnTool::RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintHelp(err);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(out);
        return 0;
    }
    if (args[0] == "--version") {
        out << "qvrn " << QV_VERSION << " (" << CVendor::Caption << "), writes project files "
            << FileVersionString(kNewestFileVersion) << "\n";
        return 0;
    }
    for (const Command& c : kCommands) {
        if (args[0] != c.name) continue;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // Commands explain themselves; one without a usage line yet still answers --help.
        const char* usage = c.usage();
        if (!(usage && *usage)) {
            for (const std::string& a : rest) {
                if (a == "--help") {
                    out << "usage: qvrn " << c.synopsis << "\n";
                    return 0;
                }
            }
        }
        try {
            return c.run(rest, out, err);
        } catch (const std::bad_alloc&) {
            // Files are written through temporary files, so none is left half written.
            err << "qvrn " << c.name << ": out of memory\n";
            return 1;
        } catch (const std::length_error&) {
            err << "qvrn " << c.name << ": out of memory\n";
            return 1;
        }
    }
    err << "qvrn: unknown command '" << args[0] << "'\n"
        << "Run 'qvrn --help' for the list of commands.\n";
    return 2;
}
