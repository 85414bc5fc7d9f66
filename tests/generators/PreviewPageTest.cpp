// The preview page around the inline script.
#include "GeneratedScriptGolden.h"
#include "generators/CMarkup.h"
#include "generators/CPageHead.h"
#include "generators/CPreviewPage.h"

using namespace golden;

namespace {
bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Binary mode keeps the CR LF pairs that the comparison depends on. A file that cannot be opened
// yields an empty string, which shows up as a mismatch in the test.
std::string ReadData(const std::string& name) {
    std::ifstream in(std::string(QV_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}
}  // namespace

TEST(PreviewPage, WholePageOfAStandardMenu) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    m.BaseHref = "http://example.org/";
    m.Charset = 4;
    m.FontColor = 0x000080;
    Sub(m, Top(m, "Home", "1"), "News", "2");
    Top(m, "About", "3");
    // BuildPreviewPage stops before the end of the document, so ClosingTags has to be added to get
    // the whole page.
    const std::string page = CPreviewPage::BuildPreviewPage(m, true) + CPreviewPage::ClosingTags();
    const std::string script = CScriptGenerator::Generate(m, 0);
    // Only the head and the tail are stored as files. The script between them is generated afresh
    // with the preview mode 0, so a change to the script does not make these two files stale.
    const std::string expected = ReadData("gen-preview-standard/head.htm") + script + "</script>\n" +
                                 ReadData("gen-preview-standard/tail.htm");
    EXPECT_EQ(page, expected);
}

TEST(PreviewPage, HeadLinesFollowTheirSettings) {
    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    m.DocType = 0;
    // A lone slash as base address and charset 0 each leave their line out of the head.
    m.BaseHref = "/";
    m.Charset = 0;
    std::string page = CPreviewPage::BuildPreviewPage(m, false);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(page.rfind("<html><head>\r\n<title>Orvanta Quorvane</title>\r\n</head>\n<body>\n<script language=\"javascript\">", 0),
              0u);
    m.BaseHref = "ab";
    m.Charset = 7;
    page = CPreviewPage::BuildPreviewPage(m, false);
    EXPECT_TRUE(Has(page, "<title>Orvanta Quorvane</title>\r\n<base href=\"ab\">\n<META HTTP-EQUIV=\"Content-Type\"  "
                          "CONTENT=\"text/html; CHARSET=windows-1254\">\r\n</head>\n"));
    m.Charset = 8;  // outside the table: no charset line
    EXPECT_FALSE(Has(CPreviewPage::BuildPreviewPage(m, false), "META"));
    // The second argument is the line end after the base line: CR LF here, while the preview page
    // above has a bare line feed there. Charset is still 8, so no charset line follows.
    EXPECT_EQ(CPageHead::Build(m, "\r\n"), "<html><head>\r\n<title>Orvanta Quorvane</title>\r\n<base href=\"ab\">\r\n");
}

TEST(PreviewPage, ScriptEndInsideTheMenuIsEscaped) {
    // The match ignores case and needs no closing bracket. Only a backslash is put before the
    // slash, so the letters keep their case, and the cut-off </scrip is left alone.
    EXPECT_EQ(CPreviewPage::EscapeScriptEnd("a</script>b</SCRIPT x</ScRiPt</scrip<"),
              "a<\\/script>b<\\/SCRIPT x<\\/ScRiPt</scrip<");
    EXPECT_EQ(CPreviewPage::EscapeScriptEnd(""), "");

    CMenuDef m;
    Reset(m, MENU_STANDARD, STYLE_HORIZONTAL);
    Top(m, "a</script>b", "1");
    m.ExtraHtml = "<script>x()</SCRIPT>";
    const std::string page = CPreviewPage::BuildPreviewPage(m, false);
    // The checks below look only at the text between the opening tag and the page's own script
    // end, because the NOSCRIPT list after it holds the same label unescaped.
    const size_t open = page.find("<script language=\"javascript\">");
    const size_t close = page.find("</script>\n");
    ASSERT_NE(close, std::string::npos);
    // The only script end is the page's own, right before the NOSCRIPT list.
    EXPECT_EQ(page.substr(close), "</script>\n" + CMarkup::GetNoScriptHtml(m));
    EXPECT_TRUE(Has(page.substr(open, close - open), ">a<\\/script>b</a>"));
    EXPECT_TRUE(Has(page.substr(open, close - open), "<script>x()<\\/SCRIPT>"));
    // The exported script is written as it is.
    EXPECT_TRUE(Has(CScriptGenerator::Generate(m, 1), ">a</script>b</a>"));
    // The NOSCRIPT list is HTML after the script element and keeps the text.
    EXPECT_TRUE(Has(CMarkup::GetNoScriptHtml(m), ">a</script>b</a>"));
}
