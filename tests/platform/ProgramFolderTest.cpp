/*
 * Checks where the program looks for its data folders, using invented folder trees and then the
 * running test program. A folder beside the program comes first, then share/quorvane next to its
 * bin folder, and last the program's own folder. The first test adds folders to one tree step by
 * step, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/CProgramFolder.h"

namespace fs = std::filesystem;

TEST(ProgramFolderTest, BuildTreeAndInstalledLayouts) {
    std::string tmpl = (fs::temp_directory_path() / "qvprogXXXXXX").string();
    const fs::path dir = mkdtemp(tmpl.data());
    // Build tree: styles beside the program.
    fs::create_directories(dir / "build" / "styles");
    // No file qvrn is ever made: the lookup needs only its path and the folders around it.
    EXPECT_EQ(CProgramFolder::DataDirFor((dir / "build" / "qvrn").string()), (dir / "build").string() + "/");
    // Installed: <prefix>/bin/qvrn with <prefix>/share/quorvane.
    fs::create_directories(dir / "usr" / "bin");
    fs::create_directories(dir / "usr" / "share" / "quorvane" / "styles");
    EXPECT_EQ(CProgramFolder::DataDirFor((dir / "usr" / "bin" / "qvrn").string()),
              (dir / "usr" / "share" / "quorvane").string() + "/");
    const std::string installedExe = (dir / "usr" / "bin" / "qvrn").string();
    EXPECT_EQ(CProgramFolder::SubFolderFor(installedExe, "styles"),
              (dir / "usr" / "share" / "quorvane" / "styles").string() + "/");
    // A folder beside the program wins, each folder on its own.
    fs::create_directories(dir / "usr" / "bin" / "examples");
    EXPECT_EQ(CProgramFolder::SubFolderFor(installedExe, "examples"), (dir / "usr" / "bin" / "examples").string() + "/");
    // The new bin/examples must not draw styles along: bin/styles does not exist, so styles still
    // come from share.
    EXPECT_EQ(CProgramFolder::SubFolderFor(installedExe, "styles"),
              (dir / "usr" / "share" / "quorvane" / "styles").string() + "/");
    // Neither: the program's own folder.
    fs::create_directories(dir / "bare");
    EXPECT_EQ(CProgramFolder::DataDirFor((dir / "bare" / "qvrn").string()), (dir / "bare").string() + "/");
    // The fallback path is returned even though bare/styles does not exist.
    EXPECT_EQ(CProgramFolder::SubFolderFor((dir / "bare" / "qvrn").string(), "styles"),
              (dir / "bare" / "styles").string() + "/");
    fs::remove_all(dir);
}

TEST(ProgramFolderTest, RunningProgramIsFound) {
    const std::string exe = CProgramFolder::ExecutablePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_TRUE(fs::exists(exe));
    const std::string styles = CProgramFolder::StylesDir();
    // Where the test program lies is not known beforehand, so only the last 7 characters are
    // compared.
    EXPECT_EQ(styles.substr(styles.size() - 7), "styles/");
}
