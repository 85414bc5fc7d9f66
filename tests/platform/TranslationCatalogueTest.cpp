#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "platform/CLanguage.h"
#include "platform/CTranslation.h"

namespace {

const char* const kCatalogue = QV_SOURCE_DIR "/res/i18n/quorvane_en.ts";

struct TranslationCatalogueTest : ::testing::Test {
    pugi::xml_document ts;
    void SetUp() override { ASSERT_TRUE(ts.load_file(kCatalogue)) << kCatalogue; }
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
            EXPECT_STREQ(translation.attribute("type").value(), "") << where;
            EXPECT_STRNE(translation.text().get(), "") << where;
        }
    }
    EXPECT_GT(messages, 200);
}

TEST_F(TranslationCatalogueTest, TheCoreReadsItsEnglishFromTheGeneratedTable) {
    const char* damaged = QV_TR("Core", "Неподдерживаемый формат файла.");
    EXPECT_STREQ(damaged, "Неподдерживаемый формат файла.");
    CLanguage::SetCurrent(CLanguage::kEnglish);
    EXPECT_STREQ(QV_TR("Core", "Неподдерживаемый формат файла."), "Unsupported file format.");
    EXPECT_STREQ(CTranslation::Text("a text of no catalogue"), "a text of no catalogue");
    // Every text of the context "Core" is in the table.
    for (pugi::xml_node context : ts.child("TS").children("context")) {
        if (std::string(context.child_value("name")) != "Core") continue;
        for (pugi::xml_node message : context.children("message"))
            EXPECT_STREQ(CTranslation::English(message.child_value("source")), message.child("translation").text().get())
                << message.child_value("source");
    }
}
