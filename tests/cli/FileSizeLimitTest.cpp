// qvrn under a file-size limit (ulimit -f): a write past the limit is an ordinary
// failed write, reported with the file's name, which leaves the old file and no
// temporary file; the signal of the limit ends nothing. A temporary file that a killed
// run left behind is removed by the next write of its target.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/CQvrnTestRun.h"

namespace fs = std::filesystem;

namespace {
class FileSizeLimit : public CQvrnTestRun {
protected:
    // Runs qvrn with files held to blocks of 512 bytes; the exit status (128 + signal when
    // a signal ended it), stderr in err.
    int Limited(int blocks, const std::string& args, std::string& err) const {
        const std::string errFile = (dir.parent_path() / (dir.filename().string() + "-stderr.txt")).string();
        const std::string cmd = "ulimit -f " + std::to_string(blocks) + "; exec '" QV_QVRN "' " + args + " > /dev/null 2> '" +
                                errFile + "'";
        const int status = std::system(cmd.c_str());
        err = ReadFile(errFile);
        fs::remove(errFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A project of some 200 KB.
    std::string BigProject() const {
        CMenuDef m;
        for (int i = 0; i < 200; ++i) m.InsertItemAfter(nullptr)->Text = std::string(1000, 'x');
        const std::string path = Path("big.qvrp");
        CProjectFile::Write(path, m);
        return path;
    }
};
}  // namespace

TEST_F(FileSizeLimit, AWritePastTheLimitIsReportedAndLeavesTheOldFiles) {
    const std::string project = BigProject();
    const std::string out = Write("out.qvrp", "old project");
    const std::string page = Write("m.html", "old page");
    const std::vector<std::string> before = Names();
    const std::string limit = " превысил предел размера файлов, установленный для программы.\n";
    struct Case {
        std::string args, file;
    };
    const Case cases[] = {
        {"resave '" + project + "' '" + out + "'", out},
        {"export-modern '" + project + "' '" + page + "'", page},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string err;
        EXPECT_EQ(Limited(16, c.args, err), 1);
        const std::string command = c.args.substr(0, c.args.find(' '));
        EXPECT_EQ(err, "qvrn " + command + ": " + c.file + ": Размер " + c.file + limit);
        EXPECT_EQ(Names(), before);
    }
    EXPECT_EQ(ReadFile(out), "old project");
    EXPECT_EQ(ReadFile(page), "old page");
}

TEST_F(FileSizeLimit, TheNextWriteRemovesWhatAKilledRunLeft) {
    const std::string project = BigProject();
    // What a run killed half-way leaves: its temporary files beside the targets.
    for (const char* name : {".out.qvrp.tmp-k1lled00", ".m.html.tmp-k1lled00", ".m.css.tmp-k1lled00"})
        Write(name, "half written");
    Write(".out.qvrp.tmp-notours", "someone else's");  // seven letters: not our name
    ASSERT_EQ(Qvrn({"resave", project, Path("out.qvrp")}).status, 0);
    ASSERT_EQ(Qvrn({"export-modern", project, Path("m.html")}).status, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{".out.qvrp.tmp-notours", "big.qvrp", "m.css", "m.html", "m.js",
                                                 "out.qvrp"}));
}
