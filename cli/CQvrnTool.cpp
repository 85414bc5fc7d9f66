/*
 * Starts the tool and hands each call to its command. Main sets up the code page and language from
 * the user's profile and calls Run, which takes out --strict and, if it was there, puts a counting
 * buffer in front of the error stream. RunCommand answers the general help and version itself and
 * otherwise looks for the first word in kCommands. The status travels back the same way, and Run
 * and Main may each turn a 0 into a failure.
 */
#include "cli/CQvrnTool.h"

#include "platform/CCodePage.h"
#include "platform/CLanguage.h"
#include "platform/CProfile.h"
#include "platform/CTranslation.h"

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
    const char* syntax;   // the overall help's left column, as written in every language
    const char* summary;  // its right column (QV_TR_NOOP), lines broken by "\n"
    const char* (*usage)();  // the command's one-line synopsis, as its usage errors print it
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

// The one list behind both the dispatch and the overall help: RunCommand compares the names
// exactly, and PrintHelp prints the rows in this order. A new command needs a row here to be found
// at all.
const Command kCommands[] = {
    {"new", "new OUT.qvrp", QV_TR_NOOP("Core", "новый проект, как его делает «Файл > Новый»"),
     CNewCommand::Usage, CNewCommand::Run},
    {"dump", "dump PROJECT.qvrp [-o OUT] [--code-page CP]", QV_TR_NOOP("Core", "проект в виде JSON"),
     CDumpCommand::Usage, CDumpCommand::Run},
    {"build", "build IN.json OUT.qvrp [--code-page CP]",
     QV_TR_NOOP("Core", "файл проекта из JSON в формате dump"), CBuildCommand::Usage, CBuildCommand::Run},
    {"resave", "resave PROJECT.qvrp OUT.qvrp",
     QV_TR_NOOP("Core", "читает любую версию, записывает новейшую"), CResaveCommand::Usage, CResaveCommand::Run},
    {"script", "script PROJECT.qvrp [--preview] [-o OUT]",
     QV_TR_NOOP("Core", "скрипт меню (режим экспорта или режим предпросмотра)"), CScriptCommand::Usage,
     CScriptCommand::Run},
    {"page", "page PROJECT.qvrp [--rulers] [-o OUT]", QV_TR_NOOP("Core", "страница предпросмотра"),
     CPageCommand::Usage, CPageCommand::Run},
    {"export-js", "export-js PROJECT.qvrp OUT [--absolute] [--safe] [--styles DIR]",
     QV_TR_NOOP("Core", "экспорт JavaScript и код для вставки"), CExportJsCommand::Usage, CExportJsCommand::Run},
    {"export-html",
     "export-html PROJECT.qvrp OUT [--url-prefix P] [--image-prefix P]\n"
     "            [--for-web 0|1] [--styles DIR] [--open]",
     QV_TR_NOOP("Core", "экспорт HTML страницы"), CExportHtmlCommand::Usage, CExportHtmlCommand::Run},
    {"export-modern",
     "export-modern PROJECT.qvrp OUT.html [--fragment]\n"
     "            [--compact-below PX] [--styles DIR]",
     QV_TR_NOOP("Core", "меню как HTML, CSS и небольшой скрипт"), CExportModernCommand::Usage,
     CExportModernCommand::Run},
    {"import",
     "import SOURCE OUT.qvrp [--from html|sitemap|outline|csv|json]\n"
     "            [--style PROJECT.qvrp] [--select CSS-SELECTOR] [--code-page CP]",
     QV_TR_NOOP("Core", "новый проект из навигации страницы, карты сайта,\nструктуры текстом, CSV или JSON"),
     CImportCommand::Usage, CImportCommand::Run},
    {"run", "run PROJECT.qvrp SCRIPT.json [-o OUT.qvrp] [--code-page CP]",
     QV_TR_NOOP("Core", "выполняет команды дизайнера над проектом"), CRunCommand::Usage, CRunCommand::Run},
};

// The column the summaries start at (the syntax before it is ASCII: bytes are characters).
constexpr size_t kSummaryColumn = 31;

// A command's entry of the overall help: its syntax, then its summary in the current
// language from the summary column, beside the syntax's last line where that leaves room.
std::string Entry(const Command& c) {
    std::string entry = "  " + std::string(c.syntax);
    const size_t newline = entry.rfind('\n');
    // Only the part after the last line break counts for the column. newline + 1 is the length up
    // to and including that break; without a break the whole entry is measured.
    const size_t lastLine = entry.size() - (newline == std::string::npos ? 0 : newline + 1);
    const std::string indent(kSummaryColumn, ' ');
    // "  new OUT.qvrp" is 14 characters long and gets 17 spaces. "  resave PROJECT.qvrp OUT.qvrp"
    // is 30 and gets one, the narrowest gap. From 31 on the summary would touch the syntax, so it
    // moves to a line of its own.
    if (lastLine < kSummaryColumn) entry += std::string(kSummaryColumn - lastLine, ' ');
    else entry += "\n" + indent;
    // Each line break inside the summary is followed by the indent, so a second line, as in the
    // row of import, starts in the same column as the first.
    for (const char* s = CTranslation::Text(c.summary); *s; ++s) {
        entry += *s;
        if (*s == '\n') entry += indent;
    }
    return entry;
}

// Counts what passes to the error stream, so that --strict can tell a warning from none.
class CCountingBuffer : public std::streambuf {
public:
    // The buffer sets up no storage of its own, so each character passes through overflow or
    // xsputn at once and the count is never behind. The target isn't owned and must outlive this
    // object.
    explicit CCountingBuffer(std::streambuf* target) : m_target(target) {}
    size_t Count() const { return m_count; }

protected:
    int overflow(int c) override {
        // An end-of-file argument carries no character to write, so nothing is counted; not_eof
        // turns it into a value that means success.
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        ++m_count;
        return m_target->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        // Counted before the write, so a warning is noticed even when the target takes fewer
        // characters than it was given.
        m_count += static_cast<size_t>(n);
        return m_target->sputn(s, n);
    }
    // Passes a flush on to the target, which the flush at the end of a strict run relies on.
    int sync() override { return m_target->pubsync(); }

private:
    std::streambuf* m_target;
    size_t m_count = 0;
};

void PrintHelp(std::ostream& out) {
    out << QV_TR("Core",
                 "использование: qvrn COMMAND [ARGS]\n"
                 "               qvrn COMMAND --help\n"
                 "               qvrn --help | --version\n"
                 "               qvrn --strict COMMAND [ARGS]   (--strict может стоять и после команды)\n"
                 "\n"
                 "Собирает, проверяет, преобразует и экспортирует проекты меню Quorvane (.qvrp)\n"
                 "точно так же, как дизайнер. Вывод идёт в stdout, если не задан -o; сообщения идут в\n"
                 "stderr, а файл, который не удалось прочитать или записать, — в виде\n"
                 "\"qvrn COMMAND: PATH: сообщение\".\n"
                 "\n"
                 "Команды:\n");
    // The entries are built from the table on each call, in the language that Main has chosen by
    // then.
    for (const Command& c : kCommands) out << Entry(c) << "\n";
    out << QV_TR("Core",
                 "\n"
                 "Код завершения: 0 — готово, 1 — проект не удалось прочитать или файл не удалось\n"
                 "записать, 2 — ошибка вызова. Предупреждение в stderr (картинка значка, которую не\n"
                 "удалось скопировать, текст, оставленный в UTF-8, неприменённый параметр) оставляет\n"
                 "код 0; с --strict, для сборочных конвейеров, любое предупреждение делает его 1.\n");
}
}  // namespace

int CQvrnTool::Main(int argc, char** argv) {
    // argv[0] is the program's own name and is left out, so args[0] is the command.
    std::vector<std::string> args(argv + 1, argv + argc);
    // A project of Charset 0 is in the program's default code page, the designer's setting.
    CProfile profile(CProfile::DefaultPath());
    // Set before the profile is put to use, so that a run of the tool doesn't change the
    // designer's settings.
    profile.SetReadOnly(true);
    // Must come before Run, because the commands read projects and convert texts by this default.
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
    // The word is removed wherever it stands, before or after the command, so the commands' own
    // parsers never meet it and can't report it as unknown.
    for (const std::string& a : given) {
        if (a == "--strict") strict = true;
        else args.push_back(a);
    }
    // Without --strict the commands write straight to err and nothing is counted.
    if (!strict) return RunCommand(args, out, err);
    CCountingBuffer counted(err.rdbuf());
    // Only the error stream is replaced. It writes on through err's buffer, so messages still
    // appear where they would without --strict.
    std::ostream warnings(&counted);
    const int status = RunCommand(args, out, warnings);
    warnings.flush();
    // Any output on the error stream turns a success into 1: status 0 with a 40-byte warning gives
    // 1, status 0 with nothing printed stays 0. A status of 1 or 2 passes through unchanged, so a
    // usage error is still told apart.
    return status == 0 && counted.Count() > 0 ? 1 : status;
}

int CQvrnTool::RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        // A call without a command is a usage error, so the help goes to err with status 2; asked
        // for by name, the same text goes to out with status 0.
        PrintHelp(err);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(out);
        return 0;
    }
    if (args[0] == "--version") {
        out << CTranslation::Fill(QV_TR("Core", "qvrn %1 (%2), записывает файлы проектов %3"),
                                  {QV_VERSION, CVendor::Caption, FileVersionString(kNewestFileVersion)})
            << "\n";
        return 0;
    }
    for (const Command& c : kCommands) {
        if (args[0] != c.name) continue;
        // The command's name is dropped, since each run function expects only the words after it.
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // Commands explain themselves; one without a usage line yet still answers --help.
        const char* usage = c.usage();
        // Tests both a null pointer and an empty text. A command that has a usage line skips this
        // block and handles --help in its own run function.
        if (!(usage && *usage)) {
            for (const std::string& a : rest) {
                if (a == "--help") {
                    out << CToolIo::UsageLine(c.syntax) << "\n";
                    return 0;
                }
            }
        }
        // The two handlers below cover memory running out in any command, so that it ends with a
        // message and status 1. Other exceptions aren't caught here; the commands handle their
        // file and import errors themselves.
        try {
            return c.run(rest, out, err);
        } catch (const std::bad_alloc&) {
            // Files are written through temporary files, so none is left half written.
            err << "qvrn " << c.name << ": " << QV_TR("Core", "памяти не хватило") << "\n";
            // length_error is thrown when a string or vector is asked to grow beyond its largest
            // possible size, so it is reported in the same words as a failed allocation.
            return 1;
        } catch (const std::length_error&) {
            err << "qvrn " << c.name << ": " << QV_TR("Core", "памяти не хватило") << "\n";
            return 1;
        }
    }
    // Reached only when no row matched, because a matching row returns from inside the loop.
    err << "qvrn: "
        << CTranslation::Fill(QV_TR("Core", "неизвестная команда «%1»\nСписок команд даёт «qvrn --help»."), {args[0]})
        << "\n";
    return 2;
}
