// Writes the preview page of a project given as JSON straight from the menu in memory,
// as the designer's preview does, for settings that a project file does not keep
// (AutoHide, IconColumnWidth, SubmenuPadding). With "modern" it writes the modern
// preview, which holds its style sheet and script in the page.
// Usage: PreviewFromJson IN.json OUT.htm [modern]
#include <fstream>
#include <iostream>
#include <sstream>

#include "generators/CModernMenu.h"
#include "generators/CPreviewPage.h"
#include "model/CMenuDef.h"
#include "model/CProjectJson.h"

int main(int argc, char** argv) {
    const bool modern = argc == 4 && std::string(argv[3]) == "modern";
    if (argc != 3 && !modern) {
        std::cerr << "usage: PreviewFromJson IN.json OUT.htm [modern]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto menu = CProjectJson::Parse(text.str());
        const std::string page = modern ? CModernMenu::PreviewPage(*menu, {.exportMode = 0}, false)
                                        : CPreviewPage::BuildPreviewPage(*menu, false) + CPreviewPage::ClosingTags();
        std::ofstream out(argv[2], std::ios::binary);
        out << page;
        out.close();
        if (!out) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
