/*
 * Runs JSON scripts of designer steps against a project and checks the line printed for each step,
 * the messages on the error stream and the project saved with -o. Tests call CRunCommand::Run
 * through the fixture, which gives each test its own folder and clears both streams before a run.
 * Saved projects are opened again as documents, so the checks see what really reached the disk.
 * One test starts the qvrn program itself, and one runs steps on a document that is already open,
 * so that its file can change in between.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CRunCommand.h"
#include "cli/CScriptedUserInterface.h"
#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "support/CRecordingUI.h"

namespace fs = std::filesystem;

namespace {
const std::string kCase = std::string(QV_TEST_DATA) + "/run-items/";

// Reads bytes without line end conversion, since results are compared exactly. A missing file
// gives an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class RunCommandTest : public ::testing::Test {
protected:
    RunCommandTest() {
        // Process ID and test name together keep tests that run in parallel out of each other's
        // folders. The test info is available here because the fixture is constructed while its
        // test is current.
        dir = fs::path(QV_BINARY_DIR) / ("run-items-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process IDs come round again, so a folder left by an aborted run could still be there.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~RunCommandTest() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    int Run(std::vector<std::string> args) {
        // Clearing both streams means that checks after a run see that run alone. RunSteps, called
        // directly in the last test, does not pass through here, so its output adds up.
        out.str("");
        err.str("");
        return CRunCommand::Run(args, out, err);
    }

    // Runs a script on the fixture project.
    int RunScript(const std::string& script, const std::string& outPath = {}) {
        // script.json is replaced on each call. Without outPath no -o is passed and the run saves
        // nothing.
        std::vector<std::string> args = {kCase + "menu.qvrp", Write("script.json", script)};
        if (!outPath.empty()) args.insert(args.end(), {"-o", outPath});
        return Run(args);
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        // The line break at the end of the output adds no empty line, so the size equals the
        // number of printed lines.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The project a script saved, opened as the designer would.
    std::unique_ptr<CQVDoc> OpenSaved(const std::string& path) {
        // The environment points at members of the fixture. They live until the test has ended,
        // and so outlast the document handed to the caller.
        CDocEnvironment env;
        env.ui = &savedUi;
        env.profile = &savedProfile;
        auto doc = std::make_unique<CQVDoc>(env);
        // Null tells the caller that the file did not open; callers assert on it before they use
        // the document.
        if (!doc->OnOpenDocument(path)) return nullptr;
        return doc;
    }

    fs::path dir;
    std::ostringstream out, err;
    CRecordingUI savedUi;
    CProfile savedProfile;
};
}  // namespace

TEST_F(RunCommandTest, AScriptPrintsOneLinePerStepAndSavesTheResult) {
    const std::string saved = (dir / "out.qvrp").string();
    ASSERT_EQ(Run({kCase + "menu.qvrp", kCase + "script.json", "-o", saved}), 0) << err.str();
    EXPECT_EQ(out.str(), ReadText(kCase + "expected.jsonl"));
    // Step 14 asks for a command that is disabled at that moment. This is reported but does not
    // stop the script, so the status above is still 0.
    EXPECT_NE(err.str().find("шаг 14: команда 32779 недоступна"), std::string::npos);

    const std::unique_ptr<CQVDoc> opened = OpenSaved(saved);
    ASSERT_TRUE(opened);
    CQVDoc& doc = *opened;
    // FirstItem->Next is the item that scripts address as [1], since paths count from 0.
    const CMenuItem* item1 = doc.CurrentMenu.FirstItem->Next;
    ASSERT_NE(item1, nullptr);
    EXPECT_EQ(item1->Width, 120);
    EXPECT_EQ(doc.CurrentMenu.FirstItem->Text, "Home");  // its deletion was undone
    // "News" was inserted, renamed in its URL, and deleted by the last step.
    const CMenuItem* sub = item1->FirstChild->Next;
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Text, "Add subitems here...");
    EXPECT_EQ(sub->IconFont, "Wingdings");
    EXPECT_EQ(sub->IconChar, 74);
    ASSERT_NE(sub->Next, nullptr);
    EXPECT_EQ(sub->Next->Text, "Third");
    EXPECT_EQ(sub->Next->Target, "_blank");
    // Ends the list after the third sub item, which shows that "News" is really gone.
    EXPECT_EQ(sub->Next->Next, nullptr);
}

TEST_F(RunCommandTest, WithoutAnswersADialogIsCancelledAndAQuestionGetsNo) {
    // Neither command step has an answers key. The first command asks a yes/no question, the
    // second opens a dialog; both steps still count as done and the status is 0.
    ASSERT_EQ(RunScript(R"([{"select": [1]}, {"command": 32777}, {"command": 32779}])"), 0);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find(R"("buttons": "yesno")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("current": [1])"), std::string::npos);  // not deleted
    EXPECT_NE(lines[2].find(R"("id": 131)"), std::string::npos);
    // No undo entry, not modified and no hints: a cancelled dialog leaves no trace. In a raw
    // string \t stays a backslash and a t, just as the tab is written in the JSON line.
    EXPECT_NE(lines[2].find(R"("undoEnabled": false, "redo": "Redo\tCtrl+Y", "redoEnabled": false, "modified": false, "hints": [])"), std::string::npos);
}

TEST_F(RunCommandTest, UndoAndRedoStepsPrintTheLabelsOfBoth) {
    // The answer presses OK and enters "News" in the control with ID 1001. Then come one undo, one
    // redo and a second redo that has nothing left to do.
    ASSERT_EQ(RunScript(R"([{"select": [0]}, {"command": 32776, "answers": [{"ok": true, "1001": "News"}]},
                            {"command": 57643}, {"command": 57644}, {"command": 57644}])"),
              0)
        << err.str();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    // The new item goes behind the selected one, so the current path moves from [0] to [1].
    EXPECT_NE(lines[1].find(R"("undo": "Undo Insert Item\tCtrl+Z", "undoEnabled": true, "redo": "Redo\tCtrl+Y", )"
                            R"("redoEnabled": false, "modified": true, "hints": [2], "current": [1])"),
              std::string::npos);
    // Back to the project as it was read: not modified, the item of the insert current.
    EXPECT_NE(lines[2].find(R"("undo": "Undo\tCtrl+Z", "undoEnabled": false, "redo": "Redo Insert Item\tCtrl+Y", )"
                            R"("redoEnabled": true, "modified": false, "hints": [0], "current": [0])"),
              std::string::npos);
    // Redo brings back the state of step 1, with the same labels and the same current item; only
    // the hints differ, [0] instead of [2].
    EXPECT_NE(lines[3].find(R"("undo": "Undo Insert Item\tCtrl+Z", "undoEnabled": true, "redo": "Redo\tCtrl+Y", )"
                            R"("redoEnabled": false, "modified": true, "hints": [0], "current": [1])"),
              std::string::npos);
    // At the end of the history Redo is disabled, and the step says so.
    EXPECT_NE(lines[4].find(R"("step": 4, "enabled": false)"), std::string::npos);
    // A disabled command is noted on the error stream as well, while the script still ends with
    // status 0.
    EXPECT_NE(err.str().find("шаг 4: команда 57644 недоступна"), std::string::npos);
}

TEST_F(RunCommandTest, ARefusedValueWithNoAnswerLeftCancelsTheDialog) {
    // "1e3" is a number but not written as an integer, so the dialog refuses it and stays open.
    // The list has no second answer, and the dialog is then cancelled instead of waiting.
    ASSERT_EQ(RunScript(R"([{"select": [0]}, {"command": 32849, "answers": [{"ok": true, "1001": "1e3"}]}])"), 0);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("Пожалуйста, введите целое число."), std::string::npos);
    EXPECT_NE(lines[1].find(R"("modified": false)"), std::string::npos);
}

TEST_F(RunCommandTest, AQueryReportsTheStateWithoutRunning) {
    ASSERT_EQ(RunScript(R"([{"query": 57643}, {"select": [0]}, {"query": 32849}])"), 0);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Compared as a whole line, so key order and spacing count too. Undo is disabled because
    // nothing has been changed yet.
    EXPECT_EQ(lines[0], R"({"step": 0, "enabled": false, "checked": null, "text": "Undo\tCtrl+Z"})");
    EXPECT_EQ(lines[2], R"({"step": 2, "enabled": true, "checked": null, "text": null})");
}

TEST_F(RunCommandTest, BadScriptsAreRefusedBeforeAnyStepRuns) {
    const std::string saved = (dir / "never.qvrp").string();
    struct Case {
        const char* script;
        const char* message;
    };
    // Some are not JSON at all, others are well formed but break a rule of the step format. The
    // third has a valid step 0 in front of the misspelt key, and its empty output shows that the
    // whole script is checked before step 0 runs.
    const Case cases[] = {
        {"[{\"select\": [0]},", "не хватает значения"},
        {"{\"command\": 32776}", "должен быть массивом шагов JSON"},
        {"[{\"select\": [0]}, {\"comand\": 32776}]", "шаг 1: неизвестный ключ comand"},
        {"[{\"command\": \"32776\"}]", "шаг 0: команда — это число"},
        {"[{\"select\": [0], \"query\": 32776}]", "ровно один из ключей"},
        {"[{\"command\": 32776, \"answers\": [\"yes\"]}]", "каждый ответ должен быть объектом"},
        {"[{\"select\": [-1]}]", "индексы от 0 и больше"},
        {"[{\"query\": 32776, \"answers\": []}]", "бывают только у шага command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(RunScript(c.script, saved), 1);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(saved));
    }
}

TEST_F(RunCommandTest, AStepThatCannotRunStopsTheScriptAndWritesNothing) {
    const std::string saved = (dir / "never.qvrp").string();
    // The path [7, 0] is well formed and passes the check of the script, so the failure comes
    // while running: step 0 has printed its line, step 2 never does.
    EXPECT_EQ(RunScript(R"([{"select": [0]}, {"select": [7, 0]}, {"select": [0]}])", saved), 1);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_NE(err.str().find("шаг 1: по пути [7, 0] нет пункта"), std::string::npos);
    // A number that names no command stops the script with status 1, unlike a known command that
    // is merely disabled.
    EXPECT_EQ(RunScript(R"([{"command": 12345}])", saved), 1);
    EXPECT_NE(err.str().find("нет команды 12345"), std::string::npos);
    EXPECT_FALSE(fs::exists(saved));
}

TEST_F(RunCommandTest, UsageAndFileErrors) {
    // Status 2 is for a wrong command line: a missing script, -o without a path, an unknown
    // option. The missing and unreadable files further down give 1.
    EXPECT_EQ(Run({kCase + "menu.qvrp"}), 2);
    EXPECT_EQ(Run({kCase + "menu.qvrp", kCase + "script.json", "-o"}), 2);
    EXPECT_EQ(Run({kCase + "menu.qvrp", kCase + "script.json", "--fast"}), 2);
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("run PROJECT.qvrp SCRIPT.json"), std::string::npos);
    for (const char* step : {"\"select\"", "\"command\": 57644", "\"query\"", "\"move\"", "\"rename\"", "\"create\"",
                             "\"redoEnabled\""})
        EXPECT_NE(out.str().find(step), std::string::npos) << step;
    EXPECT_EQ(Run({kCase + "menu.qvrp", (dir / "missing.json").string()}), 1);
    EXPECT_EQ(Run({(dir / "missing.qvrp").string(), kCase + "script.json"}), 1);
    EXPECT_EQ(Run({std::string(QV_TEST_DATA) + "/broken/not-a-project.qvrp", kCase + "script.json"}), 1);
    // Run clears the stream each time, so this looks at the last call alone: a broken project
    // prints no step lines.
    EXPECT_EQ(out.str(), "");
}

TEST_F(RunCommandTest, TheQvrnProgramRunsTheScript) {
    const std::string errPath = (dir / "err.txt").string();
    // Paths stand in single quotes for the shell. Standard output goes through the pipe, standard
    // error to a file, so that the two can be checked apart.
    const std::string command = std::string("'") + QV_QVRN + "' run '" + kCase + "menu.qvrp' '" + kCase +
                                "script.json' 2>'" + errPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    // Reads to the end before pclose waits for the program; with the pipe left full, the program
    // could block on writing and never exit.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(output, ReadText(kCase + "expected.jsonl"));
    EXPECT_NE(ReadText(errPath).find("команда 32779 недоступна"), std::string::npos);
}

// The item tree's own actions, as the tree view runs them: a drag and drop (refused or
// made), an in-place rename and typing over a "<new>" placeholder.
TEST_F(RunCommandTest, TheTreesMoveRenameAndCreateSteps) {
    const std::string saved = (dir / "out.qvrp").string();
    // The fixture has two items on top, "Home" and "Item 1", the second with two sub items. A move
    // gives source and target path, a create gives the parent path and the text; the empty path
    // stands for the top level.
    ASSERT_EQ(RunScript(R"([
        {"rename": [[0], "Start"]},
        {"move": [[1], [1, 0]]},
        {"move": [[1], [0]]},
        {"create": [[0], "Child"]},
        {"create": [[], "Last"]}
    ])", saved), 0) << err.str();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find(R"("undo": "Undo Edit Item\tCtrl+Z")"), std::string::npos) << lines[0];
    // Dropping a submenu onto its own sub item is refused: the rename stays undoable.
    EXPECT_NE(lines[1].find(R"("undo": "Undo Edit Item\tCtrl+Z")"), std::string::npos) << lines[1];
    // An empty hint list shows that the refused drop changed nothing. The undo label alone could
    // not tell, as it would be the same after the rename.
    EXPECT_NE(lines[1].find(R"("hints": [])"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(R"("undo": "Undo Move Item\tCtrl+Z")"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find(R"("hints": [4, 2])"), std::string::npos) << lines[2];
    // "Item 1" now stands at [0], so the new child lands behind its two sub items, at [0, 2].
    EXPECT_NE(lines[3].find(R"("current": [0, 2])"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find(R"("current": [2])"), std::string::npos) << lines[4];

    CRecordingUI ui;
    CDocEnvironment env;
    env.ui = &ui;
    CQVDoc doc(env);
    doc.SetHasPreview(false);
    ASSERT_TRUE(doc.OnOpenDocument(saved));
    const CMenuItem* first = doc.CurrentMenu.FirstItem;
    EXPECT_EQ(first->Text, "Item 1");
    // Asserted because the next line reads through the same chain of pointers.
    ASSERT_NE(first->FirstChild->Next->Next, nullptr);
    EXPECT_EQ(first->FirstChild->Next->Next->Text, "Child");
    // Dropping "Item 1" on [0] put it in front, which moved the renamed item to second place.
    EXPECT_EQ(first->Next->Text, "Start");
    EXPECT_EQ(first->Next->Next->Text, "Last");
}

TEST_F(RunCommandTest, TreeStepsNameAMissingItem) {
    // The source [0] exists, so the message has to name the target, the path that was not found.
    EXPECT_EQ(RunScript(R"([{"move": [[0], [7]]}])"), 1);
    EXPECT_NE(err.str().find("по пути [7] нет пункта"), std::string::npos) << err.str();
    // Here the text is left out, and the message tells which arguments the step takes.
    EXPECT_EQ(RunScript(R"([{"rename": [[0]]}])"), 1);
    EXPECT_NE(err.str().find("rename принимает путь пункта и текст"), std::string::npos) << err.str();
}

TEST_F(RunCommandTest, PasteTextAndTheRunsOwnClipboardMakeItemsAsTheDesignerDoes) {
    const std::string saved = (dir / "pasted.qvrp").string();
    // In pasted text a tab separates an item's text from its URL and an indent of two spaces makes
    // a sub item. The last step gives a number in place of text and has index 6, since steps count
    // from 0.
    ASSERT_EQ(RunScript(R"([{"select": [0]}, {"paste-text": "Shop\t/shop\n  Tables\n  Chairs\n"},
                            {"command": 57634}, {"select": [0]}, {"command": 57637}, {"command": 32871},
                            {"paste-text": 7}])", saved),
              1);
    EXPECT_NE(err.str().find("шаг 6: paste-text принимает текст"), std::string::npos);

    ASSERT_EQ(RunScript(R"([{"select": [0]}, {"paste-text": "Shop\t/shop\n  Tables\n  Chairs\n"},
                            {"command": 57634}, {"select": [0]}, {"command": 57637}, {"command": 32871}])",
                        saved),
              0)
        << err.str();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[1].find(R"("undo": "Undo Paste\tCtrl+Z")"), std::string::npos);
    // The pasted item goes behind the selected [0]. The later paste puts a copy at [1] as well and
    // pushes the first "Shop" to [2]; Move Up then takes the copy to [0].
    EXPECT_NE(lines[1].find(R"("current": [1])"), std::string::npos);
    EXPECT_NE(lines[5].find(R"("undo": "Undo Move Up\tCtrl+Z")"), std::string::npos);
    EXPECT_NE(lines[5].find(R"("current": [0])"), std::string::npos);

    const std::unique_ptr<CQVDoc> opened = OpenSaved(saved);
    ASSERT_TRUE(opened);
    CQVDoc& doc = *opened;
    // The copy of "Shop" went behind the first item, then moved up above it.
    const CMenuItem* first = doc.CurrentMenu.FirstItem;
    EXPECT_EQ(first->Text, "Shop");
    EXPECT_EQ(first->Url, "/shop");
    ASSERT_NE(first->FirstChild, nullptr);
    EXPECT_EQ(first->FirstChild->Next->Text, "Chairs");
    // The order is now the copy, the fixture's first item, and the "Shop" made from text.
    EXPECT_EQ(first->Next->Next->Text, "Shop");
}

TEST_F(RunCommandTest, ASaveStepOverAFileChangedSinceAsksAsTheDesignerDoes) {
    const std::string project = (dir / "p.qvrp").string();
    fs::copy_file(kCase + "menu.qvrp", project);
    std::ostringstream uiErr;
    CScriptedUserInterface ui(uiErr);
    CProfile profile;
    CDocEnvironment env;
    env.ui = &ui;
    env.profile = &profile;
    CQVDoc doc(env);
    doc.SetHasPreview(false);
    ASSERT_TRUE(doc.OnOpenDocument(project));
    // Another program writes the file while the run has it open.
    const std::string theirs = "rewritten by another program";
    // Truncates and rewrites the file, and closes it at the end of the statement, before the
    // document tries to save.
    std::ofstream(project, std::ios::binary | std::ios::trunc) << theirs;

    // No leaves the other program's file; Yes writes the project over it.
    for (const char* answer : {"no", "yes"}) {
        const nlohmann::json script = nlohmann::json::parse(
            std::string(R"([{"command": 57603, "answers": [{"button": ")") + answer + R"("}]}])");
        // Run would open the project afresh and miss the change; RunSteps works on the document
        // opened before the file was rewritten.
        ASSERT_EQ(CRunCommand::RunSteps(script, doc, ui, out, err), 0) << err.str();
        const std::vector<std::string> lines = Lines();
        ASSERT_FALSE(lines.empty());
        // The output of both rounds collects in out, so the line of the current round is the last
        // one.
        EXPECT_NE(lines.back().find(R"("buttons": "yesno")"), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find("изменён другой программой"), std::string::npos) << lines.back();
        if (std::string(answer) == "no") {
            EXPECT_EQ(ReadText(project), theirs);
        }
    }
    CRecordingUI readerUi;
    CQVDoc reread(CDocEnvironment{&readerUi, &profile, {}, {}});
    reread.SetHasPreview(false);
    // The other program's text is no project, so a successful open already shows that Yes replaced
    // it.
    ASSERT_TRUE(reread.OnOpenDocument(project));
    EXPECT_EQ(reread.CurrentMenu.FirstItem->Text, doc.CurrentMenu.FirstItem->Text);
}
