#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/CQvrnTestRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
const std::string kPages = QV_TEST_DATA "/codepages/";

class CodePageCommands : public CQvrnTestRun {};
}  // namespace

// Dumped through the project's code page, legacy texts read as words; built back through
// the same code page, the file comes back byte for byte.
TEST_F(CodePageCommands, DumpAndBuildThroughTheCodePageRoundTripByteForByte) {
    struct Case {
        const char* file;
        const char* codePage;
        const char* label;
    } cases[] = {
        {"cp1251-8bit.qvrp", "windows-1251", "Главная"},
        {"cp1251-8bit.qvrp", "auto", "Главная"},
        {"cp1250-8bit.qvrp", "windows-1250", "Žluťoučký kůň"},
        {"cp1256-wide.qvrp", "auto", "مرحبا"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.codePage);
        const Result dump = Qvrn({"dump", kPages + c.file, "--code-page", c.codePage});
        ASSERT_EQ(dump.status, 0) << dump.err;
        const json doc = json::parse(dump.out);
        EXPECT_EQ(doc["items"][0]["Text"], c.label);
        std::ofstream(Path("in.json"), std::ios::binary) << dump.out;

        const std::string want = ResavedWithoutFaceTails(kPages + c.file);
        const Result build = Qvrn({"build", Path("in.json"), Path("got.qvrp"), "--code-page", c.codePage});
        ASSERT_EQ(build.status, 0) << build.err;
        EXPECT_EQ(ReadFile(Path("got.qvrp")), want);
    }
    // Without the option the bytes that are no UTF-8 stay hex, as before.
    const json plain = json::parse(Qvrn({"dump", kPages + std::string("cp1251-8bit.qvrp")}).out);
    EXPECT_EQ(plain["items"][0]["Text"]["hex"], "c3ebe0e2ede0ff");
}

TEST_F(CodePageCommands, ATextTheCodePageCannotHoldStopsTheBuildWithNothingWritten) {
    std::ofstream(Path("in.json")) << R"({"items": [{"Text": "Главная"}, {"Text": "日本語のページ"}]})";
    const Result r = Qvrn({"build", Path("in.json"), Path("out.qvrp"), "--code-page", "windows-1251"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("items[1].Text"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\"日\" (U+65E5)"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Path("out.qvrp")));
}

TEST_F(CodePageCommands, AWideTextKeptAsUtf8IsToldOnStderr) {
    const Result r = Qvrn({"dump", kPages + std::string("cp1251-wide.qvrp")});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("1 text of this project cannot be written in windows-1251 and is kept as UTF-8."),
              std::string::npos)
        << r.err;
}

TEST_F(CodePageCommands, RunTakesAnswersThroughTheCodePage) {
    // Renames the first item through the item dialog with a Cyrillic name, typed as UTF-8.
    std::ofstream(Path("script.json")) << R"([{"select": [0]}, {"command": 32779, "answers": [{"1001": "Начало"}]}])";
    const Result r = Qvrn({"run", kPages + std::string("cp1251-8bit.qvrp"), Path("script.json"), "-o",
                           Path("out.qvrp"), "--code-page", "auto"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string saved = ReadFile(Path("out.qvrp"));
    EXPECT_NE(saved.find("\xCD\xE0\xF7\xE0\xEB\xEE"), std::string::npos);  // "Начало" in windows-1251
    const Result dump = Qvrn({"dump", Path("out.qvrp"), "--code-page", "windows-1251"});
    EXPECT_EQ(json::parse(dump.out)["items"][0]["Text"], "Начало");
}

TEST_F(CodePageCommands, AnUnknownCodePageIsAUsageError) {
    const Result r = Qvrn({"dump", kPages + std::string("cp1251-8bit.qvrp"), "--code-page", "klingon-1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown code page klingon-1"), std::string::npos);
    EXPECT_EQ(Qvrn({"build", "x.json", "y.qvrp", "--code-page"}).status, 2);
}

// Generation never converts: the script carries the project's bytes, 8-bit and once-wide
// texts alike, in the one code page its page names.
TEST_F(CodePageCommands, TheScriptCarriesEveryTextInTheProjectsCodePage) {
    const Result r = Qvrn({"script", kPages + std::string("cp1251-wide.qvrp")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\xC3\xEB\xE0\xE2\xED\xE0\xFF"), std::string::npos);  // the 8-bit label
    EXPECT_NE(r.out.find("\xCD\xEE\xE2\xEE\xF1\xF2\xE8"), std::string::npos);  // the wide sub item
    EXPECT_EQ(r.out.find("Новости"), std::string::npos);
}
