#include "platform/CAtomicFileSet.h"

#include <algorithm>

bool CAtomicFileSet::Has(const std::string& path) const {
    return std::any_of(m_files.begin(), m_files.end(), [&](const Entry& e) { return e.file->Path() == path; });
}

CAtomicFile& CAtomicFileSet::Add(const std::string& path, bool replace, bool followLinks) {
    m_files.push_back({std::make_unique<CAtomicFile>(path, followLinks), replace});
    return *m_files.back().file;
}

CAtomicFile& CAtomicFileSet::AddCopy(const std::string& path, const std::string& source, bool replace) {
    CAtomicFile& file = Add(path, replace, false);
    try {
        file.WriteCopyOf(source);
    } catch (...) {
        m_files.pop_back();
        throw;
    }
    return file;
}

void CAtomicFileSet::Commit() {
    for (Entry& e : m_files) e.file->Finish();
    // Renames within their folders, after all the data is safe: the step that is left
    // can fail only where the folder itself changes under the export.
    for (Entry& e : m_files) {
        if (e.replace) e.file->Place();
        else e.file->PlaceIfFree();
    }
    m_files.clear();
}
