// What a project file may cost to read. A file of many tiny item records (seven bytes
// each in a 1.0 file) would take some sixty times its size in memory: such a file is
// refused with the count of its items, while items that fit the memory every file may
// use still load whole. A file beyond the size bound is refused before it is read, and
// every file is read as a stream, never held whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "model/CRejectedFileException.h"
#include "platform/CArchiveException.h"

namespace fs = std::filesystem;

namespace {

// The 1.0 project's header and menu record, then count empty top items.
std::vector<uint8_t> TinyItems(size_t count) {
    std::ifstream in(QV_TEST_DATA "/files/v1_0.qvrp", std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    constexpr std::string_view kTop = "\x04TITM";
    const auto first = std::search(file.begin(), file.end(), kTop.begin(), kTop.end());
    std::vector<uint8_t> bytes(file.begin(), first);
    for (size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), {4, 'T', 'I', 'T', 'M', 0, 0});
    bytes.insert(bytes.end(), {4, 'E', 'M', 'N', 'U'});
    return bytes;
}

class ReadingBound : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/qv-bound-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Reads path in a child process; the messages shown, whether it loaded, and how much
    // more memory than at its start the child took at its peak (ru_maxrss, in KiB).
    struct Outcome {
        std::string messages;
        bool loaded = false;
        long peakGrowthKb = 0;
    };
    static Outcome ReadInChild(const std::string& path) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            rusage before {}, after {};
            getrusage(RUSAGE_SELF, &before);
            bool loaded = true;
            std::string shown;
            try {
                CProjectFile::Read(path);
            } catch (const CRejectedFileException& e) {
                loaded = false;
                shown = e.Text() + "\n";
            } catch (...) {
                loaded = false;
            }
            getrusage(RUSAGE_SELF, &after);
            std::string report = std::to_string(after.ru_maxrss - before.ru_maxrss) + (loaded ? " 1\n" : " 0\n");
            report += shown;
            (void)!write(fds[1], report.data(), report.size());
            _exit(0);
        }
        close(fds[1]);
        std::string report;
        char buffer[4096];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        Outcome o;
        const size_t line = report.find('\n');
        if (line == std::string::npos) return o;
        o.peakGrowthKb = std::atol(report.c_str());
        o.loaded = report[line - 1] == '1';
        o.messages = report.substr(line + 1);
        return o;
    }

    fs::path dir;
};

TEST_F(ReadingBound, TooManyTinyItemsAreRefusedWithTheirCountAndTheBound) {
    const std::vector<uint8_t> bytes = TinyItems(400000);  // 2.8 MB, some 170 MB of items
    CMenuDef m;
    const std::string most = std::to_string(((size_t{64} << 20) + 6 * bytes.size()) / 512);
    try {
        CProjectFile::Parse(bytes.data(), bytes.size(), m);
        ADD_FAILURE() << "read without error";
    } catch (const CRejectedFileException& e) {
        EXPECT_EQ(e.Text(), "В этом файле слишком много пунктов, чтобы его прочитать: 400000, тогда как в файле его размера их может быть не больше " + most + ".");
    }
}

TEST_F(ReadingBound, ItemsThatFitLoadWholeFromMemoryAndFromTheFile) {
    const std::vector<uint8_t> bytes = TinyItems(100000);
    CMenuDef m;
    CProjectFile::Parse(bytes.data(), bytes.size(), m);
    EXPECT_EQ(CMenuDef::CountItems(m.FirstItem), 100000);

    // Read through the stream's buffer, whose edges fall inside values and texts.
    auto read = CProjectFile::Read(WriteFile("many.qvrp", bytes));
    EXPECT_EQ(CMenuDef::CountItems(read->FirstItem), 100000);
}

TEST_F(ReadingBound, TextsLongerThanTheBufferReadWhole) {
    CMenuDef m;
    CMenuItem* item = m.InsertItemAfter(nullptr);
    item->Text = std::string(200000, 'x') + "end";
    item->Html = std::string(70000, 'h');
    m.JavaScript = std::string(65534, 'j');
    const std::string path = WriteFile("long.qvrp", CProjectFile::ToBytes(m));
    auto read = CProjectFile::Read(path);
    EXPECT_EQ(read->FirstItem->Text, item->Text);
    EXPECT_EQ(read->FirstItem->Html, item->Html);
    EXPECT_EQ(read->JavaScript, m.JavaScript);
    EXPECT_EQ(CProjectFile::ToBytes(*read), CProjectFile::ToBytes(m));
}

// A project's header with four thousand million bytes of nothing behind it (a sparse
// file) is refused at once, naming the file and its size, without its bytes being read.
TEST_F(ReadingBound, AHugeFileIsRefusedBeforeItIsRead) {
    std::vector<uint8_t> header = CProjectFile::ToBytes(CMenuDef());
    const std::string project = WriteFile("huge.qvrp", header);
    const std::string zeros = WriteFile("zeros.qvrp", {});
    constexpr off_t kSize = off_t{4} << 30;
    ASSERT_EQ(truncate(project.c_str(), kSize), 0);
    ASSERT_EQ(truncate(zeros.c_str(), kSize), 0);

    const Outcome big = ReadInChild(project);
    EXPECT_FALSE(big.loaded);
    EXPECT_EQ(big.messages, "Файл " + project + " не читается: его размер в байтах — 4294967296, а у файла проекта Quorvane "
                                                "он не больше 67108864.\n");
    EXPECT_LT(big.peakGrowthKb, 100 * 1024);

    // What is no project at all is said to be none, as for a file of any size.
    const Outcome none = ReadInChild(zeros);
    EXPECT_FALSE(none.loaded);
    EXPECT_EQ(none.messages, "This file is not valid Quorvane project.\n");
    EXPECT_LT(none.peakGrowthKb, 100 * 1024);
}

// A file of the largest size read whole goes through the stream's buffer: memory grows
// by what the menu holds, not by the file's size on top of it.
TEST_F(ReadingBound, TheStreamHoldsNoCopyOfTheFile) {
    CMenuDef m;
    m.JavaScript = std::string(size_t{60} << 20, 'j');
    const std::string path = WriteFile("big.qvrp", CProjectFile::ToBytes(m));
    m.JavaScript.clear();
    m.JavaScript.shrink_to_fit();
    const Outcome o = ReadInChild(path);
    EXPECT_TRUE(o.loaded) << o.messages;
    EXPECT_LT(o.peakGrowthKb, 100 * 1024);  // the text's 60 MiB, and no second copy of it
}

}  // namespace
