/*
 * Checks which addresses may be opened: market details links and https pages pass, while other
 * schemes, other market links, and texts with spaces or line breaks are refused.
 */
#include "engine/device/LinkOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"

namespace {

TEST(LinkOpener, OpensOnlyTheGamesSchemesAsOneArgument) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"market://details?id=org.brickfall.game", true},
        {"https://example.org/page", true},
        {"market://search?q=x", false},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::LinkOpener::Allowed(c.url), c.allowed) << c.url;
    // The scheme is an allowed one, so only the length of 3010 characters can get this refused.
    EXPECT_EQ(engine::LinkOpener::Allowed("https://x/" + std::string(3000, 'a')), false);

    engine::Application::headless = true;  // nothing is started in a test
    EXPECT_TRUE(engine::LinkOpener::Open("market://details?id=a.b"));
    EXPECT_FALSE(engine::LinkOpener::Open("file:///x"));
    // The refused file link has not replaced the last one accepted.
    EXPECT_EQ(engine::LinkOpener::LastOpened(), "market://details?id=a.b");
}

}  // namespace
