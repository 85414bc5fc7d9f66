// A file of many tiny item records (seven bytes each in a 1.0 file) would take some
// sixty times its size in memory; such a file is refused as invalid, while a file whose
// items fit the memory every file may use still loads whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "support/CRecordingUI.h"
#include "model/CMenuDef.h"
#include "model/CProjectFile.h"
#include "platform/CArchiveException.h"

namespace {

// The 1.0 project's header and menu record, then count empty top items.
std::vector<uint8_t> TinyItems(size_t count) {
    std::ifstream in(QV_TEST_DATA "/files/v1_0.qvrp", std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    constexpr std::string_view kTop = "\x04TITM";
    const auto first = std::search(file.begin(), file.end(), kTop.begin(), kTop.end());
    std::vector<uint8_t> bytes(file.begin(), first);
    for (size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), {4, 'T', 'I', 'T', 'M', 0, 0});
    bytes.insert(bytes.end(), {4, 'E', 'M', 'N', 'U'});
    return bytes;
}

TEST(ItemCountBound, TooManyTinyItemsAreRefusedAsInvalid) {
    const std::vector<uint8_t> bytes = TinyItems(400000);  // 2.8 MB, some 170 MB of items
    CRecordingUI ui;
    CMenuDef m;
    EXPECT_THROW(CProjectFile::Parse(bytes.data(), bytes.size(), m, ui), CArchiveException);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "This file is not valid Quorvane project.");
}

TEST(ItemCountBound, ItemsThatFitLoadWhole) {
    const std::vector<uint8_t> bytes = TinyItems(100000);
    CRecordingUI ui;
    CMenuDef m;
    CProjectFile::Parse(bytes.data(), bytes.size(), m, ui);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(CMenuDef::CountItems(m.FirstItem), 100000);
}

}  // namespace
