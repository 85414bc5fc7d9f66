/*
 * Holds the English catalogue against the program. The .ts file is parsed afresh for each fixture
 * test and checked for finished translations, compared with the table the core reads, and compared
 * with the Russian literals found in the sources. RussianLiterals does that search with a small
 * scanner, which has a test of its own at the end. The paths start at QV_SOURCE_DIR, so the source
 * tree must be there when the tests run.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/CLanguage.h"
#include "platform/CTranslation.h"

namespace {

const char* const kCatalogue = QV_SOURCE_DIR "/res/i18n/quorvane_en.ts";

struct TranslationCatalogueTest : ::testing::Test {
    pugi::xml_document ts;
    // A fatal failure in SetUp keeps the test body from running, so no test loops over an empty
    // document.
    void SetUp() override { ASSERT_TRUE(ts.load_file(kCatalogue)) << kCatalogue; }
    // The current language outlives the fixture, so it goes back to Russian for the tests that
    // follow.
    void TearDown() override { CLanguage::SetCurrent(CLanguage::kRussian); }
};

}  // namespace

TEST_F(TranslationCatalogueTest, EveryTextHasAFinishedEnglishTranslation) {
    int messages = 0;
    for (pugi::xml_node context : ts.child("TS").children("context")) {
        for (pugi::xml_node message : context.children("message")) {
            ++messages;
            const pugi::xml_node translation = message.child("translation");
            const std::string where = std::string(context.child_value("name")) + ": " + message.child_value("source");
            // Qt's tools mark an entry that is not done with a type such as "unfinished". pugixml
            // gives an empty text for a missing attribute, so a finished entry passes.
            EXPECT_STREQ(translation.attribute("type").value(), "") << where;
            EXPECT_STRNE(translation.text().get(), "") << where;
        }
    }
    // With a wrong element name the loops would find nothing and pass; this lower bound prevents
    // that.
    EXPECT_GT(messages, 200);
}

TEST_F(TranslationCatalogueTest, TheCoreReadsItsEnglishFromTheGeneratedTable) {
    const char* damaged = QV_TR("Core", "Неподдерживаемый формат файла.");
    // While Russian is current, QV_TR gives the source text itself.
    EXPECT_STREQ(damaged, "Неподдерживаемый формат файла.");
    CLanguage::SetCurrent(CLanguage::kEnglish);
    EXPECT_STREQ(QV_TR("Core", "Неподдерживаемый формат файла."), "Unsupported file format.");
    // A text the table lacks comes back unchanged, so a gap shows Russian and not an empty label.
    EXPECT_STREQ(CTranslation::Text("a text of no catalogue"), "a text of no catalogue");
    // Every text of the context "Core" is in the table.
    for (pugi::xml_node context : ts.child("TS").children("context")) {
        if (std::string(context.child_value("name")) != "Core") continue;
        for (pugi::xml_node message : context.children("message"))
            EXPECT_STREQ(CTranslation::English(message.child_value("source")), message.child("translation").text().get())
                << message.child_value("source");
    }
}

namespace {

// The string literals of a C++ source holding a Cyrillic letter, with adjacent literals
// joined and escapes read as the compiler and lupdate read them; comments are skipped.
std::vector<std::string> RussianLiterals(const std::string& code) {
    std::vector<std::string> found;
    std::string current;
    bool open = false;  // a literal was read and only blanks followed it yet
    // Ends the literal collected so far. 0xD0 and 0xD1 are the UTF-8 lead bytes of U+0400 to
    // U+047F, which include the Russian letters, so a literal without either byte is dropped.
    const auto flush = [&] {
        if (open && current.find_first_of("\xD0\xD1") != std::string::npos) found.push_back(current);
        current.clear();
        open = false;
    };
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            // Comments do not flush, so two literals with only a comment between them are still
            // joined, as the compiler joins them.
            i = code.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            i = code.find("*/", i + 2);
            if (i == std::string::npos) break;
            // find gave the place of '*'; this moves on to '/', and the loop's own step then
            // passes it.
            ++i;
        } else if (c == '\'') {
            // Character literals are stepped over whole, or the quote in '"' would open a string
            // and turn the rest of the file inside out.
            flush();
            for (++i; i < code.size() && code[i] != '\''; ++i)
                if (code[i] == '\\') ++i;
        } else if (c == '"') {
            if (i > 0 && code[i - 1] == 'R') {  // a raw string: skipped whole
                flush();
                const size_t paren = code.find('(', i);
                // The text between the quote and the parenthesis is the raw string's delimiter:
                // R"x( ends only at )x", and R"( at )".
                const std::string end = ")" + code.substr(i + 1, paren - i - 1) + "\"";
                // Leaves i on the closing quote, so the loop goes on just after the raw string.
                i = code.find(end, paren) + end.size() - 1;
                continue;
            }
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                if (code[i] != '\\') {
                    current += code[i];
                    continue;
                }
                // Steps over the backslash and takes the character after it, so an escaped quote
                // joins the text and does not end the loop.
                switch (code[++i]) {
                    case 'n': current += '\n'; break;
                    case 't': current += '\t'; break;
                    case 'r': current += '\r'; break;
                    default: current += code[i]; break;
                }
            }
            // The literal is not stored yet: another one may follow after blanks and belong to the
            // same text.
            open = true;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            // Any other code, such as a comma or a bracket, separates literals.
            flush();
        }
    }
    // A literal at the very end of the code has nothing after it to flush it.
    flush();
    return found;
}

}  // namespace

// A Russian text written in the designer or in the core's messages and left out of the
// catalogue would show in Russian in the English edition.
TEST_F(TranslationCatalogueTest, EveryRussianLiteralOfTheProgramIsInTheCatalogue) {
    // Takes the sources of all contexts together, so a text passes whichever context it stands in.
    std::set<std::string> sources;
    for (pugi::xml_node context : ts.child("TS").children("context"))
        for (pugi::xml_node message : context.children("message")) sources.insert(message.child_value("source"));
    // generators/ writes the menus' scripts and pages, whose texts stay as they are (so it
    // is not read); a text that quotes such a page word is left too, by a piece of it.
    const std::set<std::pair<std::string, std::string>> quotingPageTexts = {
        {"cli/CExportModernCommand.cpp", "\"Меню\" for a Russian menu"},
    };
    int literals = 0;
    for (const char* folder : {"app", "dialogs", "platform", "model", "document", "cli"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(QV_SOURCE_DIR "/") + folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string name = std::filesystem::relative(entry.path(), QV_SOURCE_DIR).string();
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const std::string& text : RussianLiterals(code)) {
                ++literals;
                const auto quotes = [&](const auto& exempt) {
                    // Both parts must match, so the exemption holds for one file and only for
                    // texts with that piece.
                    return exempt.first == name && text.find(exempt.second) != std::string::npos;
                };
                if (std::any_of(quotingPageTexts.begin(), quotingPageTexts.end(), quotes)) continue;
                EXPECT_TRUE(sources.count(text)) << name << ": \"" << text << "\"";
            }
        }
    }
    // Guards against a wrong folder or a broken scanner, with which nothing would be found and
    // nothing could fail.
    EXPECT_GT(literals, 300);
}

TEST(RussianLiteralsTest, ReadsLiteralsAsTheCompilerDoes) {
    // The first two literals join into one. The commented ones and the raw string are skipped, the
    // quote in the character literal opens nothing, and "x" has no Cyrillic letter, so two texts
    // remain.
    const std::string code = "a(\"Один\\n\" \"два\"); // \"Три\"\n/* \"Четыре\" */ b('\"', \"x\", R\"(Пять\")\", \"Шесть\\\"\");";
    EXPECT_EQ(RussianLiterals(code), (std::vector<std::string>{"Один\nдва", "Шесть\""}));
}
