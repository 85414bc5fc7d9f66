/*
 * Checks on a real file system that CAtomicFile replaces a file as a whole or leaves it alone.
 * WriteFile does the write in one call, while a CAtomicFile object that goes out of scope without
 * a commit drops what it was given. Each test compares the target afterwards and, where a
 * temporary file could remain, counts the entries of the folder. Links, folders as targets and a
 * write that fails half-way are covered as well.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/CAtomicFile.h"
#include "platform/CFileException.h"

namespace fs = std::filesystem;

namespace {
// Gives each test a new folder of its own, so that FileCount sees nothing but the files of that
// test.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X characters, so this must be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/qv-atomic-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    size_t FileCount() const { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); }

    fs::path dir;
};
}  // namespace

TEST_F(AtomicFileTest, CreatesAndReplacesKeepingPermissions) {
    const fs::path target = dir / "menu.qvrp";
    CAtomicFile::WriteFile(target.string(), std::string("first"));
    EXPECT_EQ(Read(target), "first");

    // The mode is changed by hand, so that the second write has something to carry over from the
    // old file to the new one.
    chmod(target.c_str(), 0640);
    CAtomicFile::WriteFile(target.string(), std::string("second, longer"));
    EXPECT_EQ(Read(target), "second, longer");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode holds besides the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FileCount(), 1u) << "no temporary file may be left behind";
}

TEST_F(AtomicFileTest, UncommittedWriteLeavesTheOldFile) {
    const fs::path target = dir / "a.js";
    Put(target, "old bytes");
    {
        // The inner block ends the object's life before the checks, and nothing commits it.
        CAtomicFile file(target.string());
        file.Write(std::string_view("new"));
    }
    EXPECT_EQ(Read(target), "old bytes");
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFileAndReportsDiskFull) {
    const fs::path target = dir / "big.htm";
    Put(target, "old content");
    // A file size limit makes write() fail part-way, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Just the soft limit is lowered, since a process may raise it again up to the hard limit.
    // SIGXFSZ is ignored because by default it ends the process, and write() would then have no
    // chance to return an error. The 100000 bytes go well past 4096.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string big(100000, 'x');
    try {
        CAtomicFile::WriteFile(target.string(), big);
        // The limit holds for the whole process, so both ways out restore it before any check.
        // FAIL returns from the test at once and would skip a later reset.
        setrlimit(RLIMIT_FSIZE, &saved);
        FAIL() << "the write should have failed";
    } catch (const CFileException& e) {
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
        // The error names the file the caller asked for, not a temporary one.
        EXPECT_EQ(e.m_strFileName, target.string());
        EXPECT_EQ(e.GetErrorMessage(), "Диск переполнен при обращении к " + target.string() + ".");
    }
    EXPECT_EQ(Read(target), "old content");
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileTest, MissingFolderAndDirectoryTargetFail) {
    try {
        CAtomicFile::WriteFile((dir / "no" / "such.qvrp").string(), std::string("x"));
        FAIL();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    }
    fs::create_directory(dir / "sub");
    try {
        // An existing folder is refused with accessDenied, in contrast to the missing folder
        // above, and must still be there afterwards.
        CAtomicFile::WriteFile((dir / "sub").string(), std::string("x"));
        FAIL();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
    EXPECT_TRUE(fs::is_directory(dir / "sub"));
}

TEST_F(AtomicFileTest, OwnSymlinkIsFollowedAndKept) {
    const fs::path real = dir / "real.qvrp";
    const fs::path link = dir / "link.qvrp";
    Put(real, "old");
    fs::create_symlink(real, link);
    CAtomicFile::WriteFile(link.string(), std::string("new"));
    // The new content goes to the file behind the link. Replacing the link itself would leave
    // real.qvrp with the old text.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "new");
}

TEST_F(AtomicFileTest, ForeignSymlinkIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a link owned by another user";
    const fs::path victim = dir / "victim";
    const fs::path link = dir / "quorvane.htm";
    Put(victim, "precious");
    fs::create_symlink(victim, link);
    // lchown changes the owner of the link itself, while the file it points to still belongs to
    // the user running the test. The refusal therefore depends on the owner of the link.
    ASSERT_EQ(lchown(link.c_str(), 12345, 12345), 0);
    try {
        CAtomicFile::WriteFile(link.string(), std::string("planted"));
        FAIL();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(link));
}
