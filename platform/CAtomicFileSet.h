#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/CAtomicFile.h"

// Files that are replaced together, as the files of one export: each is written to a
// temporary file of its own (CAtomicFile), and only once every one of them is complete
// on disk are they put in place. A failure on the way (a full disk, a picture that
// cannot be read) leaves every target as it was and no temporary file behind.
//
//   CAtomicFileSet files;
//   files.Add(folder + "menu.js").Write(script);
//   files.Add(folder + "b3.gif").WriteCopyOf(styles + "b3.gif");
//   files.Commit();
class CAtomicFileSet {
public:
    // A file that replaces path. Raises CFileException as CAtomicFile does.
    CAtomicFile& Add(const std::string& path) { return Add(path, true); }
    // A copy of the file source that replaces path (a link there is replaced, never
    // followed); a source that cannot be read raises CFileException naming it, and the
    // set goes on without the copy.
    CAtomicFile& AddCopy(const std::string& path, const std::string& source) { return AddCopy(path, source, true); }
    // The same, put in place only where no file has its name when the set is committed
    // (the pictures of items, never written over).
    CAtomicFile& AddNewCopy(const std::string& path, const std::string& source) {
        return AddCopy(path, source, false);
    }
    // Whether path is a file of the set already.
    bool Has(const std::string& path) const;

    // Finishes every file, then puts each in place. Raises CFileException; a failure
    // while finishing leaves every target untouched.
    void Commit();

private:
    CAtomicFile& Add(const std::string& path, bool replace, bool followLinks = true);
    CAtomicFile& AddCopy(const std::string& path, const std::string& source, bool replace);

    struct Entry {
        std::unique_ptr<CAtomicFile> file;
        bool replace;
    };
    std::vector<Entry> m_files;
};
