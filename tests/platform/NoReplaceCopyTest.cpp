/*
 * Copies a real file inside a temporary folder and checks that a target already there is never
 * overwritten, whichever ways of placing a file are available. Tests swap the link and exclusive
 * rename calls through SetPlaceFunctions to imitate poorer file systems, with null standing for
 * the normal call. Copies go to a subfolder "out" that each test creates itself, so counting its
 * files reveals leftovers without counting the source.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/CFileException.h"
#include "platform/CNoReplaceCopy.h"

namespace fs = std::filesystem;

namespace {
int NoLinks(const char*, const char*) {
    errno = EPERM;  // what FAT answers to link(2)
    return -1;
}
int NoExclusiveRename(const char*, const char*) {
    errno = EINVAL;  // a file system that does not know RENAME_NOREPLACE
    return -1;
}

class NoReplaceCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char tmpl[] = "/tmp/qv-copy-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        std::ofstream(dir / "a.gif", std::ios::binary) << std::string(200000, 'A');
    }
    void TearDown() override {
        CNoReplaceCopy::SetPlaceFunctions(nullptr, nullptr);
        fs::remove_all(dir);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    size_t FileCount() const {
        size_t n = 0;
        // Adds 1 for a regular file and 0 for anything else. The iterator throws if "out" does not
        // exist yet.
        for (const auto& e : fs::directory_iterator(dir / "out")) n += e.is_regular_file();
        return n;
    }
    std::string Source() const { return (dir / "a.gif").string(); }
    std::string Out(const std::string& name) const { return (dir / "out" / name).string(); }
    fs::path dir;
};

struct Filesystem {
    const char* name;
    CNoReplaceCopy::PlaceFunction link, renameNoReplace;
};
const Filesystem kFilesystems[] = {
    {"with hard links", nullptr, nullptr},
    {"without hard links", NoLinks, nullptr},
    {"without hard links or an exclusive rename", NoLinks, NoExclusiveRename},
};
}  // namespace

// On every kind of file system the copy arrives whole, a file already there is kept,
// and no temporary file stays behind.
TEST_F(NoReplaceCopyTest, CopiesAndNeverReplacesOnEveryFilesystem) {
    for (const Filesystem& f : kFilesystems) {
        SCOPED_TRACE(f.name);
        // Each round starts with an empty folder, so the count at its end covers this file system
        // alone.
        fs::remove_all(dir / "out");
        fs::create_directory(dir / "out");
        CNoReplaceCopy::SetPlaceFunctions(f.link, f.renameNoReplace);
        std::ofstream(Out("b.gif")) << "existing";

        EXPECT_EQ(CNoReplaceCopy::Copy(Source(), Out("a.gif")), CNoReplaceCopy::copied);
        EXPECT_EQ(Read(Out("a.gif")), Read(Source()));
        // The bits add up to mode 0644 (0400 + 0200 + 0040 + 0004).
        EXPECT_EQ(fs::status(Out("a.gif")).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(CNoReplaceCopy::Copy(Source(), Out("b.gif")), CNoReplaceCopy::exists);
        EXPECT_EQ(Read(Out("b.gif")), "existing");
        // These are a.gif and b.gif; a third file would be a temporary one left by either call.
        EXPECT_EQ(FileCount(), 2u);
    }
}

// A name taken between the check and the placing is kept too: the placing itself refuses.
TEST_F(NoReplaceCopyTest, ANameTakenWhileCopyingIsKept) {
    fs::create_directory(dir / "out");
    // Static, so that the lambdas can use it without a capture; with one they would not convert to
    // plain function pointers.
    static std::string taken;
    taken = Out("a.gif");
    // The rival file appears just before the real link call, which then fails with EEXIST.
    auto takeThenLink = [](const char* from, const char* to) {
        std::ofstream(taken) << "theirs";
        return ::link(from, to);
    };
    // Here the link call only reports that links are unsupported, so the exclusive rename tried
    // next has to notice the rival file.
    auto takeThenNoLink = [](const char*, const char*) {
        std::ofstream(taken) << "theirs";
        errno = EPERM;
        return -1;
    };
    // The unary plus turns both lambdas into the same pointer type, which the braced list needs.
    for (CNoReplaceCopy::PlaceFunction link : {+takeThenLink, +takeThenNoLink}) {
        // Without this the file of the previous round would be found before the copying starts,
        // and the late arrival would go untested.
        fs::remove(taken);
        CNoReplaceCopy::SetPlaceFunctions(link, nullptr);
        EXPECT_EQ(CNoReplaceCopy::Copy(Source(), taken), CNoReplaceCopy::exists);
        EXPECT_EQ(Read(taken), "theirs");
        EXPECT_EQ(FileCount(), 1u);
    }
    // With neither call available, the last way of placing the file must still find the rival.
    CNoReplaceCopy::SetPlaceFunctions(takeThenNoLink, NoExclusiveRename);
    fs::remove(taken);
    EXPECT_EQ(CNoReplaceCopy::Copy(Source(), taken), CNoReplaceCopy::exists);
    EXPECT_EQ(Read(taken), "theirs");
}

// A copy that fails names the file that failed and leaves nothing behind.
TEST_F(NoReplaceCopyTest, FailuresNameTheirFile) {
    fs::create_directory(dir / "out");
    auto expectFailure = [&](const std::string& source, const std::string& target, CFileException::Cause cause,
                             const std::string& named) {
        try {
            CNoReplaceCopy::Copy(source, target);
            ADD_FAILURE() << "the copy should have failed";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, cause);
            EXPECT_EQ(e.m_strPath, named);
            EXPECT_EQ(e.m_strFileName, named);
        }
    };
    const std::string missing = (dir / "missing.gif").string();
    expectFailure(missing, Out("m.gif"), CFileException::fileNotFound, missing);
    expectFailure(dir.string(), Out("d.gif"), CFileException::accessDenied, dir.string());
    const std::string noFolder = (dir / "gone" / "a.gif").string();
    // A missing target folder is blamed on the target, although the source is readable.
    expectFailure(Source(), noFolder, CFileException::fileNotFound, noFolder);

    // A write that stops part-way, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again without privileges. Of the 200000
    // source bytes at most 4096 fit in a file.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    for (const Filesystem& f : kFilesystems) {
        SCOPED_TRACE(f.name);
        CNoReplaceCopy::SetPlaceFunctions(f.link, f.renameNoReplace);
        expectFailure(Source(), Out("big.gif"), CFileException::diskFull, Out("big.gif"));
    }
    // The limit holds for the whole process, so it must be restored before other tests write
    // files.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(FileCount(), 0u);
}
