/*
 * Runs the designer's HTML page export without its dialogs. Run turns the options into the values
 * the export dialog would have collected, puts them and the output path into a
 * CExportUserInterface, opens the project in a CToolDocument on top of it and calls the document's
 * own export command. Afterwards it compares what was asked for with what the export used, and
 * warns on the error stream about options that had no effect. The user interface must be filled in
 * before the export starts, since that is where the command gets its answers.
 */
#include "cli/CExportHtmlCommand.h"

#include <ostream>

#include "cli/CExportUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"
#include "platform/CTranslation.h"
#include "document/commands/CExportCommands.h"
#include "document/dialogs/CDialogExchange.h"
#include "document/dialogs/CExportOptionsDialog.h"
#include "platform/CFileException.h"

namespace {
const char* const kHelp = QV_TR_NOOP("Core",
    "Экспорт HTML страницы дизайнера: записывает страницу OUT (.html добавляется, когда у OUT\n"
    "нет расширения), рядом с ней скрипт того же имени с .js, тонированные картинки\n"
    "оформления и локальные картинки значков пунктов, и печатает отчёт. Три параметра\n"
    "отвечают диалогу параметров экспортирования, который показывается, только пока\n"
    "используется оформление: --for-web 1 экспортирует для веб-сайта (меню, настроенное для\n"
    "предпросмотра, получает \"/\" префиксом картинок), 0 — для предпросмотра (без префикса\n"
    "картинок); префиксы берутся только для веб-сайта. Они сохраняются в меню так, как их\n"
    "сохраняет дизайнер, но файл проекта не записывается. --open открывает страницу в\n"
    "браузере пользователя. --styles DIR берёт картинки из DIR. Картинка значка никогда не\n"
    "копируется поверх уже существующего файла; та, что не копируется, называется в stderr\n"
    "как предупреждение, и экспорт продолжается (статус 0, или 1 с qvrn --strict).\n");
}  // namespace

const char* CExportHtmlCommand::Usage() {
    return "export-html PROJECT.qvrp OUT [--url-prefix P] [--image-prefix P] [--for-web 0|1] [--styles DIR] "
           "[--open]";
}

int CExportHtmlCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    std::vector<std::string> files;
    std::string styles;
    using Options = CExportOptionsDialog;
    // Keyed by the dialog's controls. It stays empty unless a prefix or --for-web is given, which
    // the warnings after the export rely on.
    CControlValues options;
    bool open = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--url-prefix" || a == "--image-prefix" || a == "--for-web" || a == "--styles";
        // One check for all four options that take a value, so each ++i and args[i + 1] below
        // stays within the arguments.
        if (takesValue && i + 1 >= args.size())
            return CToolIo::NeedsValue("export-html", a, Usage(), err);
        if (a == "--url-prefix") options[CDialogExchange::Key(Options::IDC_URL_PREFIX)] = args[++i];
        else if (a == "--image-prefix") options[CDialogExchange::Key(Options::IDC_IMAGE_PREFIX)] = args[++i];
        else if (a == "--for-web") {
            const std::string& v = args[++i];
            if (v != "0" && v != "1") return CToolIo::UsageError("export-html", QV_TR("Core", "--for-web принимает 0 или 1"), Usage(), err);
            // The dialog has a control for each choice, so the flag selects which one is set to
            // true: 1 sets IDC_FOR_WEB, 0 sets IDC_FOR_PREVIEW.
            options[CDialogExchange::Key(v == "1" ? Options::IDC_FOR_WEB : Options::IDC_FOR_PREVIEW)] = true;
        } else if (a == "--styles") {
            // An empty styles string already means that --styles was not given, so an empty folder
            // name is refused instead of being passed on as the default.
            if (args[i + 1].empty()) return CToolIo::UsageError("export-html", QV_TR("Core", "после --styles нужна папка"), Usage(), err);
            styles = args[++i];
        } else if (a == "--open") open = true;
        else if (a.size() > 1 && a[0] == '-') return CToolIo::UnknownOption("export-html", a, Usage(), err);
        else files.push_back(a);
    }
    if (files.size() != 2 || files[1].empty())
        return CToolIo::UsageError("export-html", QV_TR("Core", "ожидаются PROJECT.qvrp и OUT"), Usage(), err);
    if (CToolIo::NamesFolder(files[1]))
        return CToolIo::FolderNotFile("export-html", files[1], Usage(), err);

    // Declared before the document that uses it, and so destroyed after it.
    CExportUserInterface ui(out, err, "export-html");
    ui.FilePath = files[1];
    ui.OptionsValues = options;
    ui.OpenPages = open;
    CToolDocument tool(ui, styles);
    CQVDoc& doc = tool.Doc();
    if (!doc.OnOpenDocument(files[0])) return 1;
    // A reference, not a copy: the export may store its options in the menu, and the check of
    // ExportForWeb below has to see the value after the export.
    const CMenuDef& menu = doc.CurrentMenu;
    try {
        if (!doc.ExportCommands().OnExportHtmlPage()) return 1;
    } catch (const CFileException& e) {
        // Flushed first so that the report lines already printed come before the error when both
        // streams go to one terminal.
        out.flush();
        CToolIo::PrintFileError("export-html", e, err);
        return 1;
    }
    out.flush();
    // At most one warning is printed. If the options dialog never came up, none of the values were
    // used; if it did, prefixes still count for nothing while ExportForWeb is 0, as with
    // --url-prefix /site on a menu set for preview and no --for-web 1. Neither warning changes the
    // status.
    if (!options.empty() && !ui.OptionsShown())
        err << "qvrn export-html: "
            << QV_TR("Core", "параметры экспортирования действуют, только пока используется оформление; они не применены")
            << "\n";
    else if ((options.count(CDialogExchange::Key(Options::IDC_URL_PREFIX)) ||
              options.count(CDialogExchange::Key(Options::IDC_IMAGE_PREFIX))) && menu.ExportForWeb == 0)
        err << "qvrn export-html: "
            << QV_TR("Core", "префиксы действуют только при экспорте для веб-сайта (--for-web 1); они не применены")
            << "\n";
    return CToolIo::FinishOutput(out, err);
}
