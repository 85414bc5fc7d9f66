/*
 * Builds a new project from the structure of a site or a text. Run reads the source's bytes,
 * prepares a document that supplies the style, turns the bytes into a CImportTree and applies that
 * tree to the document's menu, then saves under the output name. The document comes before the
 * conversion because its charset helps to choose the code page. The source is only parsed after
 * that, and the save comes last, so a failed import writes no project.
 */
#include "cli/CImportCommand.h"

#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"
#include "document/import/CStructureImport.h"
#include "model/CMenuDef.h"
#include "model/CProjectJson.h"
#include "platform/CCodePage.h"
#include "platform/CTranslation.h"

namespace {
const char* const kHelp = QV_TR_NOOP("Core",
    "Делает новый проект OUT из структуры сайта: навигации HTML страницы (первого <nav>,\n"
    "иначе самого большого списка ссылок, или элемента, который --select называет тегами,\n"
    "#id и .классами через пробел), sitemap.xml или индекса карт сайта из локальных файлов,\n"
    "структуры текстом (пункт в строке, уровни табуляциями или пробелами, маркеры \"-\"/\"*\",\n"
    "URL после табуляции или \" | \"), CSV со строкой заголовков (level,text,url,target,tooltip в\n"
    "любом порядке, или столбец пути \"Products/Laptops\") или JSON в формате qvrn dump. Вид\n"
    "источника узнаётся по содержимому, если --from его не называет. Стиль берётся из --style\n"
    "PROJECT.qvrp, иначе как у «Файл > Новый». Пункты ниже третьего уровня становятся\n"
    "пунктами третьего уровня. Тексты переводятся в кодовую страницу проекта (--code-page CP\n"
    "называет другую); символ, которого в ней нет, останавливает импорт с указанием его\n"
    "строки, и ничего не записывается. Отчёт считает пункты, уровни и то, что пропущено.\n");
}  // namespace

const char* CImportCommand::Usage() {
    return "import SOURCE OUT.qvrp [--from html|sitemap|outline|csv|json] [--style PROJECT.qvrp]\n"
           "       [--select CSS-SELECTOR] [--code-page CP]";
}

int CImportCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    std::vector<std::string> files;
    std::string from, style, select, codePage;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--code-page") {
            int status = 0;
            // On false the exit status is already in status. On success, continue keeps this word
            // away from the chain below, which would call it an unknown option.
            if (!CToolIo::TakeCodePage(args, i, codePage, "import", Usage(), err, status)) return status;
            continue;
        }
        // Checked once for the three options, so that the ++i in the branches below can't run past
        // the end or take an empty value.
        if ((a == "--from" || a == "--style" || a == "--select") && (i + 1 >= args.size() || args[i + 1].empty()))
            return CToolIo::NeedsValue("import", a, Usage(), err);
        if (a == "--from") from = args[++i];
        else if (a == "--style") style = args[++i];
        else if (a == "--select") select = args[++i];
        else if (a.size() > 1 && a[0] == '-') return CToolIo::UnknownOption("import", a, Usage(), err);
        else files.push_back(a);
    }
    if (files.size() != 2 || files[1].empty())
        return CToolIo::UsageError("import", QV_TR("Core", "ожидаются SOURCE и OUT.qvrp"), Usage(), err);
    std::optional<CStructureImport::Source> source;
    // The assignment inside the condition is intended: SourceNamed gives an empty optional for a
    // name it doesn't know, and that is the usage error. Without --from the && stops early, source
    // stays empty and the kind is detected from the bytes.
    if (!from.empty() && !(source = CStructureImport::SourceNamed(from)))
        return CToolIo::UsageError(
            "import", CTranslation::Fill(QV_TR("Core", "--from принимает html, sitemap, outline, csv или json, а не %1"), {from}),
            Usage(), err);
    if (CToolIo::NamesFolder(files[1]))
        return CToolIo::FolderNotFile("import", files[1], Usage(), err);

    std::string bytes;
    // A source that can't be read ends the command before any document is made.
    if (!CToolIo::ReadText("import", files[0], bytes, err)) return 1;
    CConsoleUserInterface ui(err, "import");
    CToolDocument tool(ui);
    CQVDoc& doc = tool.Doc();
    // Exactly one of the two calls runs: a new document when no --style was given, otherwise the
    // style project is opened. That project is only a starting point, since the save below goes to
    // files[1].
    if (!(style.empty() ? doc.OnNewDocument() : doc.OnOpenDocument(style))) return 1;
    const CStructureImport::Source kind = source ? *source : CStructureImport::Detect(bytes);
    try {
        const CImportTree tree = CStructureImport::ReadSource(bytes, files[0], kind, select);
        // Without --code-page the word "auto" is passed together with the charset of the document
        // just prepared, so this line depends on the open or new call above.
        const std::string cp = CProjectJson::ResolveCodePage(codePage.empty() ? "auto" : codePage, doc.CurrentMenu.Charset);
        // Reading, code page and Apply share one try block, so a CImportError from any of them is
        // reported with the source's path and returns before the save. The summary is printed only
        // after Apply has gone through.
        CStructureImport::Apply(tree, cp, doc.CurrentMenu);
        out << files[0] << " (" << CStructureImport::NameOf(kind) << "): "
            << CStructureImport::Summary(tree);
    } catch (const CImportError& e) {
        err << "qvrn import: " << files[0] << ": " << e.what() << "\n";
        return 1;
    }
    // The saved name goes through WithExtension, and a save that fails becomes status 1.
    return doc.OnSaveDocument(CToolDocument::WithExtension(files[1], ".qvrp")) ? 0 : 1;
}
