#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/CQvrnTestRun.h"

namespace {
const std::string kFiles = QV_TEST_DATA "/files/";

class FileErrorPath : public CQvrnTestRun {};
}  // namespace

// Every command names the file it could not read or write in front of the system's
// message, also where that message (the designer's) names none.
TEST_F(FileErrorPath, EveryCommandPutsThePathInFront) {
    const std::string project = kFiles + "v4_14.qvrp";
    const std::string json = Write("in.json", "{}");
    const std::string script = Write("steps.json", "[]");
    const std::string gone = Path("gone/");
    struct Case {
        std::vector<std::string> args;
        std::string path;     // the file that failed
        std::string message;  // what the designer would show
    };
    // A file that is not there to read is not found; one that cannot be made because its
    // folder is missing has a wrong path.
    const std::string badPath = " contains an invalid path.";
    const Case cases[] = {
        {{"new", gone + "a.qvrp"}, gone + "a.qvrp", gone + "a.qvrp" + badPath},
        {{"dump", gone + "a.qvrp"}, gone + "a.qvrp", gone + "a.qvrp was not found."},
        {{"dump", project, "-o", gone + "a.json"}, gone + "a.json", gone + "a.json" + badPath},
        {{"build", gone + "a.json", Path("a.qvrp")}, gone + "a.json", gone + "a.json was not found."},
        {{"build", json, gone + "a.qvrp"}, gone + "a.qvrp", gone + "a.qvrp" + badPath},
        {{"resave", project, gone + "a.qvrp"}, gone + "a.qvrp", gone + "a.qvrp" + badPath},
        {{"script", project, "-o", gone + "a.js"}, gone + "a.js", gone + "a.js" + badPath},
        {{"page", project, "-o", gone + "a.htm"}, gone + "a.htm", gone + "a.htm" + badPath},
        {{"export-js", project, gone + "a.js"}, gone + "a.js", gone + "a.js" + badPath},
        {{"export-html", project, gone + "page.html"}, gone + "page.html", gone + "page.html" + badPath},
        {{"export-modern", project, gone + "m.html"}, gone + "m.html", gone + "m.html" + badPath},
        {{"run", project, gone + "s.json"}, gone + "s.json", gone + "s.json was not found."},
        {{"run", project, script, "-o", gone + "a.qvrp"}, gone + "a.qvrp", gone + "a.qvrp" + badPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Result r = Qvrn(c.args);
        EXPECT_EQ(r.status, 1);
        const std::string line = "qvrn " + c.args[0] + ": " + c.path + ": " + c.message + "\n";
        EXPECT_EQ(r.err.substr(0, line.size()), line) << r.err;
    }
}

// In a script the step still shows the designer's message box as it stands; the path
// goes to the error stream beside it, and the script goes on.
TEST_F(FileErrorPath, RunStepShowsTheMessageAndNamesThePath) {
    const std::string target = Path("gone/m.js");
    const std::string script = Write("steps.json", "[{\"command\": 32781, \"answers\": [{\"ok\": true, \"path\": \"" +
                                                       target + "\"}]}, {\"query\": 32781}]");
    const Result r = Qvrn({"run", kFiles + "v4_14.qvrp", script});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string message = target + " contains an invalid path.";
    EXPECT_EQ(r.err, "qvrn run: " + target + ": " + message + "\n");
    EXPECT_NE(r.out.find("\"text\": \"" + message + "\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"step\": 1"), std::string::npos);
}

// An icon picture that cannot be copied is named as a warning; the page is still
// written and the export ends with status 0, or 1 with --strict.
TEST_F(FileErrorPath, ExportHtmlNamesAnIconItCouldNotCopy) {
    const std::string missing = Path("pics/missing.gif");
    const std::string json = Write("in.json", "{\"items\": [{\"Text\": \"A\", \"IconImage\": \"file://" + missing + "\"}]}");
    ASSERT_EQ(Qvrn({"build", json, Path("m.qvrp")}).status, 0);
    const std::string warning = "qvrn export-html: " + missing + ": " + missing + " was not found.\n";
    const Result r = Qvrn({"export-html", Path("m.qvrp"), Path("page.html")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, warning);
    EXPECT_TRUE(std::filesystem::exists(Path("page.html")));
    EXPECT_EQ(r.out.rfind("The following files were exported:", 0), 0u) << r.out;
    for (const std::vector<std::string>& strict :
         {std::vector<std::string>{"--strict", "export-html", Path("m.qvrp"), Path("strict.html")},
          std::vector<std::string>{"export-html", Path("m.qvrp"), Path("strict.html"), "--strict"}}) {
        const Result s = Qvrn(strict);
        EXPECT_EQ(s.status, 1);
        EXPECT_EQ(s.err, warning);
        EXPECT_TRUE(std::filesystem::exists(Path("strict.html")));
    }
    // Without a warning --strict changes nothing.
    ASSERT_EQ(Qvrn({"build", Write("ok.json", "{\"items\": [{\"Text\": \"A\"}]}"), Path("ok.qvrp")}).status, 0);
    EXPECT_EQ(Qvrn({"--strict", "export-html", Path("ok.qvrp"), Path("ok.html")}).status, 0);
}
