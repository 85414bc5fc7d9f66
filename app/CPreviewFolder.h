#pragma once
#include <QString>

#include "document/export/CPreviewWriter.h"

class CQVDoc;

// The folder of one preview inside the user's private temporary folder, which its view's
// CPreviewWriter fills: the page, the rulers picture and the decoration pictures tinted in
// its own document's colours. The pictures keep fixed names that the page refers to, so
// two projects sharing one folder would show each other's tints.
class CPreviewFolder {
public:
    CPreviewFolder() = default;
    // Removes the folder with all that is in it.
    ~CPreviewFolder();
    CPreviewFolder(const CPreviewFolder&) = delete;
    CPreviewFolder& operator=(const CPreviewFolder&) = delete;

    // Makes the folder on first use; raises CFileException when the temporary folder
    // cannot be made safe.
    void Prepare(const CQVDoc& doc);
    // Each empty before Prepare; folders end with '/'.
    const QString& Path() const { return m_path; }
    const QString& Root() const { return m_root; }
    QString PageFile() const {
        return m_path.isEmpty() ? QString() : m_path + QString::fromLatin1(CPreviewWriter::kPageName);
    }

private:
    QString m_root;
    QString m_path;
};
