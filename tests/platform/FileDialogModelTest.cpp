/*
 * Checks which paths CFileDialogModel accepts and in what form it returns them. SetControls takes
 * the "path" value and returns a message if it refuses, or nothing if it accepts; GetPathName then
 * gives the accepted path in full. The first constructor argument chooses between opening and
 * saving, which decides whether the file must exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/CFileDialogModel.h"

namespace fs = std::filesystem;

TEST(FileDialogModelTest, OpensWithTheInitialNameAndReturnsAFullPath) {
    CFileDialogModel dlg(false, "js", "menu", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Java Script JS (*.js)|*.js||",
                         "Export Script As");
    EXPECT_EQ(dlg.TemplateId(), 0);
    EXPECT_EQ(dlg.Caption(), "Export Script As");
    EXPECT_EQ(std::get<std::string>(dlg.GetControls().at("path")), "menu");
    EXPECT_TRUE(dlg.SetControls({{"path", std::string("")}}).has_value());
    // Values without a "path" are refused just like an empty one, and the path stays empty.
    EXPECT_TRUE(dlg.SetControls({}).has_value());
    EXPECT_EQ(dlg.GetPathName(), "");
    // The ".." is resolved from the text of the path, so /a/b need not exist.
    EXPECT_EQ(dlg.SetControls({{"path", std::string("/a/b/../c.js")}}), std::nullopt);
    EXPECT_EQ(dlg.GetPathName(), "/a/c.js");
    // A relative name is completed with the current folder of the process.
    EXPECT_EQ(dlg.SetControls({{"path", std::string("rel.js")}}), std::nullopt);
    EXPECT_EQ(dlg.GetPathName(), (fs::current_path() / "rel.js").string());
}

TEST(FileDialogModelTest, OpenDialogWantsAnExistingFile) {
    CFileDialogModel dlg(true, "qvrp", "", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "Quorvane Projects (*.qvrp)|*.qvrp||",
                         "Открыть");
    EXPECT_TRUE(dlg.IsOpenDialog());
    EXPECT_TRUE(dlg.SetControls({{"path", std::string("/nonexistent/x.qvrp")}}).has_value());
    std::string tmpl = (fs::temp_directory_path() / "qvfiledlgXXXXXX").string();
    // mkdtemp puts the real name into the buffer of the string, which is why tmpl is not const.
    const fs::path dir = mkdtemp(tmpl.data());
    const fs::path file = dir / "x.qvrp";
    std::ofstream(file) << "x";
    EXPECT_TRUE(dlg.SetControls({{"path", dir.string()}}).has_value());  // a folder is no file
    EXPECT_EQ(dlg.SetControls({{"path", file.string()}}), std::nullopt);
    EXPECT_EQ(dlg.GetPathName(), file.string());
    fs::remove_all(dir);
}

TEST(FileDialogModelTest, SaveDialogRefusesAPathEndingInASeparator) {
    // Such a path names no file: the caller would add ".js" and write a hidden file.
    std::string tmpl = (fs::temp_directory_path() / "qvfiledlgXXXXXX").string();
    const fs::path dir = mkdtemp(tmpl.data());
    CFileDialogModel dlg(false, "js", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Java Script JS (*.js)|*.js||",
                         "Export Script As");
    // The backslash counts as a separator too, though the file system here would allow it in a
    // name.
    for (const std::string& path : {dir.string() + "/", std::string("/nowhere/sub/"), std::string("sub\\")}) {
        EXPECT_TRUE(dlg.SetControls({{"path", path}}).has_value()) << path;
        EXPECT_EQ(dlg.GetPathName(), "") << path;
    }
    // The name comes back as it was given: the default extension "js" is not added by the model.
    EXPECT_EQ(dlg.SetControls({{"path", (dir / "menu").string()}}), std::nullopt);
    EXPECT_EQ(dlg.GetPathName(), (dir / "menu").string());
    fs::remove_all(dir);
}
