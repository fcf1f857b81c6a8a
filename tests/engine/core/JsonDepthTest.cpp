// The depth measured before JSON text reaches the parser: brackets outside strings, escapes honoured,
// refused past the limit however long the text.
#include "engine/core/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace depth = engine::JsonDepth;

std::string Arrays(std::size_t n) { return std::string(n, '[') + std::string(n, ']'); }

TEST(JsonDepth, CountsArraysAndObjectsOutsideStringsOnly) {
    struct Case {
        std::string text;
        std::size_t depth;  // the smallest limit the text is within
    };
    const Case cases[] = {
        {"", 0},
        {"7", 0},
        {R"("[[[{{{")", 0},
        {"[]", 1},
        {"{}", 1},
        {R"({"a":[1,{"b":[]}],"c":{}})", 4},
        {R"(["]]]]", ["[", "{"]])", 2},
        {R"(["a \" [ still a string", []])", 2},
        {R"(["a backslash \\", [[]]])", 3},
        {R"(["\\\"[", "\\\\"])", 1},
        {"[[]][[]][[]]", 2},
        {"]]]][[", 2},        // not JSON: measured as far as it goes
        {R"(["open [[)", 1},  // a string that never ends hides the rest
        {Arrays(64), 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(depth::Within(c.text, c.depth));
        if (c.depth > 0) {
            EXPECT_FALSE(depth::Within(c.text, c.depth - 1));
        }
    }
}

TEST(JsonDepth, TheDefaultLimitTakesWhatTheGameWritesAndRefusesTheDeepest) {
    EXPECT_TRUE(depth::Within(Arrays(depth::kMaxDepth)));
    EXPECT_FALSE(depth::Within(Arrays(depth::kMaxDepth + 1)));
    EXPECT_FALSE(depth::Within(Arrays(100'000)));
    EXPECT_FALSE(depth::Within(std::string(100'000, '{'))) << "unclosed counts too";
    EXPECT_EQ(depth::TooDeep(), "nested deeper than 64 arrays and objects");
}

}  // namespace
