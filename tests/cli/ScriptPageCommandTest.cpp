// qvrn script and qvrn page, driven in process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/CQvrnTool.h"
#include "generators/CPreviewPage.h"
#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "support/CCoreEnglish.h"

namespace fs = std::filesystem;

namespace {
// What one run of the tool leaves behind. In the tests below status 0 is success, 1 a project or
// output file that fails, and 2 a wrong command line.
struct Result {
    int status;
    std::string out, err;
};

// Runs the tool inside the test process on two string streams, so normal output and errors can be
// checked apart. The arguments start with the command, without a program name.
Result Qvrn(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = CQvrnTool::Run(args, out, err);
    return {status, out.str(), err.str()};
}

// Binary mode keeps line ends as they are, which the byte for byte comparisons need. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A standard menu whose script differs between export and preview mode (a picture
// prefix) and whose texts hold a line break and a script end.
void BuildMenu(CMenuDef& m) {
    m.MenuType = MENU_STANDARD;
    m.MenuId = "5";
    // Image 2 becomes "b2.gif": the export script has it as "/img/b2.gif", the preview script
    // without the prefix.
    m.TopImage = 2;
    m.ImagePrefix = "/img/";
    m.BaseHref = "/site/";
    CMenuItem* a = m.InsertItemAfter(nullptr);
    a->Text = "two\r\nlines";
    a->Url = "a.htm";
    CMenuItem* a1 = m.AppendSubItem(a);
    a1->Text = "a</script>b";
}

// In English, the texts the usage checks were written against.
class ScriptPageCommands : public ::testing::Test {
protected:
    // A member, so it lives from before SetUp until after the test body, and every message of the
    // tool falls within its lifetime.
    CCoreEnglish english;
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array. Each test
        // gets a folder of its own.
        char tmpl[] = "/tmp/qv-scriptpage-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        CMenuDef m;
        BuildMenu(m);
        project = (dir / "menu.qvrp").string();
        CProjectFile::Write(project, m);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The menu as the project file gives it back, for the expected texts.
    std::string Expected(int mode) {
        // Built afresh and not read from the project file, so a value lost in writing or reading
        // shows as a difference from the tool's output.
        CMenuDef m;
        BuildMenu(m);
        return CScriptGenerator::Generate(m, mode);
    }
    std::string ExpectedPage(bool rulers) {
        CMenuDef m;
        BuildMenu(m);
        // The preview page comes without its closing tags; the command has to add them, and so
        // does the expected text.
        return CPreviewPage::BuildPreviewPage(m, rulers) + CPreviewPage::ClosingTags();
    }

    fs::path dir;
    std::string project;
};
}  // namespace

TEST_F(ScriptPageCommands, ScriptWritesTheExportOrPreviewScriptByteForByte) {
    Result r = Qvrn({"script", project});
    EXPECT_EQ(r.status, 0) << r.err;
    // Mode 1 is the export script and the default of the command; mode 0 is the one --preview asks
    // for.
    EXPECT_EQ(r.out, Expected(1));
    EXPECT_NE(r.out.find("/img/b2.gif"), std::string::npos);
    EXPECT_EQ(r.err, "");
    r = Qvrn({"script", "--preview", project});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Expected(0));
    // The quote right before the name proves that no prefix stands in front of it.
    EXPECT_NE(r.out.find("\"b2.gif"), std::string::npos);
}

TEST_F(ScriptPageCommands, PageWritesThePreviewPageWithItsClosingTags) {
    Result r = Qvrn({"page", project});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, ExpectedPage(false));
    EXPECT_NE(r.out.find("<body>\n"), std::string::npos);
    // An unescaped script end in the text would close the page's script element early. In a script
    // string the added backslash changes nothing.
    EXPECT_NE(r.out.find("a<\\/script>b"), std::string::npos);
    // The closing tags are 14 characters, so nothing may follow them, not even a line break.
    EXPECT_EQ(r.out.substr(r.out.size() - 14), "</body></html>");
    r = Qvrn({"page", project, "--rulers"});
    EXPECT_EQ(r.out, ExpectedPage(true));
    EXPECT_NE(r.out.find("<body STYLE=\"background-image: url(rulers.gif)\">\n"), std::string::npos);
}

TEST_F(ScriptPageCommands, OutputFileGetsTheExportExtensionWhenItHasNone) {
    // A name without an extension gets .js from the script command and .html from page; "menu.txt"
    // and "p.htm" keep theirs. With -o nothing goes to the normal output.
    Result r = Qvrn({"script", project, "-o", (dir / "out").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadFile(dir / "out.js"), Expected(1));
    r = Qvrn({"script", "-o", (dir / "menu.txt").string(), project});
    EXPECT_EQ(ReadFile(dir / "menu.txt"), Expected(1));
    r = Qvrn({"page", project, "--rulers", "-o", (dir / "preview").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "preview.html"), ExpectedPage(true));
    r = Qvrn({"page", project, "-o", (dir / "p.htm").string()});
    EXPECT_EQ(ReadFile(dir / "p.htm"), ExpectedPage(false));
}

TEST_F(ScriptPageCommands, UnreadableProjectIsStatusOneAndWritesNothing) {
    for (const char* command : {"script", "page"}) {
        Result r = Qvrn({command, QV_TEST_DATA "/broken/not-a-project.qvrp", "-o", (dir / "never.js").string()});
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("This file is not valid Quorvane project."), std::string::npos) << r.err;
        // The output file must not even be created empty when the project cannot be read.
        EXPECT_FALSE(fs::exists(dir / "never.js"));
        r = Qvrn({command, (dir / "missing.qvrp").string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err, "");
    }
}

TEST_F(ScriptPageCommands, UnwritableOutputIsStatusOne) {
    for (const char* command : {"script", "page"}) {
        // The project is good here and only the target folder is missing, so the failure comes
        // from writing. The folder is not created, and the text does not go to the normal output
        // instead.
        const Result r = Qvrn({command, project, "-o", (dir / "no-such-folder" / "out.js").string()});
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
}

TEST_F(ScriptPageCommands, UsageErrorsAndHelp) {
    // In order: no project, a second project, an option of the other command, -o without a name,
    // again an option of the other command, an unknown option, and -o given twice.
    const std::vector<std::vector<std::string>> wrong = {
        {"script"},
        {"script", project, "extra"},
        {"script", project, "--rulers"},
        {"script", project, "-o"},
        {"page", project, "--preview"},
        {"page", "-x", project},
        {"page", project, "-o", "a", "-o", "b"},
    };
    for (const auto& args : wrong) {
        const Result r = Qvrn(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: qvrn " + args[0]), std::string::npos) << r.err;
    }
    for (const char* command : {"script", "page"}) {
        const Result r = Qvrn({command, "--help"});
        EXPECT_EQ(r.status, 0);
        // rfind with position 0 looks only at the start, so this checks that the help begins with
        // the usage line. Unlike a usage error it goes to the normal output.
        EXPECT_EQ(r.out.rfind(std::string("usage: qvrn ") + command + " PROJECT.qvrp", 0), 0u) << r.out;
    }
}
