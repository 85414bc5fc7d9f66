#pragma once

class CQVDoc;
class IUserInterface;

// File "Импорт структуры...": asks for the source file, reads it (CStructureImport), shows
// what it found (CImportSummaryDialog) and, on OK, gives a new project the tree in the style
// chosen: the current project's, or the new project's own.
class CProjectImport {
public:
    // fresh is a new project (File New's); current the active one, or null. True when fresh
    // now holds the tree, modified. False when cancelled, or refused after a message that
    // names the file and where it stopped; fresh is then to be thrown away.
    static bool Run(IUserInterface& ui, const CQVDoc* current, CQVDoc& fresh);
};
