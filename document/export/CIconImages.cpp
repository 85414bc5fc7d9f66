#include "document/export/CIconImages.h"

#include <sys/stat.h>

#include <set>

#include "model/CMenuDef.h"
#include "model/CVendor.h"
#include "platform/CAtomicFileSet.h"
#include "platform/CFileException.h"
#include "platform/CPathParts.h"
#include "platform/IUserInterface.h"

CIconImages::CIconImages(IUserInterface& ui) : m_ui(ui) {}

void CIconImages::Stage(const CMenuDef& menu, const std::string& folder, CAtomicFileSet& files) const {
    std::set<std::string> tried;
    auto copyOne = [&](const CMenuItem* item) {
        const std::string& image = item->IconImage;
        if (image.size() < 2 || !CPathParts::IsLocalPicture(image)) return;
        const std::string name = CPathParts::FileNameWithExtension(image);
        if (name.empty() || name == "." || name == "..") return;
        const std::string source = CPathParts::LocalFilePath(image);
        if (!tried.insert(source).second) return;
        // A file already there, or one of the export itself, keeps its name.
        const std::string target = folder + name;
        struct stat st {};
        if (files.Has(target) || ::lstat(target.c_str(), &st) == 0) return;
        try {
            files.AddNewCopy(target, source);
        } catch (const CFileException& e) {
            // Writing into the export's folder failed: the whole export fails with it.
            if (e.m_strPath != source) throw;
            // A picture of the user's that cannot be read is said, naming it; the page
            // will miss it, and the export goes on.
            m_ui.ShowFileError(e, CVendor::AppTitle);
        }
    };
    for (const CMenuItem* top = menu.FirstItem; top; top = top->Next) {
        copyOne(top);
        for (const CMenuItem* sub = top->FirstChild; sub; sub = sub->Next) {
            copyOne(sub);
            for (const CMenuItem* subsub = sub->FirstChild; subsub; subsub = subsub->Next) copyOne(subsub);
        }
    }
}
