/*
 * Feeds short option texts to OptionTable::Parse and checks the items, their order and the lookup
 * by key.
 */
#include "ads/OptionTable.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::pair<std::string, std::string>>;

// In the first case "b" has no equals sign and "=3" no key, so both are dropped; "c=x=y" splits at
// its first sign, and the second "a" overwrites 1 with 2.
TEST(OptionTable, ParsesItemsByTheirFirstEqualsSign) {
    const std::pair<std::string, Items> cases[] = {
        {"a=1;b;=3;c=x=y;a=2", {{"a", "2"}, {"c", "x=y"}}},  // later keys win in their first place
        {"", {}},
        {";;;", {}},
        {" k = v ;k2=", {{" k ", " v "}, {"k2", ""}}},  // nothing trimmed, empty values kept
        {"z=1;y=2;x=3", {{"z", "1"}, {"y", "2"}, {"x", "3"}}},
        {"K=1;k=2", {{"K", "1"}, {"k", "2"}}},
    };
    for (const auto& [text, items] : cases) {
        const OptionTable table = OptionTable::Parse(text);
        EXPECT_EQ(table.Items(), items) << text;
        for (const auto& [key, value] : items) {
            ASSERT_NE(table.Find(key), nullptr) << text;
            EXPECT_EQ(*table.Find(key), value) << text;
        }
    }
    EXPECT_EQ(OptionTable::Parse("a=1").Find("b"), nullptr);
}

}  // namespace
