#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "generators/CScriptSink.h"
#include "generators/CScriptWriter.h"

TEST(ScriptWriter, FillsNamedValuesWhereverTheyStand) {
    std::string out = "var a;";
    CScriptWriter w(out);
    w.Write("id${id}_${n}:${big} ${id}${id}{ ${neg} }$", {{"id", "7"}, {"n", 0}, {"big", INT64_MAX}, {"neg", -12}});
    EXPECT_EQ(out, "var a;id7_0:9223372036854775807 77{ -12 }$");
    // Values are never read as templates: a typed "${x}" is written as it stands.
    w.Append("|").Write("<b>${label}</b>", {{"label", "${x} 100%"}});
    EXPECT_EQ(out, "var a;id7_0:9223372036854775807 77{ -12 }$|<b>${x} 100%</b>");
    EXPECT_EQ(CScriptWriter::Fill("${a}${b}", {{"b", 2u}, {"a", "one"}}), "one2");
}

// Values made on the spot stay whole for as long as a list of fields is kept.
TEST(ScriptWriter, AKeptListHoldsItsOwnTexts) {
    const CScriptWriter::Fields f = {{"a", std::string(100, 'x')}, {"b", std::to_string(12345678901234)}};
    const std::string other(100, 'y');  // would take the place a dropped text left
    EXPECT_EQ(CScriptWriter::Fill("${a}|${b}", f), std::string(100, 'x') + "|12345678901234");
    EXPECT_EQ(other, std::string(100, 'y'));
}

TEST(ScriptWriter, AFaultyTemplateLeavesTheTextAsItWas) {
    std::string out = "kept";
    CScriptWriter w(out);
    for (const char* faulty : {"x ${missing} y", "x ${id", "x ${} y"})
        EXPECT_THROW(w.Write(faulty, {{"id", "1"}}), std::logic_error) << faulty;
    EXPECT_EQ(out, "kept");
}

TEST(ScriptWriter, SpillsLargeTextsToTheSink) {
    struct Sink : CScriptSink {
        std::string got;
        void Write(std::string_view text) override { got.append(text); }
    } sink;
    std::string out;
    CScriptWriter w(out, &sink);
    w.Append("small").Spill();
    EXPECT_EQ(sink.got, "");
    w.Append(std::string(CScriptSink::kSpillSize, 'x')).Spill();
    EXPECT_EQ(sink.got.size(), CScriptSink::kSpillSize + 5);
    EXPECT_TRUE(out.empty());
}
