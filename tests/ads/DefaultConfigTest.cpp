/*
 * Checks how default settings are read from comma-separated text, and that the bundled table holds
 * options under five keys.
 */
#include "ads/DefaultConfig.h"

#include <gtest/gtest.h>

#include "ads/OptionTable.h"

namespace {

TEST(DefaultConfig, ReadsTheThirdColumnAfterTheHeader) {
    // The first row is skipped although its key looks real, and "short,x" is dropped for lack of a
    // third column.
    const auto params =
        DefaultConfig::Parse("ad_opts,header,x=1\r\nad_opts,about,banner_on=1\r\nshort,x\nk,,v=1;w=2\n");
    EXPECT_EQ(params, (std::map<std::string, std::string>{{"ad_opts", "banner_on=1"}, {"k", "v=1;w=2"}}));
}

TEST(DefaultConfig, TheBundledDefaultsCarryTheAdSettings) {
    DefaultConfig config;
    EXPECT_EQ(config.GetValue("ad_provider"), "");
    config.Init();
    ASSERT_TRUE(config.Ready());
    for (const char* key : {"ad_provider", "app_opts", "ad_opts", "full_opts_extra", "fb_share"}) {
        EXPECT_GT(OptionTable::Parse(config.GetValue(key)).Count(), 0u) << key;
    }
}

}  // namespace
