/*
 * Runs the qvrn commands new, export-js and export-html inside the test process and checks their
 * status, both output streams and the files they leave. The fixture gives each test a scratch
 * folder with style pictures and points two environment variables into it, so those settings hold
 * for the whole process until TearDown puts them back. Tests that need a project turn JSON into
 * one through the build command, so a broken build shows up here too. Exported scripts are
 * compared with what CScriptGenerator makes from the same project loaded again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CQvrnTool.h"
#include "generators/CMarkup.h"
#include "support/CCoreEnglish.h"
#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "support/CRecordingUI.h"

namespace fs = std::filesystem;

namespace {
struct Result {
    // In these tests 0 is success, 1 a file or export that failed, and 2 a command line that was
    // refused.
    int status;
    std::string out, err;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The length 20 is given because the bytes include zeros; without it the string would stop at the
// first one, after 7 characters.
std::string TinyGif() { return std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\x80\x80\x80\xC8\xC8\xC8;", 20); }

// qvrn in process, in English, with its profile and temporary folder inside a scratch folder.
class QvrnExport : public ::testing::Test {
protected:
    CCoreEnglish english;
    void SetUp() override {
        char tmpl[] = "/tmp/qv-export-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::create_directories(dir / "cfg" / "Orvanta");
        fs::create_directories(dir / "styles");
        fs::create_directories(dir / "run");
        // Both folders must exist and both variables must be set before a test runs a command.
        Save("XDG_CONFIG_HOME", (dir / "cfg").string());
        Save("XDG_RUNTIME_DIR", (dir / "run").string());
        // Makes b3, s3, r3, l3 and b5, s5, r5, l5, the two picture numbers that kDecorated uses.
        for (int n : {3, 5})
            for (const char* p : {"b", "s", "r", "l"})
                std::ofstream(dir / "styles" / (p + std::to_string(n) + ".gif"), std::ios::binary) << TinyGif();
    }
    void TearDown() override {
        // A variable that was not set before is removed again, not left as an empty string.
        // Entries are restored first to last, so a name saved twice would end with its scratch
        // value; save each name once per test.
        for (auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        fs::remove_all(dir);
    }
    void Save(const std::string& name, const std::string& value) {
        // The old value is copied before setenv, which may make the pointer from getenv invalid.
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }
    Result Qvrn(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int status = CQvrnTool::Run(args, out, err);
        return {status, out.str(), err.str()};
    }
    std::string P(const std::string& name) const { return (dir / name).string(); }
    std::string Styles() const { return (dir / "styles").string(); }
    // A project from JSON through qvrn build.
    std::string Project(const std::string& json, const std::string& name = "p.qvrp") {
        // The unnamed stream closes at the end of this statement, so the JSON is complete on disk
        // before build reads it. Each call overwrites the same in.json.
        std::ofstream(dir / "in.json") << json;
        const Result r = Qvrn({"build", P("in.json"), P(name)});
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed build is
        // recorded and the test goes on.
        EXPECT_EQ(r.status, 0) << r.err;
        return P(name);
    }
    std::unique_ptr<CMenuDef> Load(const std::string& path) {
        return CProjectFile::Read(path);
    }

    fs::path dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// TopImage 3 makes the export deliver b3, s3, r3 and l3. SubmenuImage 5 makes it deliver sm5.gif,
// which the styles folder does not hold; the export needs b5.gif there for it.
const char* kDecorated = R"({"menu": {"MenuType": 2, "TopImage": 3, "SubmenuImage": 5},
                             "items": [{"Text": "A", "Url": "a.html"}, {"Text": "B"}]})";
}  // namespace

TEST_F(QvrnExport, NewWritesTheDefaultProjectWithTheProfileStyleAndNeverWritesTheProfile) {
    const fs::path conf = dir / "cfg" / "Orvanta" / "Quorvane.conf";
    std::ofstream(conf) << "[Menu]\nMenuColor=255\nBorderStyle=groove\n";
    const std::string before = ReadFile(conf);
    // The name has no extension; the command adds .qvrp, as the load below shows.
    Result r = Qvrn({"new", P("fresh")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    auto menu = Load(P("fresh.qvrp"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->FirstItem->Text, "Home");
    EXPECT_EQ(menu->FirstItem->Next->FirstChild->Next->Text, "Add subitems here...");
    EXPECT_EQ(menu->MenuType, MENU_STANDARD);
    EXPECT_EQ(menu->MenuColor, 255u);
    EXPECT_EQ(menu->BorderStyle, "groove");
    EXPECT_EQ(ReadFile(conf), before);
    // Without a profile the command must still succeed, and must not create one.
    fs::remove(conf);
    EXPECT_EQ(Qvrn({"new", P("x.qvrp")}).status, 0);
    EXPECT_FALSE(fs::exists(conf));
    EXPECT_FALSE(fs::exists(dir / "run" / "quorvane"));  // no preview, nothing temporary
}

TEST_F(QvrnExport, UsageErrorsAndUnwritableOutputs) {
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"new"}, 2},
        {{"new", "a", "b"}, 2},
        {{"new", "--bogus", "a"}, 2},
        {{"new", "/nonexistent-folder/a.qvrp"}, 1},
        {{"export-js", "p.qvrp"}, 2},
        {{"export-js", "p.qvrp", "o.js", "--styles"}, 2},
        {{"export-html", "p.qvrp", "o.html", "--for-web", "2"}, 2},
        {{"export-html", "p.qvrp", "o.html", "--url-prefix"}, 2},
        {{"export-js", "/nonexistent-folder/p.qvrp", "o.js"}, 1},
        // An OUT that names a folder has no file name to write.
        {{"new", P("")}, 2},
        {{"export-js", "p.qvrp", P("")}, 2},
        {{"export-html", "p.qvrp", P("") + "."}, 2},
    };
    for (const Case& c : cases) {
        const Result r = Qvrn(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args.back();
        EXPECT_FALSE(r.err.empty());
    }
    // Adding an extension to an empty file name would give these hidden files in the scratch
    // folder.
    for (const char* hidden : {".qvrp", ".js", ".html"}) EXPECT_FALSE(fs::exists(dir / hidden)) << hidden;
    EXPECT_EQ(Qvrn({"new", "--help"}).status, 0);
    // rfind with position 0 can match only at the start, so this checks how the text begins.
    EXPECT_EQ(Qvrn({"export-html", "--help"}).out.rfind("usage: qvrn export-html", 0), 0u);
}

TEST_F(QvrnExport, ExportJsPrintsTheCodeAndFollowsTheCheckBoxes) {
    const std::string project = Project(R"({"items": [{"Text": "A", "Url": "a.html"}]})");
    auto menu = Load(project);
    Result r = Qvrn({"export-js", project, P("menu")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "<SCRIPT SRC=\"menu.js\"></SCRIPT>\r\n");
    EXPECT_EQ(ReadFile(P("menu.js")), CScriptGenerator::Generate(*menu, 1));
    // An OUT that already ends in .js gets no second extension. With both options the tag holds
    // the full path and the NOSCRIPT markup follows it.
    r = Qvrn({"export-js", project, P("menu.js"), "--absolute", "--safe"});
    EXPECT_EQ(r.out, "<SCRIPT SRC=\"" + P("menu.js") + "\"></SCRIPT>\r\n" + CMarkup::GetNoScriptHtml(*menu));
}

TEST_F(QvrnExport, ExportJsWithDecorationReportsThePictures) {
    const std::string project = Project(kDecorated);
    fs::create_directories(dir / "web");
    Result r = Qvrn({"export-js", project, P("web/m.js"), "--styles", Styles()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string f = P("web") + "/";
    // The order counts: the script first, then the top pictures, then the submenu picture, and the
    // tag last, naming the script without its folder.
    EXPECT_EQ(r.out, "The following files were exported:\r\n" + f + "m.js\r\n" + f + "b3.gif\r\n" + f + "s3.gif\r\n" +
                         f + "r3.gif\r\n" + f + "l3.gif\r\n" + f + "sm5.gif\r\n" + "<SCRIPT SRC=\"m.js\"></SCRIPT>\r\n");
    EXPECT_TRUE(fs::exists(P("web/sm5.gif")));
}

TEST_F(QvrnExport, BadPicturesWarnOrFail) {
    const std::string project = Project(kDecorated);
    // A picture that exists but is no GIF only warns, and the export still ends with status 0.
    std::ofstream(dir / "styles" / "r3.gif") << "no picture";
    Result r = Qvrn({"export-js", project, P("m.js"), "--styles", Styles()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "No GIF Format\n");
    // A missing picture, unlike a damaged one, stops the export. r3.gif is still damaged, so its
    // warning comes before the error.
    fs::remove(dir / "styles" / "b5.gif");
    fs::create_directories(dir / "other");  // no earlier copy of sm5.gif there
    r = Qvrn({"export-js", project, P("other/n.js"), "--styles", Styles()});
    EXPECT_EQ(r.status, 1);
    // The picture missing from the styles folder is the file named.
    EXPECT_EQ(r.err, "No GIF Format\nqvrn export-js: " + Styles() + "/b5.gif: " + Styles() + "/b5.gif was not found.\n");
    EXPECT_TRUE(fs::is_empty(dir / "other"));  // the export replaces all its files or none
    EXPECT_EQ(r.out.find("<SCRIPT"), std::string::npos);
}

TEST_F(QvrnExport, ExportHtmlWritesPageScriptAndTakesTheOptions) {
    const std::string project = Project(kDecorated);
    const std::string projectBytes = ReadFile(project);
    Result r = Qvrn({"export-html", project, P("index.htm"), "--for-web", "1", "--image-prefix", "/img/",
                     "--url-prefix", "http://site/", "--styles", Styles()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("The following files were exported:\r\n" + P("index.htm") + "\r\n" + P("index.js") + "\r\n", 0),
              0u);
    EXPECT_NE(ReadFile(P("index.htm")).find("src=\"index.js\""), std::string::npos);
    auto menu = Load(project);
    // The same settings as the options above, made on the loaded menu, must give the same script.
    menu->ExportForWeb = 1;
    menu->ImagePrefix = "/img/";
    menu->UrlPrefix = "http://site/";
    EXPECT_EQ(ReadFile(P("index.js")), CScriptGenerator::Generate(*menu, 1));
    // The options hold for one export and are not saved in the project.
    EXPECT_EQ(ReadFile(project), projectBytes);

    // For the preview the prefixes are not taken, and qvrn says so.
    r = Qvrn({"export-html", project, P("prev"), "--for-web", "0", "--url-prefix", "x/", "--styles", Styles()});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(fs::exists(P("prev.html")));
    EXPECT_NE(r.err.find("web site"), std::string::npos);
}

TEST_F(QvrnExport, ExportHtmlRefusesAPageNamedLikeItsScript) {
    const std::string project = Project(R"({"items": [{"Text": "A"}]})");
    // The script takes the page's name with .js, so page and script would be the same file. The
    // export must refuse before writing either.
    const Result r = Qvrn({"export-html", project, P("menu.js")});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(P("menu.js")));
}
