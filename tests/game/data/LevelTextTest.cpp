// The level text: lines, floors, cells and the configuration line's target, including the bad text
// that must read as empty cells with a clear reason instead of stopping the game.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/data/LevelText.h"

using level_text::Floors;

namespace {

// Checks the functions that turn level text into numbers. SplitLines cuts a resource into lines,
// DecodeFloors cuts a line at commas into floors and at semicolons into cells, and ConfigTarget
// takes the target from a configuration line. Bad input does not stop the reading: a usable value
// comes back together with an error text.
TEST(LevelText, WindowsAndUnixLineEndsGiveTheSameLinesAndBlankLinesAddNone) {
    const std::vector<std::string> expected = {"1;2", "3;4", "5"};
    EXPECT_EQ(level_text::SplitLines("1;2\r\n3;4\r\n5\r\n"), expected);
    EXPECT_EQ(level_text::SplitLines("1;2\n3;4\n5\n"), expected);
    EXPECT_EQ(level_text::SplitLines("\r\n1;2\n\n\r\n3;4\r\n\r\n5"), expected);
    EXPECT_TRUE(level_text::SplitLines("\r\n\n").empty());
}

TEST(LevelText, EmptyFloorSegmentsAreSkipped) {
    // A segment with nothing in it, also after the last comma, adds no floor and is no error.
    const level_text::DecodedFloors decoded = level_text::DecodeFloors("1;0;2,,0;1;1,");
    EXPECT_EQ(decoded.floors, (Floors{{1, 0, 2}, {0, 1, 1}}));
    EXPECT_TRUE(decoded.error.empty());
    EXPECT_EQ(level_text::DecodeFloors(",,-4;19;+3").floors, (Floors{{-4, 19, 3}}));
    EXPECT_TRUE(level_text::DecodeFloors("").floors.empty());
}

TEST(LevelText, AnUnreadableCellReadsEmptyAndNamesWhere) {
    struct Case {
        const char* text;
        Floors floors;
        const char* error;
    };
    // Floors and columns count from 0. An unreadable cell becomes 0 instead of being dropped, so
    // the 4 in "3;x;4" keeps its column. Unlike a trailing comma, a trailing semicolon opens one
    // more cell, which is then reported as empty.
    const Case cases[] = {
        {"1;;2", {{1, 0, 2}}, "floor 0, column 1: an empty cell"},
        {"1;1,3;x;4", {{1, 1}, {3, 0, 4}}, "floor 1, column 1: \"x\" is not a whole number"},
        {"2147483648", {{0}}, "floor 0, column 0: \"2147483648\" is not a whole number"},
        {"1;2;", {{1, 2, 0}}, "floor 0, column 2: an empty cell"},
    };
    for (const Case& c : cases) {
        const level_text::DecodedFloors decoded = level_text::DecodeFloors(c.text);
        EXPECT_EQ(decoded.floors, c.floors) << c.text;
        EXPECT_EQ(decoded.error, c.error) << c.text;
    }
}

TEST(LevelText, IntegersAcceptASignAndBlanksAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Blanks around the number are dropped, including a carriage return left from a line end, but
    // a blank inside it is refused. Both ends of the 32-bit range are accepted, and one above the
    // maximum gives no value instead of wrapping round.
    const Case cases[] = {
        {"0", 0},
        {"-4", -4},
        {"+19", 19},
        {" 7\r", 7},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(level_text::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(LevelText, TheTargetIsTheFourthColumnWithFiftyWhenThereIsNone) {
    struct Case {
        const char* line;
        int target;
        bool error;
    };
    // A line with fewer than four columns gives 50 without an error. A fourth column that is
    // empty, not a number or not positive also gives 50, but with an error. Further columns are
    // ignored.
    const Case cases[] = {
        {"7,0,0,40", 40, false}, {"7,0,0", 50, false},   {"", 50, false},      {"7,0,0,40,9", 40, false},
        {"7,0,0,0", 50, true},   {"7,0,0,-3", 50, true}, {"7,0,0,", 50, true}, {"7,0,0,abc", 50, true},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(level_text::ConfigTarget(c.line, &error), c.target) << c.line;
        EXPECT_EQ(!error.empty(), c.error) << c.line << ": " << error;
    }
}

TEST(LevelText, SplitKeepsEmptyPieces) {
    // The separator at the end yields a last empty piece, so three commas give four pieces.
    EXPECT_EQ(level_text::Split("1,,3,", ','), (std::vector<std::string>{"1", "", "3", ""}));
}

}  // namespace
