/*
 * Runs CAtomicFile on real files and checks that a target holds either its old content or the
 * whole new one. Each test works in its own folder, made before it and removed with everything in
 * it afterwards. Tests put a file in place, write through CAtomicFile, then read the bytes back
 * and count the folder's entries, so a temporary file left behind shows up. Failures are expected
 * as CFileException, whose cause, and in places file name and message, are compared.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/CAtomicFile.h"
#include "platform/CFileException.h"
#include "support/CFullDisk.h"

namespace fs = std::filesystem;

namespace {
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated letters over the X's, so this must be a writable array and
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
    // The iterator leaves out only "." and "..", so temporaries with a leading dot are counted
    // too.
    size_t FileCount() const { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); }

    fs::path dir;
};
}  // namespace

TEST_F(AtomicFileTest, CreatesAndReplacesKeepingPermissions) {
    const fs::path target = dir / "menu.qvrp";
    CAtomicFile::WriteFile(target.string(), std::string("first"));
    EXPECT_EQ(Read(target), "first");

    // The mode is set between the two writes, so the second one has to carry it over from the file
    // it replaces.
    chmod(target.c_str(), 0640);
    CAtomicFile::WriteFile(target.string(), std::string("second, longer"));
    EXPECT_EQ(Read(target), "second, longer");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // st_mode also holds the file type; the mask keeps the permission, set-id and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FileCount(), 1u) << "no temporary file may be left behind";
}

TEST_F(AtomicFileTest, UncommittedWriteLeavesTheOldFile) {
    const fs::path target = dir / "a.js";
    Put(target, "old bytes");
    {
        // The block ends without a commit, so the destructor has run before the checks below look
        // at the folder.
        CAtomicFile file(target.string());
        file.Write(std::string_view("new"));
    }
    EXPECT_EQ(Read(target), "old bytes");
    EXPECT_EQ(FileCount(), 1u);
}

// A write that fails part-way keeps the old file, leaves no temporary file and says
// which file failed and why: a full disk, or a file-size limit (which ignoring SIGXFSZ
// turns into a failed write).
TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFileAndNamesTheCause) {
    const fs::path target = dir / "big.htm";
    const std::string big(100000, 'x');
    // Puts the old content back first, so the same checks serve for each cause of failure.
    auto expectFailure = [&](const std::string& message, CFileException::Cause cause) {
        Put(target, "old content");
        try {
            CAtomicFile::WriteFile(target.string(), big);
            // ADD_FAILURE does not return, so the old content and the file count are still checked
            // when nothing was thrown.
            ADD_FAILURE() << "the write should have failed";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, cause);
            EXPECT_EQ(e.m_strFileName, target.string());
            EXPECT_EQ(e.GetErrorMessage(), message);
        }
        EXPECT_EQ(Read(target), "old content");
        EXPECT_EQ(FileCount(), 1u);
    };
    {
        // The full disk lasts only for this block; the size limit below is then tried without it.
        CFullDisk disk(5000);
        expectFailure("Диск переполнен при обращении к " + target.string() + ".", CFileException::diskFull);
    }
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again. 4096 bytes leave room for the 11 bytes of "old content" but not for the 100000 of the
    // new file.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    // The cause is the same as for a full disk; only the message tells the two apart.
    expectFailure("Размер " + target.string() + " превысил предел размера файлов, установленный для программы.",
                  CFileException::diskFull);
    setrlimit(RLIMIT_FSIZE, &saved);
}

TEST_F(AtomicFileTest, MissingFolderAndDirectoryTargetFail) {
    // The folder "no" does not exist, so a temporary file beside the target cannot be made either.
    const std::string noFolder = (dir / "no" / "such.qvrp").string();
    try {
        CAtomicFile::WriteFile(noFolder, std::string("x"));
        FAIL();
    } catch (const CFileException& e) {
        // The file is not missing: the path to it is wrong.
        EXPECT_EQ(e.m_cause, CFileException::badPath);
        EXPECT_EQ(e.GetErrorMessage(), noFolder + " содержит неверный путь.");
    }
    fs::create_directory(dir / "sub");
    try {
        CAtomicFile::WriteFile((dir / "sub").string(), std::string("x"));
        FAIL();
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
    // The refused write must leave the folder itself in place.
    EXPECT_TRUE(fs::is_directory(dir / "sub"));
}

// A run that was killed while it wrote left its temporary file. The next write of the
// same target removes those of that target, and only files of the exact name a writer
// makes that no live writer holds.
TEST_F(AtomicFileTest, StaleTemporariesOfTheTargetAreRemoved) {
    // Both suffixes have eight characters, all lowercase letters or digits. Each name in the next
    // list breaks one part of the pattern, or fits it but is locked or is a folder.
    const std::vector<std::string> stale = {".menu.js.tmp-abc12xyz", ".menu.js.tmp-00000000"};
    const std::vector<std::string> kept = {
        ".menu.js.tmp-abc12xy",    // seven letters
        ".menu.js.tmp-abc12xyz1",  // nine
        ".menu.js.tmp-ABC12XYZ",   // not our letters
        ".menu.js.tmp-abc.2xyz",
        "menu.js.tmp-abc12xyz",    // no leading dot
        ".other.js.tmp-abc12xyz",  // another target
        ".menu.js.tmp-held0000",   // a writer at work holds it
        ".menu.js.tmp-folder00",   // a folder
    };
    for (const std::string& name : stale) Put(dir / name, "left over");
    for (const std::string& name : kept) Put(dir / name, "not ours to remove");
    // The loop above has just made a plain file of this name, which must go before a folder can
    // take its place.
    fs::remove(dir / ".menu.js.tmp-folder00");
    fs::create_directory(dir / ".menu.js.tmp-folder00");
    // A flock lock belongs to the open file description, so it also holds against another open of
    // the file in this same process. It must last until the write below has returned.
    const int held = open((dir / ".menu.js.tmp-held0000").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    CAtomicFile::WriteFile((dir / "menu.js").string(), std::string("new"));
    close(held);
    EXPECT_EQ(Read(dir / "menu.js"), "new");
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
    // The eight kept entries and the new menu.js make nine; one more would be a temporary of this
    // write.
    EXPECT_EQ(FileCount(), kept.size() + 1);
}

TEST_F(AtomicFileTest, OwnSymlinkIsFollowedAndKept) {
    const fs::path real = dir / "real.qvrp";
    const fs::path link = dir / "link.qvrp";
    Put(real, "old");
    fs::create_symlink(real, link);
    CAtomicFile::WriteFile(link.string(), std::string("new"));
    // Renaming a new file over the link's own path would turn the link into a plain file and leave
    // real.qvrp with "old".
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "new");
}

TEST_F(AtomicFileTest, ForeignSymlinkIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a link owned by another user";
    const fs::path victim = dir / "victim";
    const fs::path link = dir / "quorvane.htm";
    Put(victim, "precious");
    fs::create_symlink(victim, link);
    // lchown changes the owner of the link itself; chown would follow it and change the victim's
    // owner instead.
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
