/*
 * Writes a project's preview page to a file or to the output stream. Run parses the words, reads
 * the project into a menu and gives it to CPreviewPage, which writes through a sink and so needn't
 * know where the text goes. Without -o the sink is the stream; otherwise it is the temporary file
 * of a CAtomicFile.
 */
#include "cli/CPageCommand.h"

#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CFileSink.h"
#include "cli/COutputCommandArgs.h"
#include "cli/CStreamSink.h"
#include "cli/CToolIo.h"
#include "platform/CTranslation.h"
#include "generators/CPreviewPage.h"
#include "model/CMenuDef.h"
#include "platform/CFileException.h"

namespace {
const char kHelp[] = QV_TR_NOOP("Core",
    "Записывает страницу предпросмотра проекта (любой версии) такой, какой её показывает\n"
    "предпросмотр дизайнера, с завершающими \"</body></html>\"; --rulers даёт ей фон с\n"
    "линейками. Картинки, которые она называет, не копируются. Вывод идёт в stdout байт в\n"
    "байт, если не задан -o; OUT без расширения получает \".html\".\n");
}  // namespace

const char* CPageCommand::Usage() { return "page PROJECT.qvrp [--rulers] [-o OUT]"; }

int CPageCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    COutputCommandArgs a;
    // Zero means go on; any other value is the exit status of a usage error that is already
    // printed.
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
        // Stream errors show up only in the stream's state, so the status comes from FinishOutput
        // and not from an exception.
        return CToolIo::FinishOutput(out, err);
    }
    try {
        CAtomicFile file(a.Output);
        CFileSink sink(file);
        CPreviewPage::WritePreviewPage(*menu, a.Flag, true, sink);
        // Reached only when the whole page is written. An exception before this line leaves the
        // target as it was, because the file replaces it only on commit.
        file.Commit();
        return 0;
    } catch (const CFileException& e) {
        CToolIo::PrintFileError("page", e, err);
        return 1;
    }
}
