/*
 * Runs the designer's script export with its dialogs answered from the command line. Run sorts the
 * words into options and files, stores the answers in a CExportUserInterface, opens the project
 * through a CToolDocument built on that interface and then calls the document's own export
 * command. Usage errors return through CToolIo before a document exists, while a project that does
 * not open or an export that fails gives status 1.
 */
#include "cli/CExportJsCommand.h"

#include <ostream>

#include "cli/CExportUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"
#include "platform/CTranslation.h"
#include "document/commands/CExportCommands.h"
#include "document/dialogs/CDialogExchange.h"
#include "document/dialogs/CHtmlCodeDialog.h"
#include "platform/CFileException.h"

namespace {
const char* const kHelp = QV_TR_NOOP("Core",
    "Экспорт JavaScript дизайнера: записывает скрипт меню в OUT (.js добавляется, когда у OUT\n"
    "нет расширения), а пока используется оформление, — и тонированные картинки оформления\n"
    "рядом с ним. Затем печатает отчёт об экспорте (только с оформлением) и код для вставки\n"
    "в страницы. --absolute ссылается на скрипт по полному пути, --safe добавляет список\n"
    "для браузеров без скриптов. --styles DIR берёт картинки из DIR.\n");
}  // namespace

const char* CExportJsCommand::Usage() {
    return "export-js PROJECT.qvrp OUT [--absolute] [--safe] [--styles DIR]";
}

int CExportJsCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    std::vector<std::string> files;
    bool absolute = false, safe = false;
    std::string styles;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--absolute") absolute = true;
        else if (a == "--safe") safe = true;
        else if (a == "--styles") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return CToolIo::UsageError("export-js", QV_TR("Core", "после --styles нужна папка"), Usage(), err);
            // The pre-increment steps over the folder, so the loop does not read it again as an
            // option or a file: for "--styles pics" at index 0, i is 1 here and 2 on the next
            // round.
            styles = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            return CToolIo::UnknownOption("export-js", a, Usage(), err);
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2 || files[1].empty())
        return CToolIo::UsageError("export-js", QV_TR("Core", "ожидаются PROJECT.qvrp и OUT"), Usage(), err);
    if (CToolIo::NamesFolder(files[1]))
        return CToolIo::FolderNotFile("export-js", files[1], Usage(), err);

    CExportUserInterface ui(out, err, "export-js");
    ui.FilePath = files[1];
    // The answers must be in place before OnExportScript, because the dialogs ask for them during
    // that call.
    ui.HtmlCodeValues = {{CDialogExchange::Key(CHtmlCodeDialog::IDC_ABSOLUTE), absolute},
                         {CDialogExchange::Key(CHtmlCodeDialog::IDC_SAFE), safe}};
    CToolDocument tool(ui, styles);
    CQVDoc& doc = tool.Doc();
    if (!doc.OnOpenDocument(files[0])) return 1;
    try {
        if (!doc.ExportCommands().OnExportScript()) return 1;
    } catch (const CFileException& e) {
        // What the export has already printed is pushed out first, so that it stands before the
        // error when both streams share a terminal.
        out.flush();
        CToolIo::PrintFileError("export-js", e, err);
        return 1;
    }
    out.flush();
    return CToolIo::FinishOutput(out, err);
}
