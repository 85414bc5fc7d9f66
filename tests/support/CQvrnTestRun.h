#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CQvrnTool.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "support/CCoreEnglish.h"
#include "support/CRecordingUI.h"

// qvrn run in process on a scratch folder of the test's own, in English (its texts as
// they were first written; tests/cli/QvrnLanguageTest.cpp shows the Russian ones):
//
//   class MyCommands : public CQvrnTestRun {};
//   TEST_F(MyCommands, X) { Result r = Qvrn({"dump", Path("a.qvrp")}); ... }
class CQvrnTestRun : public ::testing::Test {
protected:
    struct Result {
        int status;
        std::string out, err;
    };

    static Result Qvrn(std::vector<std::string> args) {
        std::ostringstream out, err;
        int status = CQvrnTool::Run(args, out, err);
        return {status, out.str(), err.str()};
    }
    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void SetUp() override {
        char tmpl[] = "/tmp/qv-cli-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        // The preview's pictures land in the scratch folder, so no test sees copies
        // another test (or another run on this machine) left in the user's folder.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) oldRuntime = old;
        hadRuntime = std::getenv("XDG_RUNTIME_DIR") != nullptr;
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    void TearDown() override {
        if (hadRuntime)
            setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
        return Path(name);
    }
    // The project as the newest version, with zeros behind its face names' zeros (which a
    // dump does not show).
    std::string ResavedWithoutFaceTails(const std::string& path) const {
        auto menu = CProjectFile::Read(path);
        for (LOGFONT* lf : {&menu->Font, &menu->SubmenuFont}) {
            const size_t len = strnlen(lf->lfFaceName, sizeof lf->lfFaceName);
            std::memset(lf->lfFaceName + len, 0, sizeof lf->lfFaceName - len);
        }
        CProjectFile::Write(Path("clean.qvrp"), *menu);
        return ReadFile(Path("clean.qvrp"));
    }

    std::filesystem::path dir;

private:
    CCoreEnglish english;
    std::string oldRuntime;
    bool hadRuntime = false;
};
