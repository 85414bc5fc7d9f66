// Writes the preview page of a project given as JSON straight from the menu in memory,
// as the designer's preview does, for settings that a project file does not keep
// (AutoHide, IconColumnWidth, SubmenuPadding).
// Usage: PreviewFromJson IN.json OUT.htm
#include <fstream>
#include <iostream>
#include <sstream>

#include "model/CProjectJson.h"
#include "generators/CPreviewPage.h"
#include "model/CMenuDef.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: PreviewFromJson IN.json OUT.htm\n";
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
        const std::string page = CPreviewPage::BuildPreviewPage(*menu, false) + CPreviewPage::ClosingTags();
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
