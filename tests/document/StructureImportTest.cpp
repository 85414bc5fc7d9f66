/*
 * Feeds web pages, sitemaps, CSV tables, text outlines and JSON to the structure import and checks
 * the trees or refusals that come back. Import holds the order the tests rely on: the kind of
 * source is detected from the bytes, the bytes are read into a CImportTree, and the tree is then
 * flattened to three levels. OutlineOf prints such a tree as text, so a whole structure is
 * compared as one string. Bad input surfaces as a CImportError whose message is checked, in
 * Russian unless a CCoreEnglish object is alive. Apply is the last stage and puts a tree into a
 * CMenuDef under a code page.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "document/import/CStructureImport.h"
#include "model/CMenuDef.h"
#include "model/CMenuItem.h"
#include "support/CCoreEnglish.h"

namespace {
using Source = CStructureImport::Source;

// Binary mode hands the import the file's exact bytes, which matters for byte order marks, line
// ends and single-byte code pages. A file that cannot be opened gives an empty string, not an
// error here. The signature also lets this function serve as the file reader for sitemap indexes.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/import/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The tree as lines "  Text <url> [target] {tooltip}", two spaces a level.
void Outline(const std::vector<CImportItem>& items, int depth, std::string& out) {
    for (const CImportItem& i : items) {
        // An item without text still gets its line: the empty item under Support in mega-menu.html
        // shows as two spaces and a line end.
        out += std::string(2 * depth, ' ') + i.text;
        if (!i.url.empty()) out += " <" + i.url + ">";
        if (!i.target.empty()) out += " [" + i.target + "]";
        if (!i.tooltip.empty()) out += " {" + i.tooltip + "}";
        out += "\n";
        // Children follow their parent directly, so the lines come in document order and depth
        // shows only in the indent.
        Outline(i.children, depth + 1, out);
    }
}

CImportTree Import(const std::string& bytes, const std::string& select = {},
                   const CSitemapImport::FileReader& files = {}) {
    // The file reader comes into play when a sitemap index names further sitemaps; the other
    // sources are read from the bytes alone.
    CImportTree tree = CStructureImport::Read(bytes, CStructureImport::Detect(bytes), select, files);
    // Flatten changes the tree in place and sets the count of moved items, so both the outline and
    // the flattened field must be looked at after it.
    CStructureImport::Flatten(tree);
    return tree;
}

std::string OutlineOf(const CImportTree& tree) {
    std::string out;
    Outline(tree.items, 0, out);
    return out;
}
}  // namespace

TEST(StructureImport, EachSourceGivesTheTreeItHolds) {
    struct Case {
        const char* file;
        Source source;
        // An empty selector leaves the choice of the list to the import: page.html then gives its
        // header navigation, while "footer ul.legal" gives the two legal links.
        const char* select;
        const char* tree;
        // Items moved up from below the third level. In tabs.txt these are Deep and Deeper, which
        // end up beside Gaming, so the count is 2.
        size_t flattened;
        const char* dropped;
    } cases[] = {
        // The header's <nav> of a windows-1252 page, its mega-menu columns as sub items;
        // the footer list is left out.
        {"page.html", Source::Html, "",
         "Start </>\nProdukte <products/>\n  Laptops\n    Gaming & more <products/laptops/gaming.html> {Fast ones}\n"
         "    B\xC3\xBCro <products/laptops/office.html> [_blank]\n  Zubeh\xC3\xB6r\n    Taschen <acc/bags.html>\n"
         "Kontakt <contact.html>\n",
         0, ""},
        {"page.html", Source::Html, "footer ul.legal", "Impressum <imprint.html>\nDatenschutz <privacy.html>\n", 0, ""},
        // Column headings over their lists (one a link), an empty item kept; the logo and a
        // second link of an item are told as left out.
        {"mega-menu.html", Source::Html, "",
         "Products </products/>\n  Laptops\n    Gaming </laptops/gaming>\n    Business </laptops/business>\n"
         "  Phones </phones/> {All phones}\n    Android </phones/android> [_blank]\nSupport\n  FAQ <faq.html>\n  \n",
         0, "2 ссылки навигации рядом с первой ссылкой пункта или вне её списков"},
        // The shop's sitemap is named twice and read once.
        {"sitemap-index.xml", Source::Sitemap, "",
         "Shop <https://example.com/shop/>\n  Gift cards <https://example.com/shop/gift-cards>\n"
         "Blog <https://example.com/blog/>\n",
         0, "1 карта сайта, которую индекс называет ещё раз (каждая читается однажды)"},
        {"bom-semicolon.csv", Source::Csv, "",
         "Products, all <products.html>\n  Say \"hi\" <hi.html>\nContact <contact.html>\n", 0, ""},
        {"extra-column.csv", Source::Csv, "", "Home <index.html>\n  News <news.html>\n", 0, "1 столбец (notes)"},
        {"path.csv", Source::Csv, "",
         "Products <products.html>\n  Laptops\n    Gaming <gaming.html> {Fast, very}\n    Office <office.html>\n"
         "About <about.html>\n",
         0, ""},
        {"tabs.txt", Source::Outline, "",
         "Home <index.html>\nProducts <products.html>\n  Laptops <laptops.html>\n    Gaming <gaming.html>\n"
         "    Deep <deep.html>\n    Deeper <deeper.html>\n  Phones\nContact <contact.html>\n",
         2, ""},
        {"markers.txt", Source::Outline, "",
         "Home <index.html>\nProducts <products.html>\n  Laptops <laptops.html>\n  Phones\nContact\n", 0, ""},
        {"four-spaces.txt", Source::Outline, "",
         "Home <index.html>\nProducts\n  Laptops <laptops.html>\n  Phones <phones.html>\n    Android <android.html>\n"
         "Contact <contact.html>\n",
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = Fixture(c.file);
        EXPECT_EQ(CStructureImport::Detect(bytes), c.source);
        // Fixture is passed as the reader, so the sitemaps named by sitemap-index.xml are taken
        // from the same test folder.
        const CImportTree tree = Import(bytes, c.select, Fixture);
        EXPECT_EQ(OutlineOf(tree), c.tree);
        EXPECT_EQ(tree.flattened, c.flattened);
        // An empty expected text stands for an empty list; the check on empty() keeps dropped[0]
        // from being read when nothing was left out.
        EXPECT_EQ(tree.dropped.empty() ? std::string() : tree.dropped[0], c.dropped);
    }
}

// 500 addresses four levels deep: levels from the paths, texts from the last segment or a
// title, the fourth level moved into the third.
TEST(StructureImport, ASitemapGivesLevelsFromItsPaths) {
    std::string xml = "<?xml version=\"1.0\"?>\n<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n"
                      "<url><loc>https://shop.example/</loc></url>\n";
    // The home address already counts as one, so the loops stop after 499 deep pages, one short of
    // the 5 * 10 * 10 they could make.
    int count = 1;
    for (int a = 0; a < 5 && count < 500; ++a)
        for (int b = 0; b < 10 && count < 500; ++b)
            for (int c = 0; c < 10 && count < 500; ++c, ++count)
                xml += "<url><loc>https://shop.example/area-" + std::to_string(a) + "/part_" + std::to_string(b) +
                       "/gaming-laptops-" + std::to_string(c) + "/deep.html</loc></url>\n";
    // This address comes after the pages below it, so it has to fill in the area-0 item their
    // paths already made, not add a second one. Its title takes the place of the text derived from
    // the path.
    xml += "<url><loc>https://shop.example/area-0/</loc><title>Area &amp; zero</title></url>\n</urlset>\n";
    ASSERT_EQ(count, 500);
    const CImportTree tree = Import(xml);
    // Home and the five areas; the asserts stop the test before the indexing below could run past
    // the end.
    ASSERT_EQ(tree.items.size(), 6u);
    EXPECT_EQ(tree.items[0].text, "Home");
    EXPECT_EQ(tree.items[1].text, "Area & zero");
    EXPECT_EQ(tree.items[1].url, "https://shop.example/area-0/");
    EXPECT_EQ(tree.items[2].text, "Area 1");
    // No entry names area-1 itself. The item exists because longer paths pass through it, so it
    // has a text and no address.
    EXPECT_EQ(tree.items[2].url, "");
    EXPECT_EQ(tree.items[1].children[0].text, "Part 0");
    EXPECT_EQ(tree.items[1].children[0].children[0].text, "Gaming laptops 0");
    // deep.html was the child of "Gaming laptops 0" on level four; flattening puts it right after
    // its former parent.
    EXPECT_EQ(tree.items[1].children[0].children[1].text, "Deep");
    EXPECT_EQ(tree.Height(), 3);
    // One deep.html under each of the 499 generated paths.
    EXPECT_EQ(tree.flattened, 499u);

    // An index names sitemaps lying beside it.
    const std::string index = "<sitemapindex><sitemap><loc>https://shop.example/s1.xml</loc></sitemap></sitemapindex>";
    // The reader is asked for the bare file name, not the full address, and the relative address
    // inside the sitemap is kept as written.
    const CImportTree fromIndex = Import(index, {}, [&](const std::string& name) {
        EXPECT_EQ(name, "s1.xml");
        return std::string("<urlset><url><loc>/news/</loc></url></urlset>");
    });
    EXPECT_EQ(OutlineOf(fromIndex), "News </news/>\n");
}

TEST(StructureImport, BadInputNamesWhereItStopped) {
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        {"broken-level.csv", "строка 3: уровень 3 идёт после уровня 1 без уровней между ними"},
        {"broken-quote.csv", "строка 2: поле в кавычках не закрыто"},
        {"broken-sitemap.xml", "строка 5: открывающий и закрывающий теги не совпадают"},
        {"broken.json", "это не JSON: parse error"},
        {"blank.txt", "в тексте структуры нет пунктов"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            Import(Fixture(c.file));
            // Reached only when Import returns without throwing, so a silently accepted file fails
            // the test.
            ADD_FAILURE() << "no error";
        } catch (const CImportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Import("<p>no links</p>"), CImportError);
    // The same page imports well in the first test, so the refusal here comes from the malformed
    // selector.
    EXPECT_THROW(Import(Fixture("page.html"), "div..x"), CImportError);
}

// A text the code page cannot hold is refused with its line and character; the menu keeps its items.
TEST(StructureImport, ATextTheCodePageCannotHoldIsRefusedAndTheMenuStaysAsItWas) {
    CMenuDef menu;
    menu.InsertItemAfter(nullptr)->Text = "Old";
    // Reading stands outside the try block: the text itself imports, and the refusal has to come
    // from Apply, where the code page is known.
    const CImportTree tree = Import(Fixture("codepage.txt"));
    try {
        CStructureImport::Apply(tree, "windows-1251", menu);
        ADD_FAILURE() << "no error";
    } catch (const CImportError& e) {
        const std::string message = e.what();
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the line number.
        EXPECT_EQ(message.rfind("строка 2: Символ «", 0), 0u) << message;
        EXPECT_NE(message.find("U+263A"), std::string::npos) << message;
    }
    ASSERT_TRUE(menu.FirstItem);
    EXPECT_EQ(menu.FirstItem->Text, "Old");
    EXPECT_EQ(menu.FirstItem->Next, nullptr);

    // A successful Apply replaces the former items: "Old" is gone and Home comes first.
    CStructureImport::Apply(Import(Fixture("markers.txt")), "windows-1251", menu);
    // The file holds five items, but CountItems gives 3, the top-level ones; Laptops and Phones
    // lie under Products.
    EXPECT_EQ(CMenuDef::CountItems(menu.FirstItem), 3);
    EXPECT_EQ(menu.FirstItem->Text, "Home");
    EXPECT_EQ(menu.FirstItem->Next->FirstChild->Url, "laptops.html");
}

// What an import says comes whole in the program's language: the counts, what was left
// out, the items moved up and a refusal with its line (the parser's own status too).
TEST(StructureImport, TheReportAndTheRefusalsAreInTheProgramsLanguage) {
    struct Case {
        bool english;
        std::string source;
        // The numbers 1, 2 and 8 or 9 cover the three Russian plural forms. Items are counted with
        // empty ones included, which makes 9 for mega-menu.html, and levels are counted after
        // flattening.
        const char* summary;
    } cases[] = {
        {false, Fixture("mega-menu.html"),
         "9 пунктов на 3 уровнях\nне взято: 2 ссылки навигации рядом с первой ссылкой пункта или вне её списков\n"},
        {true, Fixture("mega-menu.html"),
         "9 items on 3 levels\nleft out: 2 links of the navigation beside an item's first link or outside its lists\n"},
        {false, Fixture("tabs.txt"), "8 пунктов на 3 уровнях\n2 пункта глубже третьего уровня перенесены на третий уровень\n"},
        {true, Fixture("tabs.txt"), "8 items on 3 levels\n2 items below the third level became items of the third level\n"},
        {false, "Home\n", "1 пункт на 1 уровне\n"},
        {true, "Home\n", "1 item on 1 level\n"},
        {false, "Home\n\tNews\n", "2 пункта на 2 уровнях\n"},
        {true, "level,text,notes\n1,Home,x\n", "1 item on 1 level\nleft out: 1 column (notes)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        // The language must be set before Import, since the texts about what was left out are
        // already worded in the tree it returns. The object ends with each pass, so the next case
        // starts in Russian again.
        std::optional<CCoreEnglish> english;
        if (c.english) english.emplace();
        EXPECT_EQ(CStructureImport::Summary(Import(c.source)), c.summary);
    }
    const struct {
        bool english;
        std::string source;
        // The beginning of the message. For JSON it opens with the path to the offending value,
        // such as items[0] or menu.BorderSize.
        const char* message;
    } refusals[] = {
        {true, Fixture("broken-level.csv"), "line 3: level 3 follows level 1 without the levels between"},
        {true, Fixture("broken-sitemap.xml"), "line 5: Start-end tags mismatch"},
        {true, Fixture("blank.txt"), "the outline holds no items"},
        {false, R"({"items": [{"Text": "a", "Txt": "b"}]})", "items[0]: неизвестный ключ «Txt»"},
        {true, R"({"items": [{"Text": "a", "Txt": "b"}]})", "items[0]: unknown key \"Txt\""},
        {false, R"({"menu": {"MenuColor": "red"}})", "menu.MenuColor: ожидается цвет: число, \"#RRGGBB\" или \"none\", а не «red»"},
        {false, R"({"menu": {"BorderSize": 3000000000}})", "menu.BorderSize: 3000000000 вне диапазона -2147483648..2147483647"},
        {false, R"({"items": [], "extra": 1})", "(весь документ): неизвестный ключ «extra»"},
        {true, "{\"menu\": ", "not valid JSON: "},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.source);
        // Declared outside the try block, so the language still holds while the handler reads the
        // message.
        std::optional<CCoreEnglish> english;
        if (r.english) english.emplace();
        try {
            Import(r.source);
            ADD_FAILURE() << "no error";
        } catch (const CImportError& e) {
            // Only as many characters as expected are compared, because a parser may add its own
            // details, as after "not valid JSON: ".
            EXPECT_EQ(std::string(e.what()).substr(0, std::strlen(r.message)), r.message);
        }
    }
}
