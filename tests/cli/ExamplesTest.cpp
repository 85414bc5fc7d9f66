#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "cli/CQvrnTool.h"
#include "generators/CGenerationContext.h"
#include "generators/CModernColors.h"
#include "generators/CScriptGenerator.h"
#include "platform/CContrast.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "support/CRecordingUI.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = fs::path(QV_SOURCE_DIR) / "res" / "examples";

// Every example, built by qvrn from its JSON and read back as the program reads it.
struct CBuiltExamples {
    std::vector<std::pair<std::string, std::unique_ptr<CMenuDef>>> menus;

    CBuiltExamples() {
        char tmpl[] = "/tmp/qv-examples-XXXXXX";
        if (!mkdtemp(tmpl)) throw std::runtime_error("no temporary folder");
        const fs::path dir = tmpl;
        for (const auto& entry : fs::directory_iterator(kExamples)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            const std::string out = (dir / (name + ".qvrp")).string();
            std::ostringstream o, e;
            if (CQvrnTool::Run({"build", entry.path().string(), out}, o, e) != 0)
                throw std::runtime_error(name + ": " + e.str());
            menus.emplace_back(name, CProjectFile::Read(out));
        }
        fs::remove_all(dir);
    }
};

void ForEachItem(const CMenuItem* first, const std::function<void(const CMenuItem&)>& f) {
    for (const CMenuItem* item = first; item; item = item->Next) {
        f(*item);
        ForEachItem(item->FirstChild, f);
    }
}

}  // namespace

// The sample projects build, load and generate, and between them show every menu type in
// both orientations, decoration pictures, icons and three levels.
TEST(ExamplesTest, SampleProjectsCoverWhatTheyShouldShow) {
    const CBuiltExamples examples;
    std::set<std::pair<int, int>> typesAndStyles;
    bool decorated = false, icons = false, threeLevels = false;
    for (const auto& [name, menu] : examples.menus) {
        ASSERT_TRUE(menu) << name;
        EXPECT_FALSE(CScriptGenerator::Generate(*menu, 1).empty());
        typesAndStyles.insert({menu->MenuType, menu->MenuStyle});
        decorated |= menu->MenuType != MENU_RELATIVE && (menu->TopImage > 0 || menu->SubmenuImage != 0);
        icons |= menu->IconMode != 0;
        threeLevels |= CMenuDef::SubtreeHeight(menu->FirstItem) >= 3;
    }
    EXPECT_GE(examples.menus.size(), 6u);
    EXPECT_EQ(typesAndStyles.size(), 6u);
    EXPECT_TRUE(decorated);
    EXPECT_TRUE(icons);
    EXPECT_TRUE(threeLevels);
}

// Every text of every example is readable where it stands and under the pointer, and its
// icons are pictures beside it or symbols of a font that has them on every system (a
// symbol font of one system draws letters elsewhere).
TEST(ExamplesTest, TextsAreReadableAndIconsShowEverywhere) {
    const std::set<std::string> symbolFonts = {"Webdings", "Wingdings", "Wingdings 2", "Wingdings 3",
                                               "Symbol", "Marlett", "MT Extra"};
    const CBuiltExamples examples;
    for (const auto& built : examples.menus) {
        // Named, not bound: a lambda below takes the name.
        const std::string& name = built.first;
        const CMenuDef* menu = built.second.get();
        ASSERT_TRUE(menu) << name;
        const CGenerationContext context(*menu, 0);
        const CModernColors colors(context);
        std::vector<CModernColors::Pair> pairs = {colors.Top, colors.TopHighlight, colors.Submenu,
                                                  colors.SubmenuHighlight};
        // A Relative menu marks the top item under the pointer with the highlight colour; the
        // others highlight the row of a sub item while its text keeps its colour until the
        // pointer reaches the link.
        if (menu->MenuType == MENU_RELATIVE)
            pairs.push_back({"top items under the pointer", colors.TopHighlight.text, colors.SubmenuHighlight.background});
        else
            pairs.push_back({"submenu items in a highlighted row", colors.Submenu.text, colors.SubmenuHighlight.background});
        for (const auto& pair : pairs)
            EXPECT_GE(pair.Ratio(), CContrast::kReadable)
                << name << ", " << pair.name << ": " << CContrast::Text(pair.Ratio());
        ForEachItem(menu->FirstItem, [&](const CMenuItem& item) {
            if (!item.IconImage.empty()) {
                EXPECT_TRUE(fs::is_regular_file(kExamples / item.IconImage)) << name << ": " << item.IconImage;
            } else if (item.IconChar != 0) {
                EXPECT_FALSE(symbolFonts.count(item.IconFont)) << name << ", " << item.Text << ": " << item.IconFont;
            }
        });
    }
}
