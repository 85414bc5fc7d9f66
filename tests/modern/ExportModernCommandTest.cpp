/*
 * Runs the qvrn commands export-modern and import and checks them from outside: the exit status,
 * the texts in out and err, and the files left in the test's folder. The exports start from a
 * project that the build command makes of a small JSON text, so a failure of build shows here as
 * well. Status 0 stands for work done, 1 for work that failed and 2 for arguments that were
 * refused.
 */
#include "support/CQvrnTestRun.h"

class ExportModernCommand : public CQvrnTestRun {
protected:
    // Builds m.qvrp anew and returns its path: three nested items, one link on each level. EXPECT
    // is used because gtest's ASSERT macros leave the function with a bare return, which does not
    // compile where a string is returned; after a failed build the test therefore goes on.
    std::string Project() {
        const std::string json = Write("m.json", R"({"menu":{"MenuType":1},"items":[{"Text":"Home","Url":"a.html",
            "items":[{"Text":"Sub","Url":"b.html","items":[{"Text":"Leaf","Url":"c.html"}]}]}]})");
        EXPECT_EQ(Qvrn({"build", json, Path("m.qvrp")}).status, 0);
        return Path("m.qvrp");
    }
};

TEST_F(ExportModernCommand, WritesTheFilesAndPrintsTheReport) {
    // The page path has no extension, and the report shows that .html was added. A width of 0 is a
    // legal value and must reach the page as 0, not be taken for a missing one and replaced by
    // 600.
    const Result r = Qvrn({"export-modern", Project(), Path("menu"), "--compact-below", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The following files were exported:\r\n" + Path("menu.html") + "\r\n" + Path("menu.css") +
                         "\r\n" + Path("menu.js") + "\r\n" +
                         // The report names the pairs of the style that are hard to read.
                         "Hard to read (contrast below 4.5:1):\r\n  top items under the pointer: #FFFFFF on #C0C0C0, 1.8:1\r\n");
    const std::string page = ReadFile(Path("menu.html"));
    for (const char* link : {"href=\"a.html\"", "href=\"b.html\"", "href=\"c.html\"", "data-qvm-compact=\"0\""})
        EXPECT_NE(page.find(link), std::string::npos) << link;

    // The project is the one Project() built above. A fragment has no head, so the two lines that
    // load its sheet and script are printed for whoever places it. With no --compact-below the
    // width is 600.
    const Result f = Qvrn({"export-modern", Path("m.qvrp"), Path("frag.html"), "--fragment"});
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_NE(f.out.find("<link rel=\"stylesheet\" href=\"frag.css\">\n<script src=\"frag.js\" defer></script>"),
              std::string::npos);
    EXPECT_NE(ReadFile(Path("frag.html")).find("data-qvm-compact=\"600\""), std::string::npos);
}

TEST_F(ExportModernCommand, RefusesBadArgumentsAndReportsFilesItCannotWrite) {
    const std::string project = Project();
    const std::vector<std::vector<std::string>> usage = {
        {project, Path("a.html"), "--compact-below", "-1"},
        {project, Path("a.html"), "--compact-below", "12px"},
        {project, Path("a.html"), "--compact-below"},
        {project, Path("a.html"), "--bogus"},
        {project, Path("a.html"), "--label"},
        {project},
        {project, Path("a.css")},
        {project, Path("sub/")},
    };
    for (std::vector<std::string> args : usage) {
        // The loop variable is a copy, so the command name can be put in front of it. On a failure
        // args.back() tells the rows apart by their last argument.
        args.insert(args.begin(), "export-modern");
        const Result r = Qvrn(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("usage: qvrn export-modern"), std::string::npos);
    }
    // From here on the arguments are well formed and the work itself fails, hence 1 and not 2. An
    // empty out means that no file is reported as exported.
    EXPECT_EQ(Qvrn({"export-modern", Path("none.qvrp"), Path("a.html")}).status, 1);
    const Result r = Qvrn({"export-modern", project, Path("no-such-folder/a.html")});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(r.out, "");
}

// As with the HTML page export: an icon picture that cannot be copied is named and the
// export, written all the same, ends with status 1.
TEST_F(ExportModernCommand, AnIconItCouldNotCopyIsAWarningUnlessStrict) {
    const std::string missing = Path("pics/missing.gif");
    const std::string json = Write("i.json", "{\"items\": [{\"Text\": \"A\", \"IconImage\": \"file://" + missing + "\"}]}");
    ASSERT_EQ(Qvrn({"build", json, Path("i.qvrp")}).status, 0);
    // Without --strict the missing picture is only named in err and the status stays 0; the same
    // project with --strict ends with 1.
    const Result r = Qvrn({"export-modern", Path("i.qvrp"), Path("menu.html")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(missing), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(Path("menu.html")));
    EXPECT_EQ(Qvrn({"export-modern", "--strict", Path("i.qvrp"), Path("strict.html")}).status, 1);
}

// --label names the landmark in the project's code page; a character it cannot hold is refused
// before anything is written.
TEST_F(ExportModernCommand, LabelNamesTheMenuOrIsRefusedForItsCodePage) {
    const std::string project = Project();
    const Result r = Qvrn({"export-modern", project, Path("a.html"), "--label", "Сайт"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(ReadFile(Path("a.html")).find("aria-label=\"Сайт\""), std::string::npos);
    // U+263A has no place in windows-1251, which is this project's code page although its JSON
    // sets none.
    const Result refused = Qvrn({"export-modern", project, Path("b.html"), "--label", "Site \u263A"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("\u263A"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("windows-1251"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(Path("b.html")));
}

// qvrn import makes a project of the structure, or writes nothing and says where it stopped.
TEST_F(ExportModernCommand, ImportMakesAProjectOrWritesNothing) {
    // A leading tab puts a line one level deeper, and a tab after the text starts the address.
    // Laptops thus becomes a child of Products, which has no address: 3 items on 2 levels.
    const std::string outline = Write("site.txt", "Home\tindex.html\nProducts\n\tLaptops\tlaptops.html\n");
    const Result r = Qvrn({"import", outline, Path("site.qvrp")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("(outline): 3 items on 2 levels"), std::string::npos) << r.out;
    const Result dump = Qvrn({"dump", Path("site.qvrp")});
    EXPECT_NE(dump.out.find("\"Laptops\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"MenuType\": 2"), std::string::npos);  // File New's style
    const std::string bad = Write("bad.csv", "level,text\n1,A\n3,B\n");
    const Result refused = Qvrn({"import", bad, Path("bad.qvrp")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("line 3:"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(Path("bad.qvrp")));
    EXPECT_EQ(Qvrn({"import", outline, Path("x.qvrp"), "--from", "rss"}).status, 2);
}
