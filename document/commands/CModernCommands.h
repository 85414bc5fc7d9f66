#pragma once
#include <string>

class CDocumentCore;
class CCommandTable;

// The modern export of a document: "Экспорт современного меню..." writes the menu as
// HTML, CSS and a small script (CModernExport), and the check "Современный просмотр"
// shows that output in the preview instead of the classic script. Both settings of the
// export, the compact width and the preview check, live in the profile, not in the
// project file.
class CModernCommands {
public:
    static void Register(CDocumentCore& doc, CCommandTable& table);

    // Asks for the page path and the compact width (kept in the profile), writes the
    // files, shows the report and opens the page; true when it wrote them (false:
    // cancelled or refused). Raises CFileException.
    static bool OnExportModern(CDocumentCore& doc);
    static void OnModernPreview(CDocumentCore& doc);
};
