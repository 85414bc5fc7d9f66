#pragma once
#include <string>

class CDocumentCore;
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
    explicit CExportCommands(CDocumentCore& doc);
    void Register(CCommandTable& table);

    // ---- commands ----
    // Each returns true when it wrote its files (false: cancelled or refused).
    bool OnExportScript();
    void OnViewHtmlCode();
    bool OnExportHtmlPage();

private:
    CDocumentCore& m_doc;
};
