/*
 * Runs the qvrn commands on project files and checks exit status, both output streams and the
 * files written. Many tests make a round trip: a project is dumped to JSON, built again from that
 * JSON, then compared as bytes or as a second dump. Statuses follow one scheme: 0 for done, 1 for
 * input or output that fails, 2 for a wrong command line. Two tests start the real executable
 * through the shell, because real streams and a full device need it. Names such as out.qvrp are
 * reused within a test, so a later build replaces an earlier result.
 */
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

#include "model/CProjectJson.h"
#include "cli/CQvrnTool.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "support/CQvrnTestRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
const std::string kFiles = QV_TEST_DATA "/files/";
const std::string kBroken = QV_TEST_DATA "/broken/";
// Oldest first. The dump test uses the index as the age of the format and the round trip test
// compares the names as strings, so a new file has to take its place by both.
const char* const kVersionFiles[] = {"v1_0.qvrp", "v2_0.qvrp", "v3_0.qvrp", "v4_0.qvrp", "v4_03.qvrp", "v4_14.qvrp"};

class ProjectCommands : public CQvrnTestRun {
protected:
    // Builds a project from JSON text; returns the result of qvrn build.
    Result Build(const std::string& jsonText, const std::string& out = "out.qvrp") const {
        // Write returns the path of the file it stores. in.json and, unless out is given, out.qvrp
        // are the same on each call, so a test has to read a result before it builds again.
        return Qvrn({"build", Write("in.json", jsonText), Path(out)});
    }
};
}  // namespace

TEST_F(ProjectCommands, DumpShowsTheValuesOfEveryVersion) {
    // Runs parallel to kVersionFiles: index 0 is 1.0, 3 is 4.0 and 5 is 4.14. The loop bound 6 is
    // the length of both arrays and has to grow with them.
    const char* versions[] = {"QVRN1.0", "QVRN2.0", "QVRN3.0", "QVRN4.0", "QVRN4.03", "QVRN4.14"};
    for (int v = 0; v < 6; ++v) {
        SCOPED_TRACE(kVersionFiles[v]);
        Result r = Qvrn({"dump", kFiles + kVersionFiles[v]});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const json doc = json::parse(r.out);
        EXPECT_EQ(doc["version"], versions[v]);
        const json& m = doc["menu"];
        EXPECT_EQ(m["Font"]["FaceName"], "Arial");
        EXPECT_EQ(m["Font"]["Height"], -13);
        EXPECT_EQ(m["SpaceColor"], 4278190080u);
        // The thresholds on v mark the first format whose file yields the value. With v = 1, the
        // 2.0 file, MenuType and MenuWidth are both 0; with v = 2 they are 1 and 640.
        EXPECT_EQ(m["MenuType"], v >= 2 ? 1 : 0);
        // 40000 is above 32767 and the offset on the next line is negative, so a mix-up of signed
        // and unsigned 16-bit reading would show in one of the two.
        EXPECT_EQ(m["PositionX"], v >= 2 ? 40000 : 10);
        EXPECT_EQ(m["SubmenuOffsetX"], v >= 2 ? -5 : 0);
        EXPECT_EQ(m["MenuWidth"], v == 0 ? 100 : v >= 2 ? 640 : 0);
        EXPECT_EQ(m["AutoHideDelay"], v >= 3 ? 2.5 : 1.0);
        EXPECT_EQ(m["DocType"], v == 5 ? 1 : 0);
        EXPECT_EQ(m["AutoHide"], 1);
        EXPECT_EQ(m["IconColumnWidth"], 20);
        EXPECT_EQ(m["SubmenuPadding"], 2);

        const json& items = doc["items"];
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0]["Text"], "Главная");
        EXPECT_EQ(items[0]["IconChar"], v >= 3 ? 232 : 0);
        // Up to 4.0 the dump gives 4278190080, which is 0xFF000000, the number a build stores for
        // the colour "none". From 4.03 on it is 255.
        EXPECT_EQ(items[0]["TextColor"], v >= 4 ? 255u : 4278190080u);
        // Asserted, not just expected, because the next line goes two levels further down by
        // index, to the third and deepest level of a menu.
        ASSERT_EQ(items[0]["items"].size(), 2u);
        EXPECT_EQ(items[0]["items"][0]["items"][0]["Text"], "Archive");
        // An item without sub items has no items key at all, rather than an empty array.
        EXPECT_FALSE(items[1].contains("items"));
        // Files before 4.0 do not keep keys, so no fixed value can be expected for them.
        if (v >= 3) {
            EXPECT_EQ(items[0]["Key"], "1001");
        }
    }
}

TEST_F(ProjectCommands, DumpKeysFollowTheFileOrder) {
    Result r = Qvrn({"dump", kFiles + "v4_14.qvrp"});
    // The plain json type sorts object keys by name; ordered_json keeps them as they stand in the
    // text, and that order is what is tested here.
    const auto doc = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> menuKeys, itemKeys, fontKeys;
    for (auto& [k, v] : doc["menu"].items()) menuKeys.push_back(k);
    for (auto& [k, v] : doc["items"][0].items()) itemKeys.push_back(k);
    for (auto& [k, v] : doc["menu"]["Font"].items()) fontKeys.push_back(k);
    // 61 + 2 + 3 = 66, where the 2 are the second keys of the pairs checked below. The count is
    // asserted because the iterator arithmetic that follows needs at least 35 entries.
    ASSERT_EQ(menuKeys.size(), 66u);  // 61 values, P32 as two keys each, then three options
    EXPECT_EQ(menuKeys.front(), "Font");
    EXPECT_EQ(std::vector<std::string>(menuKeys.begin() + 31, menuKeys.begin() + 35),
              (std::vector<std::string>{"PositionX", "SubmenuOffsetX", "PositionY", "SubmenuOffsetY"}));
    EXPECT_EQ(std::vector<std::string>(menuKeys.end() - 6, menuKeys.end()),
              (std::vector<std::string>{"SubmenuShift", "ExportForWeb", "DocType", "AutoHide", "IconColumnWidth",
                                        "SubmenuPadding"}));
    ASSERT_EQ(itemKeys.size(), 23u);
    EXPECT_EQ(itemKeys.front(), "Text");
    // Index 21 is the last plain value; the sub items close the list of 23 keys at index 22.
    EXPECT_EQ(itemKeys[21], "SpareColor");
    EXPECT_EQ(itemKeys[22], "items");
    EXPECT_EQ(fontKeys.back(), "FaceName");
    EXPECT_EQ(fontKeys.size(), 14u);
}

TEST_F(ProjectCommands, BuildOfADumpGivesTheSameProject) {
    for (const char* f : kVersionFiles) {
        SCOPED_TRACE(f);
        // This one dump feeds the build and is also the expected value at the end, so whatever is
        // random for an old file is the same on both sides.
        Result dump = Qvrn({"dump", kFiles + f});
        ASSERT_EQ(Build(dump.out).status, 0);
        ASSERT_EQ(Qvrn({"resave", kFiles + f, Path("resaved.qvrp")}).status, 0);
        const std::string built = ReadFile(Path("out.qvrp"));
        // Plain string order: "v4_0" is a prefix of "v4_0.qvrp" and so sorts before it, while
        // "v3_0.qvrp" sorts lower. The byte comparison therefore runs for 4.0, 4.03 and 4.14.
        if (std::string(f) >= "v4_0") {
            // Nothing random is left once files keep their keys and menu ID; a dump shows
            // face names up to their zero, so the bytes behind it come back as zeros.
            EXPECT_EQ(built, ResavedWithoutFaceTails(kFiles + f));
        }
        // The built file shows the same values, now as the newest version.
        json again = json::parse(Qvrn({"dump", Path("out.qvrp")}).out);
        json first = json::parse(dump.out);
        // Build writes the newest format whatever the dump says, so the version is the one value
        // that may differ.
        first["version"] = "QVRN4.14";
        EXPECT_EQ(again, first);
    }
}

TEST_F(ProjectCommands, TextsOfAnotherCodePageSurviveAsBytes) {
    CMenuDef m;
    // 0xC3 opens a two-byte UTF-8 sequence and needs a byte from 0x80 to 0xBF behind it. 0xEB is
    // not one, so the text cannot stand in JSON as a plain string and is dumped as hex digits.
    m.InsertItemAfter(nullptr)->Text = "\xC3\xEB\xE0\xE2\xED\xE0\xFF";  // windows-1251, not UTF-8
    std::strcpy(m.Font.lfFaceName, "\xCA\xF3\xF0\xE8\xE5\xF0");  // windows-1251 too
    // JSON has no number for NaN, so the byte comparison at the end also covers how the dump
    // carries this value.
    m.AutoHideDelay = std::numeric_limits<double>::quiet_NaN();
    CProjectFile::Write(Path("cp.qvrp"), m);
    Result dump = Qvrn({"dump", Path("cp.qvrp")});
    ASSERT_EQ(dump.status, 0);
    const json doc = json::parse(dump.out);
    EXPECT_EQ(doc["items"][0]["Text"]["hex"], "c3ebe0e2ede0ff");
    EXPECT_EQ(doc["menu"]["Font"]["FaceName"]["hex"], "caf3f0e8e5f0");
    ASSERT_EQ(Build(dump.out).status, 0);
    EXPECT_EQ(ReadFile(Path("out.qvrp")), ReadFile(Path("cp.qvrp")));
}

// Older writers left whatever was in memory behind a face name's zero: dump shows the
// name, resave keeps the bytes, build writes zeros behind the name.
TEST_F(ProjectCommands, AFaceNameIsShownUpToItsZero) {
    CMenuDef m;
    std::strcpy(m.Font.lfFaceName, "Times");
    // The name fills indexes 0 to 4 and its zero is at 5, so index 20 lies behind the name and is
    // not part of the visible text.
    m.Font.lfFaceName[20] = 'z';
    CProjectFile::Write(Path("junk.qvrp"), m);
    const Result dump = Qvrn({"dump", Path("junk.qvrp")});
    EXPECT_EQ(json::parse(dump.out)["menu"]["Font"]["FaceName"], "Times");
    ASSERT_EQ(Qvrn({"resave", Path("junk.qvrp"), Path("resaved.qvrp")}).status, 0);
    EXPECT_EQ(ReadFile(Path("resaved.qvrp")), ReadFile(Path("junk.qvrp")));
    ASSERT_EQ(Build(dump.out).status, 0);
    auto loaded = CProjectFile::Read(Path("out.qvrp"));
    EXPECT_STREQ(loaded->Font.lfFaceName, "Times");
    EXPECT_EQ(loaded->Font.lfFaceName[20], 0);
    // A dump of an older run, with all 32 bytes, still builds them as they were.
    std::string old = dump.out;
    // The object form of a text, as dump writes it for bytes that are not UTF-8. Each byte gives
    // two digits, high half first: 'z' is 0x7a and becomes 7a, so 32 bytes give 64 digits.
    std::string hex = R"({"hex": ")";
    // unsigned char keeps c >> 4 between 0 and 15; a negative char would index in front of digits.
    for (unsigned char c : m.Font.lfFaceName) {
        const char* digits = "0123456789abcdef";
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    hex += "\"}";
    // The 7 characters are the five letters and both quotes, since the object takes the place of
    // the whole JSON string.
    old.replace(old.find("\"Times\""), 7, hex);
    // The second Build is evaluated only when the assertion fails, as part of its message.
    ASSERT_EQ(Build(old).status, 0) << Build(old).err;
    EXPECT_EQ(ReadFile(Path("out.qvrp")), ReadFile(Path("junk.qvrp")));
}

TEST_F(ProjectCommands, BuildFillsWhatIsLeftOut) {
    // Gives colours in three forms: hex text, the word none and a plain number. The menu ID, the
    // item keys and the other settings are left for build to fill.
    ASSERT_EQ(Build(R"({"menu": {"MenuColor": "#FF8000", "SpaceColor": "none", "BorderColor": 255},
                        "items": [{"Text": "a"}, {"Text": "b", "items": [{"Text": "c"}]}]})")
                  .status,
              0);
    const json doc = json::parse(Qvrn({"dump", Path("out.qvrp")}).out);
    // The hex text runs red, green, blue, while the stored number has red in its lowest byte: FF,
    // 80, 00 becomes 0x0080FF.
    EXPECT_EQ(doc["menu"]["MenuColor"], 0x0080FFu);
    EXPECT_EQ(doc["menu"]["SpaceColor"], 0xFF000000u);
    EXPECT_EQ(doc["menu"]["BorderColor"], 255);
    EXPECT_EQ(doc["menu"]["BaseHref"], "/");
    EXPECT_EQ(doc["menu"]["Font"]["FaceName"], "Verdana");
    const std::string menuId = doc["menu"]["MenuId"];
    EXPECT_FALSE(menuId.empty());
    // The ID is random, so its range is checked and not its value. stoi throws on text that does
    // not start with a number, which fails the test as well.
    EXPECT_LT(std::stoi(menuId), 1000);
    EXPECT_EQ(doc["items"][1]["items"][0]["Text"], "c");
    EXPECT_EQ(doc["items"][1]["items"][0]["Target"], "_self");
    EXPECT_NE(doc["items"][0]["Key"], doc["items"][1]["Key"]);
    EXPECT_FALSE(doc["items"][0]["Key"].get<std::string>().empty());
}

// The counterpart is a case in the next test, where a fourth level holds an item, even an empty
// one, and is refused.
TEST_F(ProjectCommands, BuildTakesAnEmptyListBelowTheThirdLevelAsNoItems) {
    // A sub-sub item with "items": [] has no sub items, as one without the key.
    Result r = Build(R"({"items": [{"Text": "a", "items": [{"Text": "b", "items": [{"Text": "c", "items": []}]}]}]})");
    ASSERT_EQ(r.status, 0) << r.err;
    const json doc = json::parse(Qvrn({"dump", Path("out.qvrp")}).out);
    EXPECT_EQ(doc["items"][0]["items"][0]["items"][0]["Text"], "c");
}

TEST_F(ProjectCommands, BuildRejectsWrongInputNamingTheKey) {
    // Messages about a value start with its path: dots for keys, zero-based indexes for items,
    // (top) for the document itself. Text that does not parse has no path. The limits behind some
    // cases: 3000000000 is above the 32-bit maximum 2147483647, 256 does not fit one byte, the
    // face name has 34 characters where 31 leave room for the zero, and 1e400 is too large for a
    // double.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"menu": {"Colour": 1}})", "menu: unknown key \"Colour\""},
        {R"({"items": [{"Text": "a"}, {"Txt": "b"}]})", "items[1]: unknown key \"Txt\""},
        {R"({"menu": {"Font": {"Size": 3}}})", "menu.Font: unknown key \"Size\""},
        {R"({"menu": {"BorderSize": "3"}})", "menu.BorderSize: expected an integer"},
        {R"({"menu": {"BorderSize": 2.5}})", "menu.BorderSize: expected an integer"},
        {R"({"menu": {"BorderSize": 3000000000}})", "menu.BorderSize: 3000000000 is out of range"},
        {R"({"menu": {"OptionEditFont": -1}})", "menu.OptionEditFont: -1 is out of range"},
        {R"({"menu": {"BaseHref": 7}})", "menu.BaseHref: expected a string"},
        {R"({"menu": {"MenuColor": "#12345"}})", "menu.MenuColor: expected a colour"},
        {R"({"menu": {"MenuColor": true}})", "menu.MenuColor: expected a colour"},
        {R"({"menu": {"Font": {"FaceName": "0123456789012345678901234567890123"}}})", "menu.Font.FaceName: a face name has at most 31 bytes"},
        {R"({"items": [{"items": [{"IconChar": 256}]}]})", "items[0].items[0].IconChar: 256 is out of range"},
        {R"({"items": [{"items": [{"items": [{"items": [{}]}]}]}]})", "items[0].items[0].items[0].items: a menu has at most three levels"},
        {R"({"items": {"Text": "a"}})", "items: expected an array of items"},
        {R"({"items": [3]})", "items[0]: expected an item object"},
        {R"({"menu": {}, "extra": 1})", "(top): unknown key \"extra\""},
        {R"([1, 2])", "(top): expected an object"},
        {R"({"menu": )", "not valid JSON"},
        {R"({"menu": {"AutoHideDelay": 1e400}})", "not valid JSON: number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Result r = Build(c.json);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The cases share one folder, so a file left by one of them would fail those after it too.
        EXPECT_FALSE(fs::exists(dir / "out.qvrp")) << "nothing may be written";
    }
}

TEST_F(ProjectCommands, BrokenFilesExitOneWithTheirMessages) {
    struct Case {
        const char* file;
        const char* err;
    } cases[] = {
        {"not-a-project.qvrp", "This file is not valid Quorvane project.\nUnsupported file format.\n"},
        {"newer-5_00.qvrp",
         "This file was created using newer version of the program. Check http://www.orvanta.com for newer version.\n"
         "Unsupported file format.\n"},
        {"sub-before-top.qvrp", "This file is not valid Quorvane project.\nUnsupported file format.\n"},
        {"empty.qvrp", "The file is damaged: the project in it breaks off before its end.\n"},
        {"no-emnu.qvrp", "The file is damaged: the project in it breaks off before its end.\n"},
        {"huge-length.qvrp", "The file is damaged: the project in it breaks off before its end.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (const char* command : {"dump", "resave"}) {
            std::vector<std::string> args = {command, kBroken + c.file};
            // Without an output argument resave would end with the usage status 2 and never reach
            // the broken file.
            if (std::string(command) == "resave") args.push_back(Path("out.qvrp"));
            Result r = Qvrn(args);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, c.err);
            EXPECT_EQ(r.out, "");
            EXPECT_FALSE(fs::exists(dir / "out.qvrp"));
        }
    }
    Result missing = Qvrn({"dump", Path("none.qvrp")});
    EXPECT_EQ(missing.status, 1);
    // The path comes twice: once behind the command name and once in the message itself.
    EXPECT_EQ(missing.err, "qvrn dump: " + Path("none.qvrp") + ": " + Path("none.qvrp") + " was not found.\n");
}

TEST_F(ProjectCommands, UnwritableOutputExitsOne) {
    // The folders in this path do not exist, so writing fails although the input is good.
    Result r = Qvrn({"resave", kFiles + "v4_14.qvrp", Path("no/such/dir/out.qvrp")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("out.qvrp"), std::string::npos);
    const std::string before = Write("keep.json", "old");
    // The input breaks off, so dump fails, and a file that already stands at the -o path must keep
    // its content.
    Result d = Qvrn({"dump", kBroken + "empty.qvrp", "-o", before});
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(ReadFile(before), "old");
}

TEST_F(ProjectCommands, DumpToAFile) {
    ASSERT_EQ(Qvrn({"dump", kFiles + "v2_0.qvrp", "-o", Path("d.json")}).status, 0);
    EXPECT_EQ(json::parse(ReadFile(Path("d.json")))["version"], "QVRN2.0");
}

TEST_F(ProjectCommands, UsageErrorsExitTwo) {
    // Names such as a.qvrp are not created here. Status 2 instead of 1 shows that the arguments
    // are checked before a file is opened.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"dump"},
        {"dump", "a.qvrp", "b.qvrp"},
        {"dump", "a.qvrp", "--pretty"},
        {"dump", "a.qvrp", "-o"},
        {"build", "in.json"},
        {"build", "in.json", "out.qvrp", "more"},
        {"resave", "a.qvrp"},
        {"resave", "-x", "a.qvrp", "b.qvrp"},
    };
    for (const auto& args : cases) {
        Result r = Qvrn(args);
        EXPECT_EQ(r.status, 2) << (args.empty() ? "(none)" : args[0]);
        EXPECT_FALSE(r.err.empty());
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(ProjectCommands, EveryCommandAnswersHelp) {
    Result all = Qvrn({"--help"});
    EXPECT_EQ(all.status, 0);
    for (const char* c : {"new", "dump", "build", "resave", "script", "page", "export-js", "export-html", "run"}) {
        // The two spaces in front and the one behind match an entry of the command list, so a
        // longer name that merely begins the same way does not count.
        EXPECT_NE(all.out.find(std::string("  ") + c + " "), std::string::npos) << c;
        Result r = Qvrn({c, "--help"});
        EXPECT_EQ(r.status, 0) << c;
        EXPECT_NE(r.out.find(std::string("qvrn ") + c), std::string::npos) << c;
        EXPECT_EQ(r.err, "");
    }
    Result v = Qvrn({"--version"});
    EXPECT_EQ(v.status, 0);
    // With position 0, rfind can match only at the start of the text.
    EXPECT_EQ(v.out.rfind("qvrn 1.", 0), 0u);
}

TEST_F(ProjectCommands, StatusAndStreamsOfTheRealProgram) {
    // The program itself, so that exit codes and the split of stdout and stderr are real.
    const std::string qvrn = QV_QVRN;
    const std::string broken = kBroken + "not-a-project.qvrp";
    const std::string errFile = "/tmp/qv-cli-err-" + std::to_string(getpid());
    int status = std::system((qvrn + " dump '" + broken + "' >/dev/null 2>" + errFile).c_str());
    // system returns a wait status and not the exit code: on Linux exit code 1 arrives as 256.
    // WEXITSTATUS has a meaning only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The described message as it stands, the format note in the locale's language, Russian here.
    EXPECT_EQ(ReadFile(errFile), "This file is not valid Quorvane project.\nНеподдерживаемый формат файла.\n");
    status = std::system((qvrn + " resave >/dev/null 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::remove(errFile.c_str());
}

TEST_F(ProjectCommands, AFullStandardOutputIsStatusOneWithAMessage) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string qvrn = QV_QVRN;
    const std::string errFile = "/tmp/qv-cli-full-" + std::to_string(getpid());
    const std::string js = "/tmp/qv-cli-full-" + std::to_string(getpid()) + ".js";
    // export-js gets a script path that can be written, so its status 1 has to come from what it
    // prints on standard output.
    for (const std::string& args : std::vector<std::string>{"--help", "--version", "dump --help",
                                    "export-js '" + kFiles + "v4_14.qvrp' " + js}) {
        SCOPED_TRACE(args);
        // Each write to /dev/full fails as on a full disk. Short output waits in a buffer first,
        // so the failure may show only at the final flush, and the status has to take that into
        // account.
        const int status = std::system((qvrn + " " + args + " >/dev/full 2>" + errFile).c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(ReadFile(errFile).find("не удаётся писать в стандартный вывод"), std::string::npos);
    }
    std::remove(errFile.c_str());
    std::remove(js.c_str());
}

// Only the Fixed menu's script writes a third level; the outputs that leave it out say so,
// the project file and the modern export keep it and say nothing.
TEST_F(ProjectCommands, CommandsSayWhichSubSubItemsAMenuTypeDoesNotWrite) {
    // Items c and d form the third level; they are the 2 in the warnings.
    const std::string tree = R"("items": [{"Text": "a", "items": [{"Text": "b", "items": [{"Text": "c"}, {"Text": "d"}]}]}])";
    struct Case {
        int type;
        const char* warning;  // empty: none
    } cases[] = {
        {2, "The Standard menu shows two levels: 2 sub-sub items do not show"},
        {0, "The Relative menu shows two levels: 2 sub-sub items do not show"},
        {1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Result build = Build("{\"menu\": {\"MenuType\": " + std::to_string(c.type) + "}, " + tree + "}");
        ASSERT_EQ(build.status, 0) << build.err;
        EXPECT_EQ(build.err, "");
        const Result script = Qvrn({"script", Path("out.qvrp")});
        EXPECT_EQ(script.status, 0);
        // An empty string starts with its zero, so this asks whether a warning is expected. The
        // status above is 0 either way: a warning does not make the command fail.
        if (*c.warning) EXPECT_NE(script.err.find(c.warning), std::string::npos) << script.err;
        else EXPECT_EQ(script.err, "");
        const Result modern = Qvrn({"export-modern", Path("out.qvrp"), Path("modern.html")});
        EXPECT_EQ(modern.status, 0) << modern.err;
        EXPECT_EQ(modern.err, "");
    }
}
