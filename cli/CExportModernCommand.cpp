/*
 * Writes a project's menu as a web page with its style sheet and script. Run parses the words,
 * settles the page path and has it checked, and only then opens the project. Width and label come
 * from the command line or, failing that, from the opened document's profile, so the options are
 * filled after the open. CModernExport then writes the files and returns the report for out, and a
 * fragment export adds the lines for the page's head.
 */
#include "cli/CExportModernCommand.h"

#include <charconv>
#include <optional>
#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"
#include "document/export/CModernExport.h"
#include "generators/CModernMenu.h"
#include "platform/CCodePage.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"
#include "platform/CTranslation.h"

namespace {
const char* const kHelp = QV_TR_NOOP("Core",
    "Современный экспорт: записывает меню как страницу OUT (.html добавляется, когда у OUT\n"
    "нет расширения) с <nav> из вложенных списков, где каждая ссылка есть в HTML, рядом с ней\n"
    "таблицу стилей OUT.css и скрипт OUT.js (загружаемый с defer), тонированные картинки\n"
    "оформления и локальные картинки значков пунктов, и печатает отчёт. --fragment\n"
    "записывает только <nav> для вставки в страницу и печатает строки для её head.\n"
    "--compact-below PX сворачивает меню за кнопку меню в окнах уже PX пикселей (0: никогда;\n"
    "по умолчанию — настройка дизайнера, 600). --label TEXT называет меню для экранных\n"
    "чтецов и на его кнопке (по умолчанию — настройка дизайнера, иначе \"Меню\" для русского\n"
    "меню и \"Menu\" для остальных); двум меню на одной странице нужны свои имена. --styles\n"
    "DIR берёт картинки из DIR.\n");

// Accepts a whole decimal number from 0 to kMaxCompactBelow. from_chars stops at the first
// character that is no digit, so the comparison with end is what refuses "600px"; leading spaces
// and a plus sign are refused too. A refused text may still have changed value ("600px" leaves 600
// in it), so the caller must give up on false.
bool ParseWidth(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    return r.ec == std::errc() && r.ptr == end && value >= 0 && value <= CModernExport::kMaxCompactBelow;
}
}  // namespace

const char* CExportModernCommand::Usage() {
    return "export-modern PROJECT.qvrp OUT.html [--fragment] [--compact-below PX] [--label TEXT] [--styles DIR]";
}

int CExportModernCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    std::vector<std::string> files;
    std::string styles;
    // An optional keeps "not given" apart from a given text; without it the label is taken from
    // the profile.
    std::optional<std::string> label;
    bool fragment = false;
    // -1 stands for "not given". Zero can't serve for that, because it is a valid width that
    // ParseWidth lets through.
    int compact = -1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // One test covers the three options that take a value, so each ++i below is sure to land
        // on an existing, non-empty word.
        if ((a == "--compact-below" || a == "--styles" || a == "--label") &&
            (i + 1 >= args.size() || args[i + 1].empty()))
            return CToolIo::NeedsValue("export-modern", a, Usage(), err);
        if (a == "--fragment") fragment = true;
        else if (a == "--compact-below") {
            if (!ParseWidth(args[++i], compact))
                return CToolIo::UsageError(
                    "export-modern",
                    CTranslation::Fill(QV_TR("Core", "--compact-below принимает ширину в пикселях от 0 до %1, а не %2"),
                                       {std::to_string(CModernExport::kMaxCompactBelow), args[i]}),
                    Usage(), err);
        } else if (a == "--styles") styles = args[++i];
        else if (a == "--label") label = args[++i];
        else if (a.size() > 1 && a[0] == '-')
            return CToolIo::UnknownOption("export-modern", a, Usage(), err);
        else files.push_back(a);
    }
    if (files.size() != 2 || files[1].empty())
        return CToolIo::UsageError("export-modern", QV_TR("Core", "ожидаются PROJECT.qvrp и OUT.html"), Usage(), err);
    if (CToolIo::NamesFolder(files[1]))
        return CToolIo::FolderNotFile("export-modern", files[1], Usage(), err);
    // The path is settled and checked before the project is opened, so a refused name costs no
    // reading and counts as a usage error. The same pagePath is used for writing and for the head
    // lines, which keeps the names in step.
    const std::string pagePath = CModernExport::PagePath(files[1]);
    const std::string refusal = CModernExport::RefusalFor(pagePath);
    if (!refusal.empty()) return CToolIo::UsageError("export-modern", refusal, Usage(), err);

    CConsoleUserInterface ui(err, "export-modern");
    CToolDocument tool(ui, styles);
    CQVDoc& doc = tool.Doc();
    if (!doc.OnOpenDocument(files[0])) return 1;
    CModernOptions options;
    // A given 0 passes the test and overrides the profile; only the untouched -1 falls through to
    // the designer's setting.
    options.compactBelow = compact >= 0 ? compact : CModernExport::CompactBelow(doc.Profile());
    if (label) {
        try {
            // The label arrives as UTF-8 and is converted to the code page of the menu's charset,
            // which is known only once the project is open. A label that can't be converted is a
            // fault of the call, hence status 2 and not 1.
            options.label = CCodePage::FromUtf8(*label, CCodePage::ForCharset(doc.CurrentMenu.Charset));
        } catch (const CCodePage::Error& e) {
            err << "qvrn export-modern: --label: " << e.what() << "\n";
            return 2;
        }
    } else {
        options.label = CModernExport::LabelFor(doc.Profile(), doc.CurrentMenu.Charset);
    }
    try {
        const CModernExport modern(doc.CurrentMenu, doc.Environment().stylesDir, doc.UI());
        out << modern.Write(pagePath, fragment, options);
    } catch (const CFileException& e) {
        out.flush();
        CToolIo::PrintFileError("export-modern", e, err);
        return 1;
    }
    // The printed lines name the files without their folder: for "site/menu.html" they refer to
    // "menu.css" and "menu.js", so they fit a page that lies beside those files.
    if (fragment) {
        const CPathParts parts = CPathParts::Split(pagePath);
        out << QV_TR("Core", "Вставьте эти строки в head страницы, которая показывает меню:") << "\r\n"
            << CModernMenu::HeadLines(parts.FileName + ".css", parts.FileName + ".js");
    }
    // An icon picture that could not be copied was said as a warning; the menu is there.
    return CToolIo::FinishOutput(out, err);
}
