#pragma once
// Helpers of the fixed and relative generator tests: building menus in code,
// making generated identifiers stable, and comparing with expected-output files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "generators/CScriptGenerator.h"
#include "model/CMenuDef.h"

namespace golden {

// A menu with every value a test relies on set explicitly, so that the registry
// defaults of new documents and random IDs play no part.
inline void Reset(CMenuDef& m, int32_t type, int32_t style) {
    m.MenuType = type;
    m.MenuStyle = style;
    m.MenuId = "7";
    m.ItemBorderColor = 0x808080;
    m.SubmenuBorderColor = 0x404040;
    m.SeparatorColor = 0x0000FF;
    m.SubmenuColor = 0xE0E0E0;
    m.SubmenuFontColor = 0x000080;
    m.SpaceColor = 0xC0C0C0;
    m.SubmenuFontHighlight = 0xFFFFFF;
    SetFaceName(m.Font, "Verdana");
    SetFaceName(m.SubmenuFont, "Verdana");
}

inline CMenuItem* Top(CMenuDef& m, const std::string& text, const std::string& key) {
    CMenuItem* item = m.InsertItemAfter(nullptr);
    item->Text = text;
    item->Key = key;
    item->Url = text + ".htm";
    return item;
}

inline CMenuItem* Sub(CMenuDef& m, CMenuItem* parent, const std::string& text, const std::string& key) {
    CMenuItem* item = m.AppendSubItem(parent);
    item->Text = text;
    item->Key = key;
    item->Url = text + ".htm";
    return item;
}

inline void CollectIds(const CMenuItem* chain, const std::string& menuId,
                       std::map<std::string, std::string>& ids) {
    for (const CMenuItem* i = chain; i; i = i->Next) {
        ids[i->GetSubmenuId(menuId)] = "SM_" + menuId + "_@" + i->Key;
        CollectIds(i->FirstChild, menuId, ids);
    }
}

// Submenu IDs carry identity numbers that change from run to run; each becomes
// SM_<menu>_@<key of the item>.
inline std::string StableIds(const std::string& script, const CMenuDef& m) {
    std::map<std::string, std::string> ids;
    CollectIds(m.FirstItem, m.MenuId, ids);
    const std::string prefix = "SM_" + m.MenuId + "_";
    std::string out;
    size_t from = 0;
    for (size_t at; (at = script.find(prefix, from)) != std::string::npos;) {
        size_t end = at + prefix.size();
        while (end < script.size() && script[end] >= '0' && script[end] <= '9') ++end;
        const auto found = ids.find(script.substr(at, end - at));
        out.append(script, from, at - from);
        out.append(found != ids.end() ? found->second : script.substr(at, end - at));
        from = end;
    }
    out.append(script, from, std::string::npos);
    return out;
}

inline std::string Script(CMenuDef& m, int exportMode = 0) {
    return StableIds(CScriptGenerator::Generate(m, exportMode), m);
}

inline std::string DataPath(const std::string& caseDir) {
    return std::string(QV_TEST_DATA) + "/" + caseDir + "/expected.js";
}

// Compares with tests/data/<caseDir>/expected.js byte for byte. With
// QV_WRITE_GOLDEN=1 in the environment the file is written instead, for review.
inline void ExpectGolden(const std::string& caseDir, const std::string& actual) {
    const std::string path = DataPath(caseDir);
    if (const char* w = std::getenv("QV_WRITE_GOLDEN"); w && std::string(w) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << path;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string expected = buffer.str();
    if (expected == actual) return;
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    const size_t from = at > 60 ? at - 60 : 0;
    ADD_FAILURE() << caseDir << ": first difference at byte " << at << "\nexpected: ..."
                  << expected.substr(from, 160) << "\nactual:   ..." << actual.substr(from, 160);
}

}  // namespace golden
