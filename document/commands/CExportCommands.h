#pragma once
#include <string>

class CQVDoc;
class CCommandTable;

// The exports of a document and the preview page: "Экспорт в файл JavaScript..."
// (32781), "Просмотр HTML кода..." (32792), "Экспорт Меню..." (32802).
//
// Every file is built whole in memory and written through CAtomicFile, so a failed
// write leaves the old file as it was. A file that cannot be written raises
// CFileException (its cause, OS error -1, no file name): the command stops there, the
// document's OnCommand reports it, and what was written before stays.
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
    // The menu's script in export mode, and nothing else, at path.
    void WriteScriptFile(const std::string& path);
    // The preview page at path; with the rulers on, rulers.gif is copied from the
    // styles folder into the temporary folder (a failed copy is ignored).
    void WritePreviewPage(const std::string& path);
    // The items' pictures that lie on this computer, copied into folder (ending with
    // '/') under their file names. A file already there is never replaced; a copy that
    // fails is reported (the file error, naming the file) and the others go on.
    void CopyIconImages(const std::string& folder);

private:
    CQVDoc& m_doc;
};
