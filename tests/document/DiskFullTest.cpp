// A disk that fills up during a save or an export, at any byte: the command reports the
// full disk naming the file it was writing, and every file it would have replaced stays
// as it was, with no temporary file and no new picture beside them. With room enough
// the same command replaces them all.
#include <functional>
#include <map>

#include "DocTestFixture.h"
#include "document/export/CModernExport.h"
#include "platform/CFileException.h"
#include "res/resource.h"
#include "support/CFullDisk.h"

namespace fs = std::filesystem;

namespace {
class DiskFullTest : public DocTest {
protected:
    // A decorated menu whose first item shows a picture of the user's.
    void DecoratedMenuWithAnIcon() {
        AddStylePictures(3);
        AddStylePictures(5);
        doc->CurrentMenu.TopImage = 3;
        doc->CurrentMenu.SubmenuImage = 5;
        fs::create_directories(dir / "pics");
        WriteFile(dir / "pics" / "icon.gif", TinyGif());
        doc->CurrentMenu.FirstItem->IconImage = (dir / "pics" / "icon.gif").string();
    }

    std::map<std::string, std::string> Folder() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(dir / "out"))
            files[e.path().filename().string()] = e.is_regular_file() ? Read(e.path()) : "(not a file)";
        return files;
    }
    void Restore(const std::map<std::string, std::string>& files) {
        fs::remove_all(dir / "out");
        fs::create_directories(dir / "out");
        for (const auto& [name, bytes] : files) WriteFile(dir / "out" / name, bytes);
    }
};

struct Command {
    const char* name;
    bool copiesIcon;
    std::function<void(DiskFullTest&, CQVDoc&, CRecordingUI&)> run;
};
}  // namespace

TEST_F(DiskFullTest, EverySaveAndExportReplacesAllItsFilesOrNone) {
    DecoratedMenuWithAnIcon();
    const std::string out = (dir / "out").string() + "/";
    const Command commands[] = {
        {"save", false,
         [out](DiskFullTest&, CQVDoc& d, CRecordingUI&) {
             // The test puts the folder back behind the document's back: as a document
             // without a file of its own, it saves without asking about that change.
             d.SetPathName({});
             d.OnSaveDocument(out + "p.qvrp");
         }},
        {"JavaScript export", false,
         [out](DiskFullTest&, CQVDoc& d, CRecordingUI& u) {
             u.AnswerPath(out + "m.js");
             d.OnCommand(ID_FILE_EXPORT_JS);
         }},
        {"HTML export", true,
         [out](DiskFullTest&, CQVDoc& d, CRecordingUI& u) {
             u.AnswerPath(out + "p.html").AnswerOk();
             d.OnCommand(ID_FILE_EXPORT_MENU);
         }},
        {"modern export", true,
         [out](DiskFullTest&, CQVDoc& d, CRecordingUI&) {
             try {
                 CModernExport(d.CurrentMenu, d.Environment().stylesDir, d.UI())
                     .Write(out + "n.html", false, CModernOptions());
             } catch (const CFileException& e) {
                 d.ReportFileError(e);
             }
         }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        Restore({});
        doc->CurrentMenu.MenuColor = 0x808080;
        doc->CurrentMenu.FirstItem->Text = "Old";
        c.run(*this, *doc, ui);
        // The icon is copied only where none is, so the next export has to copy it anew.
        fs::remove(dir / "out" / "icon.gif");
        const auto before = Folder();
        ASSERT_FALSE(before.empty());

        doc->CurrentMenu.MenuColor = 0x2040C0;
        doc->CurrentMenu.FirstItem->Text = "New";
        c.run(*this, *doc, ui);
        const auto after = Folder();
        EXPECT_EQ(after.count("icon.gif"), c.copiesIcon ? 1u : 0u);
        Restore(before);
        // What the command writes into the folder (a save also keeps the style defaults in
        // the profile, after the project).
        size_t total = 0;
        for (const auto& [name, bytes] : after) total += bytes.size();

        for (size_t room : {size_t{0}, size_t{1}, total / 5, total / 3, total / 2, total * 3 / 4, total - 40}) {
            SCOPED_TRACE("room for " + std::to_string(room) + " of " + std::to_string(total) + " bytes");
            ui.Clear();
            {
                CFullDisk disk(room);
                c.run(*this, *doc, ui);
            }
            EXPECT_EQ(Folder(), before);
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.Messages()[0].text.rfind("Диск переполнен при обращении к " + out, 0), 0u)
                << ui.Messages()[0].text;
        }

        // With room enough every file is the new one, the icon among them.
        ui.Clear();
        c.run(*this, *doc, ui);
        EXPECT_EQ(Folder(), after);
        EXPECT_NE(Folder(), before);
    }
}
