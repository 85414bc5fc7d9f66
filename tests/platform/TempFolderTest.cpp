/*
 * Checks the choice and creation of the program's private temporary folder. FolderPath is tested
 * for the path it picks from XDG_RUNTIME_DIR, TMPDIR or /tmp, and GetTempPath for creating that
 * folder, closing it to others and throwing if something unsuitable stands there. The fixture
 * saves both variables and puts them back, since every test changes at least one of them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CFileException.h"
#include "platform/CTempFolder.h"

namespace fs = std::filesystem;

namespace {
struct TempFolderTest : ::testing::Test {
    fs::path dir;
    std::string savedRuntime, savedTmp;
    // These tell a variable that was unset from one that was empty, which the saved strings alone
    // cannot.
    bool hadRuntime = false, hadTmp = false;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qvtempXXXXXX").string();
        dir = mkdtemp(tmpl.data());
        // The value is copied at once, because a later setenv may invalidate the pointer.
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) hadRuntime = true, savedRuntime = v;
        if (const char* v = std::getenv("TMPDIR")) hadTmp = true, savedTmp = v;
    }
    void TearDown() override {
        hadRuntime ? setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
        hadTmp ? setenv("TMPDIR", savedTmp.c_str(), 1) : unsetenv("TMPDIR");
        fs::remove_all(dir);
    }
};
}  // namespace

TEST_F(TempFolderTest, UsesTheRuntimeFolderElseAFolderOfTheUserInTmp) {
    // The tests run in order of preference, each step building on the variables set before it.
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    EXPECT_EQ(CTempFolder::FolderPath(), dir.string() + "/quorvane/");
    setenv("XDG_RUNTIME_DIR", "relative/path", 1);  // not absolute: ignored
    setenv("TMPDIR", dir.c_str(), 1);
    // The folder in TMPDIR may be shared by several users, so the effective user id keeps their
    // names apart; the runtime folder needs no such suffix.
    EXPECT_EQ(CTempFolder::FolderPath(), dir.string() + "/quorvane-" + std::to_string(geteuid()) + "/");
    setenv("XDG_RUNTIME_DIR", (dir / "missing").c_str(), 1);  // no such folder: ignored
    EXPECT_EQ(CTempFolder::FolderPath(), dir.string() + "/quorvane-" + std::to_string(geteuid()) + "/");
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("TMPDIR");
    EXPECT_EQ(CTempFolder::FolderPath(), "/tmp/quorvane-" + std::to_string(geteuid()) + "/");
}

TEST_F(TempFolderTest, CreatesAPrivateFolderAndClosesAnOpenOne) {
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    const std::string path = CTempFolder::GetTempPath();
    EXPECT_EQ(path, dir.string() + "/quorvane/");
    struct stat st {};
    // lstat looks at the entry itself, so a link to a folder would not pass for one.
    ASSERT_EQ(lstat((dir / "quorvane").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Opens the folder to everyone; the next GetTempPath has to bring it back to 0700 instead of
    // accepting it as it is.
    chmod((dir / "quorvane").c_str(), 0777);
    EXPECT_EQ(CTempFolder::GetTempPath(), path);  // a second call reuses it
    ASSERT_EQ(lstat((dir / "quorvane").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(TempFolderTest, RefusesALinkOrAFileInItsPlace) {
    fs::create_directory(dir / "elsewhere");
    // The link leads to a real folder of the same user, so only a check of the link itself can
    // refuse it.
    fs::create_directory_symlink(dir / "elsewhere", dir / "quorvane");
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    try {
        CTempFolder::GetTempPath();
        FAIL() << "a link was accepted";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
    // Removes just the link, not the folder it points to, to make room for a plain file.
    fs::remove(dir / "quorvane");
    std::FILE* f = std::fopen((dir / "quorvane").c_str(), "w");
    std::fclose(f);
    EXPECT_THROW(CTempFolder::GetTempPath(), CFileException);
}

TEST_F(TempFolderTest, RefusesAFolderOfAnotherUser) {
    // Changing a folder's owner takes root rights, so other users skip this test.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
    fs::create_directory(dir / "quorvane");
    // Any id other than 0 makes the folder foreign here, since the test is running as root.
    ASSERT_EQ(chown((dir / "quorvane").c_str(), 12345, 12345), 0);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    try {
        CTempFolder::GetTempPath();
        FAIL() << "a foreign folder was accepted";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
}
