#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "cli/CQvrnTool.h"
#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "support/CRecordingUI.h"

namespace fs = std::filesystem;

// The sample projects build, load and generate, and between them show every menu type in
// both orientations, decoration pictures, icons and three levels.
TEST(ExamplesTest, SampleProjectsCoverWhatTheyShouldShow) {
    char tmpl[] = "/tmp/qv-examples-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    std::set<std::pair<int, int>> typesAndStyles;
    bool decorated = false, icons = false, threeLevels = false;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QV_SOURCE_DIR) / "res" / "examples")) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        const std::string out = (dir / (entry.path().stem().string() + ".qvrp")).string();
        std::ostringstream o, e;
        ASSERT_EQ(CQvrnTool::Run({"build", entry.path().string(), out}, o, e), 0) << entry.path() << e.str();
        auto menu = CProjectFile::Read(out);
        ASSERT_TRUE(menu) << out;
        EXPECT_FALSE(CScriptGenerator::Generate(*menu, 1).empty());
        typesAndStyles.insert({menu->MenuType, menu->MenuStyle});
        decorated |= menu->MenuType != MENU_RELATIVE && (menu->TopImage > 0 || menu->SubmenuImage != 0);
        icons |= menu->IconMode != 0;
        threeLevels |= CMenuDef::SubtreeHeight(menu->FirstItem) >= 3;
    }
    fs::remove_all(dir);
    EXPECT_GE(count, 6);
    EXPECT_EQ(typesAndStyles.size(), 6u);
    EXPECT_TRUE(decorated);
    EXPECT_TRUE(icons);
    EXPECT_TRUE(threeLevels);
}
