/*
 * Checks a settings store that keeps sections of key=value lines in a text file. Tests usually
 * write through one CProfile and read through another on the same path, which shows that the
 * values reached the disk and not just memory. Each test of the fixture has its own temporary
 * folder, while the last test changes environment variables to check the default path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/CProfile.h"

namespace fs = std::filesystem;

namespace {
struct ProfileTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so it gets the string's own buffer.
        std::string tmpl = (fs::temp_directory_path() / "qvprofileXXXXXX").string();
        dir = mkdtemp(tmpl.data());
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
}  // namespace

TEST_F(ProfileTest, ValuesSurviveAReloadAndMissingOnesKeepTheDefault) {
    const std::string path = (dir / "Orvanta" / "Quorvane.conf").string();
    {
        // The folder Orvanta does not exist yet, so the first write has to create it. The block
        // ends this profile before the file is read again.
        CProfile p(path);
        EXPECT_TRUE(p.WriteProfileInt("Menu", "MenuColor", 0x0000FF));
        // 0xFF000000 does not fit a positive int and is passed as -16777216; the same bits must
        // come back.
        EXPECT_TRUE(p.WriteProfileInt("Menu", "SpaceColor", static_cast<int>(0xFF000000u)));
        // The outer spaces, the backslash and the line break would be lost or split the line if
        // they were written as they are.
        EXPECT_TRUE(p.WriteProfileString("Menu", "Separator", " a\\b\nc "));
        EXPECT_TRUE(p.WriteProfileString("Recent File List", "File1", "/x/y.qvrp"));
    }
    CProfile p(path);
    EXPECT_EQ(p.GetProfileInt("Menu", "MenuColor", 7), 0x0000FF);
    EXPECT_EQ(static_cast<uint32_t>(p.GetProfileInt("Menu", "SpaceColor", 7)), 0xFF000000u);
    EXPECT_EQ(p.GetProfileString("Menu", "Separator"), " a\\b\nc ");
    EXPECT_EQ(p.GetProfileString("Recent File List", "File1"), "/x/y.qvrp");
    EXPECT_EQ(p.GetProfileInt("Menu", "Missing", 42), 42);
    EXPECT_EQ(p.GetProfileString("Nope", "Missing", "dflt"), "dflt");
    // Asking for the value with a default above must not have stored it.
    EXPECT_FALSE(p.HasValue("Menu", "Missing"));
}

TEST_F(ProfileTest, ReadsHandWrittenFilesAndIgnoresJunk) {
    const fs::path path = dir / "p.conf";
    // Line ends are mixed on purpose: neither the \r nor the spaces around the equals sign may end
    // up in a section, key or value.
    std::ofstream(path) << "junk line\n; comment\n[Menu]\r\nTopPadding = 5\r\nBorderSize=abc\n"
                           "Align=CENTER\n[Show]\nRulers=1\n";
    CProfile p(path.string());
    EXPECT_EQ(p.GetProfileInt("Menu", "TopPadding", 0), 5);
    EXPECT_EQ(p.GetProfileInt("Menu", "BorderSize", 9), 9);  // not a number: the default
    EXPECT_EQ(p.GetProfileString("Menu", "Align"), "CENTER");
    EXPECT_EQ(p.GetProfileInt("Show", "Rulers", 0), 1);
}

TEST_F(ProfileTest, ReadOnlyProfileNeverTouchesTheFile) {
    const fs::path path = dir / "p.conf";
    std::ofstream(path) << "[Menu]\nTopPadding=5\n";
    const std::string before = Read(path);
    CProfile p(path.string());
    p.SetReadOnly(true);
    // A read-only profile still reports success and keeps the new value in memory; only the file
    // stays as it was.
    EXPECT_TRUE(p.WriteProfileInt("Menu", "TopPadding", 9));
    EXPECT_EQ(p.GetProfileInt("Menu", "TopPadding", 0), 9);
    EXPECT_EQ(Read(path), before);
    CProfile none((dir / "absent.conf").string());
    none.SetReadOnly(true);
    none.WriteProfileInt("A", "b", 1);
    // Nor may a write create a file that was absent.
    EXPECT_FALSE(fs::exists(dir / "absent.conf"));
}

TEST_F(ProfileTest, BatchedWritesReplaceTheFileOnce) {
    const fs::path path = dir / "p.conf";
    CProfile p(path.string());
    p.BeginUpdate();
    p.WriteProfileInt("Menu", "A", 1);
    p.WriteProfileInt("Menu", "B", 2);
    // Outside a batch the first write would already have created the file; here both values wait
    // for EndUpdate.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(p.EndUpdate());
    CProfile q(path.string());
    // 1 + 2 gives 3; a lost value would count as its default 0 and lower the sum.
    EXPECT_EQ(q.GetProfileInt("Menu", "A", 0) + q.GetProfileInt("Menu", "B", 0), 3);
}

TEST_F(ProfileTest, TwoProgramsWritingTheSameFileKeepEachOthersValues) {
    const std::string path = (dir / "p.conf").string();
    // Both are opened before the file exists, so second knows nothing of File1 when it writes. Its
    // write must therefore merge with what is on disk instead of replacing it with its own values.
    CProfile first(path), second(path);
    first.WriteProfileString("Recent File List", "File1", "/a.qvrp");
    second.WriteProfileInt("Show", "Rulers", 1);
    CProfile third(path);
    EXPECT_EQ(third.GetProfileString("Recent File List", "File1"), "/a.qvrp");
    EXPECT_EQ(third.GetProfileInt("Show", "Rulers", 0), 1);
    // The merge also brings the other program's value into memory, without a reload.
    EXPECT_EQ(second.GetProfileString("Recent File List", "File1"), "/a.qvrp");
}

TEST_F(ProfileTest, UnwritableLocationReportsFalse) {
    std::ofstream(dir / "file") << "x";
    CProfile p((dir / "file" / "sub" / "p.conf").string());  // a file stands where a folder should
    EXPECT_FALSE(p.WriteProfileInt("Menu", "A", 1));
    // The value is kept for this run although it could not be saved.
    EXPECT_EQ(p.GetProfileInt("Menu", "A", 0), 1);
}

TEST(ProfilePathTest, FollowsXdgConfigHomeElseHome) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied, because the pointer from getenv may no longer hold the old value after setenv.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    // The trailing slash checks that joining does not double it.
    setenv("XDG_CONFIG_HOME", "/cfg/", 1);
    EXPECT_EQ(CProfile::DefaultPath(), "/cfg/Orvanta/Quorvane.conf");
    // XDG_CONFIG_HOME takes precedence, so it has to go before HOME can decide.
    unsetenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(CProfile::DefaultPath(), "/home/someone/.config/Orvanta/Quorvane.conf");
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    if (oldXdg) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}
