/*
 * Creates a project file by driving the document through the same two steps as a user would: new,
 * then save. Run accepts a single file name and no options besides help, and checks that name
 * before it makes a document. The interface is created first because the document reports through
 * it.
 */
#include "cli/CNewCommand.h"

#include <ostream>

#include "cli/CConsoleUserInterface.h"
#include "cli/CToolDocument.h"
#include "cli/CToolIo.h"
#include "platform/CTranslation.h"

namespace {
const char* const kHelp = QV_TR_NOOP("Core",
    "Записывает новый проект таким, каким его делает «Файл > Новый» дизайнера (версия 4.14):\n"
    "стиль по умолчанию из профиля пользователя, стандартное меню и пункты по умолчанию.\n"
    "OUT без расширения получает .qvrp. Профиль только читается и никогда не записывается.\n");
}  // namespace

const char* CNewCommand::Usage() { return "new OUT.qvrp"; }

int CNewCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CToolIo::WantsHelp(args)) return CToolIo::PrintHelp(Usage(), kHelp, out);
    std::vector<std::string> files;
    for (const std::string& a : args) {
        // A lone "-" is too short for this test and counts as a file name.
        if (a.size() > 1 && a[0] == '-') return CToolIo::UnknownOption("new", a, Usage(), err);
        files.push_back(a);
    }
    if (files.size() != 1 || files[0].empty()) return CToolIo::UsageError("new", QV_TR("Core", "ожидается OUT.qvrp"), Usage(), err);
    if (CToolIo::NamesFolder(files[0]))
        return CToolIo::FolderNotFile("new", files[0], Usage(), err);

    CConsoleUserInterface ui(err, "new");
    CToolDocument tool(ui);
    CQVDoc& doc = tool.Doc();
    // The save needs the content that OnNewDocument sets up, so a failure here must end the
    // command before a file is written.
    if (!doc.OnNewDocument()) return 1;
    return doc.OnSaveDocument(CToolDocument::WithExtension(files[0], ".qvrp")) ? 0 : 1;
}
