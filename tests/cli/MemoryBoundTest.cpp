// The script of a Fixed menu grows with the square of its lists. qvrn script and page
// write it as it goes, so their memory stays far below the script's size; where the
// whole text is held (the exports) running out of memory is an error that leaves every
// file as it was. The programs run with a ceiling on their address space.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/CQvrnTestRun.h"

namespace fs = std::filesystem;

namespace {

class MemoryBound : public CQvrnTestRun {
protected:
    // tops top items of 10 sub items of 5 sub-sub items each.
    std::string BigFixedMenu(int tops, CMenuDef& m) const {
        m.MenuType = MENU_FIXED;
        m.MenuId = "1";
        for (int t = 0; t < tops; ++t) {
            CMenuItem* top = m.InsertItemAfter(nullptr);
            top->Text = "Top";
            for (int s = 0; s < 10; ++s) {
                CMenuItem* sub = m.AppendSubItem(top);
                sub->Text = "Sub";
                for (int x = 0; x < 5; ++x) m.AppendSubItem(sub)->Text = "Leaf";
            }
        }
        const std::string path = Path("big.qvrp");
        CProjectFile::Write(path, m);
        return path;
    }

    // Runs qvrn with its address space held to limitKb; the exit status, stderr in err.
    int Limited(long limitKb, const std::string& args, std::string& err) const {
        const std::string errFile = Path("stderr.txt");
        const std::string cmd = "ulimit -v " + std::to_string(limitKb) + "; exec '" QV_QVRN "' " + args +
                                " > /dev/null 2> '" + errFile + "'";
        const int status = std::system(cmd.c_str());
        err = ReadFile(errFile);
        fs::remove(errFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // The number of bytes qvrn writes to its standard output, without a memory limit.
    static size_t UnlimitedSize(const std::string& args) {
        FILE* pipe = ::popen(("exec '" QV_QVRN "' " + args + " 2>/dev/null").c_str(), "r");
        if (!pipe) return 0;
        size_t total = 0;
        char buffer[1 << 16];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) total += n;
        ::pclose(pipe);
        return total;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(MemoryBound, AScriptOrPageFarLargerThanTheMemoryGoesWholeToItsFile) {
    CMenuDef m;
    const std::string project = BigFixedMenu(250, m);
    // The reference is qvrn's own output without a limit: submenu ids carry numbers of the
    // process that reads the project, so a generation in this process may differ in length.
    const size_t script = UnlimitedSize("script '" + project + "'");
    const size_t page = UnlimitedSize("page '" + project + "'");
    ASSERT_GT(script, size_t{200} << 20);

    std::string err;
    EXPECT_EQ(Limited(100 * 1024, "script '" + project + "' -o '" + Path("menu.js") + "'", err), 0) << err;
    EXPECT_EQ(fs::file_size(Path("menu.js")), script);
    EXPECT_EQ(Limited(100 * 1024, "page '" + project + "' -o '" + Path("menu.htm") + "'", err), 0) << err;
    EXPECT_EQ(fs::file_size(Path("menu.htm")), page);
}

TEST_F(MemoryBound, RunningOutOfMemoryIsAnErrorThatChangesNoFile) {
    CMenuDef m;
    const std::string project = BigFixedMenu(400, m);
    fs::create_directory(Path("site"));
    std::ofstream(Path("site/menu.html")) << "old export";
    const std::vector<std::string> before = Names();
    struct Case {
        const char* command;
        std::string args;
    } const cases[] = {
        {"export-html", "export-html '" + project + "' '" + Path("site/menu.html") + "'"},
        {"export-js", "export-js '" + project + "' '" + Path("site/menu.js") + "'"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(Limited(100 * 1024, c.args, err), 1) << c.command;
        EXPECT_EQ(err, std::string("qvrn ") + c.command + ": памяти не хватило\n");  // the program runs in Russian
    }
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(ReadFile(Path("site/menu.html")), "old export");
    EXPECT_FALSE(fs::exists(Path("site/menu.js")));
}

}  // namespace
