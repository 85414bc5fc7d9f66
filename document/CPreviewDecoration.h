#pragma once

class CQVDoc;

// Brings the decoration pictures in the preview's temporary folder up to date with the
// document's menu: its image sets and the colours they are tinted with.
class CPreviewDecoration {
public:
    // Does nothing while decoration is not in use; a missing picture raises
    // CFileException, which the caller lets through to whoever reports it.
    static void Prepare(CQVDoc& doc);
};
