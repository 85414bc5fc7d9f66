#pragma once
#include <string>

class CAtomicFileSet;
class CQVDoc;
class CCommandTable;

// The exports of a document and the preview page: "Экспорт в файл JavaScript..."
// (32781), "Просмотр HTML кода..." (32792), "Экспорт Меню..." (32802).
//
// Every file is built whole in memory, and the files of one export are written as one
// CAtomicFileSet: they replace their targets together once all are complete, so a
// failed write (a full disk) leaves every old file as it was. A file that cannot be
// written raises CFileException naming it and its cause: the command stops there and
// the document's OnCommand reports it.
class CExportCommands {
public:
    explicit CExportCommands(CQVDoc& doc);
    void Register(CCommandTable& table);

    // ---- commands ----
    // Each returns true when it wrote its files (false: cancelled or refused).
    bool OnExportScript();
    void OnViewHtmlCode();
    bool OnExportHtmlPage();

    // ---- services ----
    // Warns of the items the menu's type leaves out of the export.
    void SayHiddenItems();
    // The items' pictures that lie on this computer, copied as files of an export into
    // folder (ending with '/') under their file names. A file already there, or one of
    // the export, is never replaced. A picture that cannot be read is reported (the file
    // error, naming it) and the others go on; a copy that cannot be written raises
    // CFileException, failing the export.
    void StageIconImages(const std::string& folder, CAtomicFileSet& files);

private:
    CQVDoc& m_doc;
};
