/*
 * Gives the commands common ways to read input, write output and report trouble. File exceptions
 * are caught here and become a line on the error stream plus a null, false or status 1, while
 * usage errors give status 2. A command can therefore pass the result on as its exit status
 * without handling those exceptions itself. Output to a stream counts as written only after
 * FinishOutput has flushed it.
 */
#include "cli/CToolIo.h"

#include <iostream>
#include <iterator>

#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "model/CRejectedFileException.h"
#include "platform/CArchiveException.h"
#include "platform/CAtomicFile.h"
#include "platform/CCodePage.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"
#include "platform/CTranslation.h"

// status is written only on failure; after a true return it keeps the caller's value.
bool CToolIo::TakeCodePage(const std::vector<std::string>& args, size_t& i, std::string& codePage,
                           const char* command, const char* usage, std::ostream& err, int& status) {
    if (i + 1 >= args.size()) {
        status = UsageError(command, QV_TR("Core", "после --code-page нужна кодовая страница"), usage, err);
        return false;
    }
    // Leaves i on the value, not past it, so that the caller's own loop step moves on to the next
    // argument.
    codePage = args[++i];
    if (codePage != "auto" && !CCodePage::Exists(codePage)) {
        status = UsageError(command, CTranslation::Fill(QV_TR("Core", "неизвестная кодовая страница %1"), {codePage}), usage,
                            err);
        return false;
    }
    return true;
}

void CToolIo::WarnHiddenLevels(const CMenuDef& menu, const char* command, std::ostream& err) {
    const std::string note = menu.HiddenItemsNote();
    if (!note.empty()) err << "qvrn " << command << ": " << note << "\n";
}

std::unique_ptr<CMenuDef> CToolIo::ReadProject(const char* command, const std::string& path, IUserInterface& ui,
                                               std::ostream& err, CFileVersion* version) {
    try {
        std::unique_ptr<CMenuDef> menu = CProjectFile::Read(path, version);
        // The note goes with a successful read: it is printed and the menu is still returned.
        if (menu && !menu->ReadNote().empty()) err << "qvrn: " << path << ": " << menu->ReadNote() << "\n";
        return menu;
    } catch (const CRejectedFileException& e) {
        e.ShowText(ui);
        err << e.GetErrorMessage() << "\n";
    } catch (const CArchiveException& e) {
        err << e.GetErrorMessage() << "\n";
    } catch (const CFileException& e) {
        PrintFileError(command, e, err);
    } catch (const std::bad_alloc&) {
        // A project too large for memory is reported like any other failed read and does not end
        // the program.
        err << "qvrn: " << CTranslation::Fill(QV_TR("Core", "не хватает памяти, чтобы прочитать %1"), {path}) << "\n";
    }
    return nullptr;
}

int CToolIo::WriteOutput(const char* command, const std::string& path, std::string_view bytes, std::ostream& out,
                         std::ostream& err) {
    // The status comes from the flush, since write may only have filled the buffer.
    if (path.empty() || path == "-") {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return FinishOutput(out, err);
    }
    try {
        CAtomicFile::WriteFile(path, bytes);
        return 0;
    } catch (const CFileException& e) {
        PrintFileError(command, e, err);
        return 1;
    }
}

int CToolIo::WriteProject(const char* command, const std::string& path, const CMenuDef& menu, std::ostream& err) {
    try {
        CProjectFile::Write(path, menu);
        return 0;
    } catch (const CFileException& e) {
        PrintFileError(command, e, err);
        return 1;
    }
}

int CToolIo::FinishOutput(std::ostream& out, std::ostream& err) {
    // The flush must come before the test: buffered bytes can fail as late as this, for example on
    // a full disk.
    out.flush();
    if (out) return 0;
    err << "qvrn: " << QV_TR("Core", "не удаётся писать в стандартный вывод") << "\n";
    return 1;
}

bool CToolIo::ReadText(const char* command, const std::string& path, std::string& text, std::ostream& err) {
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
        if (std::cin.bad()) {
            err << "qvrn: " << QV_TR("Core", "не удаётся прочитать стандартный ввод") << "\n";
            return false;
        }
        return true;
    }
    try {
        // The bytes are taken as they are, with no decoding or line-end conversion.
        const std::vector<uint8_t> bytes = CProjectFile::ReadAll(path);
        text.assign(bytes.begin(), bytes.end());
        return true;
    } catch (const CFileException& e) {
        PrintFileError(command, e, err);
        return false;
    }
}

void CToolIo::PrintFileError(const std::string& command, const CFileException& e, std::ostream& err) {
    // An empty command also drops the space, giving "qvrn: " and not "qvrn : ".
    err << "qvrn" << (command.empty() ? "" : " ") << command << ": ";
    if (!e.m_strPath.empty()) err << e.m_strPath << ": ";
    err << e.GetErrorMessage() << "\n";
}

// Returns 2 so that callers can tell a wrong command line from the 1 of a failed file.
int CToolIo::UsageError(const char* command, const std::string& problem, const char* usage, std::ostream& err) {
    err << "qvrn " << command << ": " << problem << "\n" << UsageLine(usage) << "\n";
    return 2;
}

int CToolIo::UnknownOption(const char* command, const std::string& option, const char* usage, std::ostream& err) {
    return UsageError(command, CTranslation::Fill(QV_TR("Core", "неизвестный параметр %1"), {option}), usage, err);
}

int CToolIo::NeedsValue(const char* command, const std::string& option, const char* usage, std::ostream& err) {
    return UsageError(command, CTranslation::Fill(QV_TR("Core", "после %1 нужно значение"), {option}), usage, err);
}

int CToolIo::FolderNotFile(const char* command, const std::string& path, const char* usage, std::ostream& err) {
    return UsageError(command, CTranslation::Fill(QV_TR("Core", "OUT называет папку, а не файл: %1"), {path}), usage,
                      err);
}

// Aligns the further lines of a usage under the word "qvrn" of the translated lead-in, then puts
// the result in place of %1.
std::string CToolIo::UsageLine(const char* usage) {
    const char* line = QV_TR("Core", "использование: qvrn %1");
    // A usage of two lines goes on under "qvrn", however long the lead-in of the language.
    size_t indent = 0;
    // Counts characters, not bytes, up to "qvrn %1": UTF-8 continuation bytes (10xxxxxx) are
    // skipped. The Russian lead-in gives 13 letters, a colon and a space, so 15, although it takes
    // 28 bytes. rfind with position 0 is a starts-with test.
    for (const char* c = line; *c && std::string_view(c).rfind("qvrn %1", 0) != 0; ++c)
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++indent;
    std::string text;
    for (const char* c = usage; *c; ++c) {
        text += *c;
        // After a line break the usage's own leading spaces are skipped and replaced by the
        // computed indent. Looking at c[1] stays inside the string because the terminator ends the
        // skip.
        if (*c != '\n') continue;
        while (c[1] == ' ') ++c;
        text.append(indent, ' ');
    }
    return CTranslation::Fill(line, {text});
}

int CToolIo::PrintHelp(const char* usage, const char* help, std::ostream& out) {
    out << UsageLine(usage) << "\n" << CTranslation::Text(help);
    return 0;
}

// Judges by the spelling alone, without asking the file system: "out" passes as a file name even
// where a folder is called that.
bool CToolIo::NamesFolder(const std::string& path) {
    const std::string name = CPathParts::FileNameWithExtension(path);
    return name.empty() || name == "." || name == "..";
}

// Matches at any position, so help wins over the other arguments, even faulty ones, when a command
// asks this first.
bool CToolIo::WantsHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return true;
    return false;
}
