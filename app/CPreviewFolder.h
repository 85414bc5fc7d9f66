#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class CQVDoc;

// The folder of one preview inside the user's private temporary folder: its page, the
// rulers picture and the decoration pictures tinted in its own document's colours. The
// pictures keep fixed names that the page refers to, so two projects sharing one folder
// would show each other's tints.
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
    // Copies the rulers (while shown) and, when the image sets or their tints changed
    // since the last copy, the decoration pictures. A picture that cannot be copied was
    // reported by the document when it prepared its own copies; the page shows without it.
    void CopyPictures(const CQVDoc& doc);

    // Each empty before Prepare; folders end with '/'.
    const QString& Path() const { return m_path; }
    const QString& Root() const { return m_root; }
    QString PageFile() const {
        return m_path.isEmpty() ? QString() : m_path + QStringLiteral("quorvane.htm");
    }

private:
    QString m_root;
    QString m_path;
    bool m_bRulersCopied = false;
    // TopImage, SubmenuImage, MenuColor and SubmenuColor of the pictures in the folder.
    std::optional<std::array<int64_t, 4>> m_decoration;
};
