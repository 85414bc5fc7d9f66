/*
 * Renders one project as a preview page, to a stream or to a file. The arguments are parsed and
 * the project is read before any output is opened, so a bad argument or an unreadable project
 * leaves the target alone. Both branches call the same page writer with the same options and
 * differ only in the sink that receives the text. Warnings about hidden levels go to err and so
 * stay out of the page.
 */
#include "cli/CPageCommand.h"

#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CFileSink.h"
#include "cli/COutputCommandArgs.h"
#include "cli/CStreamSink.h"
#include "cli/CToolIo.h"
#include "generators/CPreviewPage.h"
#include "model/CMenuDef.h"
#include "platform/CFileException.h"

namespace {
const char kHelp[] =
    "Writes the preview page of the project (any version), as the designer's preview shows\n"
    "it, with its closing \"</body></html>\"; --rulers gives it the rulers background. The\n"
    "pictures it names are not copied. Output goes to stdout, byte for byte, unless -o is\n"
    "given; an OUT without extension gets \".html\".\n";
}  // namespace

const char* CPageCommand::Usage() { return "page PROJECT.qvrp [--rulers] [-o OUT]"; }

int CPageCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) {
        out << "usage: qvrn " << Usage() << "\n" << kHelp;
        return 0;
    }
    COutputCommandArgs a;
    if (const int status = a.Parse(args, "page", "--rulers", Usage(), err)) return status;
    a.AddDefaultExtension(".html");

    CConsoleUserInterface ui(err, "page");
    auto menu = CToolIo::ReadProject("page", a.Project, ui, err);
    if (!menu) return 1;
    CToolIo::WarnHiddenLevels(*menu, "page", err);
    // The page goes out as it is written, as the script does (see qvrn script).
    if (a.Output.empty() || a.Output == "-") {
        CStreamSink sink(out);
        CPreviewPage::WritePreviewPage(*menu, a.Flag, true, sink);
        return CToolIo::FinishOutput(out, err);
    }
    try {
        CAtomicFile file(a.Output);
        CFileSink sink(file);
        CPreviewPage::WritePreviewPage(*menu, a.Flag, true, sink);
        // An exception from the writer or the sink leaves the block before this line, so an
        // incomplete page is not committed over the target.
        file.Commit();
        return 0;
    } catch (const CFileException& e) {
        CToolIo::PrintFileError("page", e, err);
        return 1;
    }
}
