/*
 * Checks how records declared with BF_JSON_RECORD, and plain values, turn into JSON text and back
 * through ToText and FromText. The sample records in recordtest cover the kinds of member the
 * tests need: numbers, enums, strings, lists, optionals, shared pointers and nested records. One
 * table fixes the exact text written, another the values read, and two more the error messages,
 * which carry the path to the bad value. Reading starts from a record's defaults and replaces the
 * target only on success. The last test joins both directions and also goes through nlohmann's own
 * conversion.
 */
#include "engine/store/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace recordtest {

// Members deliberately not in alphabetical order: the text must follow declaration order.
struct DataUserSave {
    int coins = 30;
    int bestScore = 0;
    int ballNum = 1;
    std::vector<std::vector<int>> boardList;
    bool operator==(const DataUserSave&) const = default;
};
// The macro sits in the record's own namespace and lists the members in the order in which they
// appear in the text. A member left out of the list would be neither written nor read.
BF_JSON_RECORD(DataUserSave, coins, bestScore, ballNum, boardList)

enum class GameMode { normal = 0, daily = 1, rotate = 2 };
// The underlying type is one byte, which sets the range for reading: 7 fits, while 300 is reported
// as out of range.
enum Plain : std::uint8_t { kZero = 0, kSeven = 7 };

struct Skin {
    std::string name = "classic";
    bool owned = true;
    bool operator==(const Skin&) const = default;
};
BF_JSON_RECORD(Skin, name, owned)

struct Everything {
    bool flag = false;
    // The default is not the enum's zero value, so a reader that zeroed absent members instead of
    // using defaults would be noticed.
    GameMode mode = GameMode::daily;
    Plain plain = kSeven;
    std::string text = "t";
    std::vector<std::string> names;
    std::optional<Skin> maybe;
    std::shared_ptr<Skin> ref;
    std::vector<Skin> skins;
    // std::vector<bool> hands out proxy objects instead of bool references, so generic list code
    // needs to cope with it separately.
    std::vector<bool> bits;
    double ratio = 0.5;
    std::int64_t big = -1;
};
BF_JSON_RECORD(Everything, flag, mode, plain, text, names, maybe, ref, skins, bits, ratio, big)

bool operator==(const Everything& a, const Everything& b) {
    // Compares what the pointers point to, since reading allocates a new Skin and the addresses
    // differ after a round trip. Two null pointers are equal; a null and a set one are not.
    const bool sameRef = (!a.ref && !b.ref) || (a.ref && b.ref && *a.ref == *b.ref);
    return a.flag == b.flag && a.mode == b.mode && a.plain == b.plain && a.text == b.text && a.names == b.names &&
           a.maybe == b.maybe && sameRef && a.skins == b.skins && a.bits == b.bits && a.ratio == b.ratio &&
           a.big == b.big;
}

// A record without members must still be accepted by the macro and be written as "{}".
struct Nothing {};
BF_JSON_RECORD(Nothing)

}  // namespace recordtest

namespace engine {
namespace {

using namespace recordtest;
using JsonRecord::FromText;
using JsonRecord::ToText;

// Gives every member a value other than its default, so a member lost in writing or reading shows
// up as a difference in the round trip.
Everything FilledEverything() {
    Everything e;
    e.flag = true;
    e.mode = GameMode::rotate;
    e.plain = kZero;
    e.text = "quote \" and ✓";
    // The empty string in the middle checks that empty entries keep their place in the list.
    e.names = {"a", "", "c"};
    e.maybe = Skin{"gold", false};
    e.ref = std::make_shared<Skin>(Skin{"ruby", true});
    e.skins = {Skin{}, Skin{"x", false}};
    e.bits = {true, false, true};
    e.ratio = 2.25;
    // This is 2^53 + 1; passing through a double would turn it into 9007199254740992.
    e.big = 9007199254740993;  // beyond a double's exact range: must stay an integer
    return e;
}

TEST(JsonRecord, WritesCompactTextInDeclarationOrder) {
    DataUserSave saved;
    saved.coins = 120;
    saved.boardList = {{1, 0, 1}, {}, {2}};
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // Expected texts are compared character for character, so spacing, member order and number
    // format are all fixed here. Saved data uses this format: an enum is written as its number,
    // and an unset optional or pointer as null.
    const Case cases[] = {
        {"fresh record", ToText(DataUserSave{}), R"({"coins":30,"bestScore":0,"ballNum":1,"boardList":[]})"},
        {"changed record", ToText(saved), R"({"coins":120,"bestScore":0,"ballNum":1,"boardList":[[1,0,1],[],[2]]})"},
        {"defaults with nulls", ToText(Everything{}),
         R"({"flag":false,"mode":1,"plain":7,"text":"t","names":[],"maybe":null,"ref":null,"skins":[],"bits":[],"ratio":0.5,"big":-1})"},
        {"filled", ToText(FilledEverything()),
         R"({"flag":true,"mode":2,"plain":0,"text":"quote \" and ✓","names":["a","","c"],"maybe":{"name":"gold","owned":false},"ref":{"name":"ruby","owned":true},"skins":[{"name":"classic","owned":true},{"name":"x","owned":false}],"bits":[true,false,true],"ratio":2.25,"big":9007199254740993})"},
        {"empty record", ToText(Nothing{}), "{}"},
        {"int", ToText(7), "7"},
        {"enum", ToText(GameMode::rotate), "2"},
        {"list of ints", ToText(std::vector<int>{2, 0, 0}), "[2,0,0]"},
        {"list of lists", ToText(std::vector<std::vector<int>>{{1, 2}, {3}}), "[[1,2],[3]]"},
        {"list of strings", ToText(std::vector<std::string>{"Level_1.txt", "b"}), R"(["Level_1.txt","b"])"},
        {"string", ToText(std::string("a\nb")), R"("a\nb")"},
        {"record through nlohmann", JsonRecord::Json(DataUserSave{}).dump(),
         R"({"coins":30,"bestScore":0,"ballNum":1,"boardList":[]})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST(JsonRecord, ReadsFromDefaultsAndSetsOnlyPresentMembers) {
    struct Case {
        const char* text;
        DataUserSave expected;
    };
    // Expected values are given in member order: coins, bestScore, ballNum, boardList. For
    // {"coins":120} only the first changes, giving 120, 0, 1 and an empty list, with 0 and 1
    // coming from the record's defaults.
    const Case cases[] = {
        {R"({"coins":120})", {120, 0, 1, {}}},
        {R"({})", {}},
        {R"({"coins":30,"bestScore":55,"ballNum":9,"boardList":[[1,0],[0,1]]})", {30, 55, 9, {{1, 0}, {0, 1}}}},
        {R"({"boardList":[[4]],"ballNum":2})", {30, 0, 2, {{4}}}},                            // any member order reads
        {R"({"coins":5,"shiny":true,"extra":{"deep":[1,[2]]},"more":null})", {5, 0, 1, {}}},  // unknown ignored
        {R"({"boardList":null})", {}},        // a missing list reads as empty
        {R"({"coins":3.0})", {3, 0, 1, {}}},  // a whole number with a fraction is that integer
        {" {\"coins\" : 1 ,\n \"bestScore\":2 } ", {1, 2, 1, {}}},
    };
    for (const Case& c : cases) {
        DataUserSave read;
        read.coins = -999;  // must be replaced by the defaults, not kept
        std::string error;
        EXPECT_TRUE(FromText(c.text, read, &error)) << c.text << ": " << error;
        EXPECT_EQ(read, c.expected) << c.text;
    }
}

TEST(JsonRecord, ReportsBadTextAndWrongTypesWithoutThrowing) {
    struct Case {
        const char* text;
        const char* errorContains;
    };
    // The messages name the place as well as the problem, with indexes counted from zero: in
    // [[1,2],[3,"x"]] the text is the second entry of the second list, hence boardList[1][1]. The
    // value 3000000000 is a valid integer but exceeds the 2147483647 an int can hold, so it is
    // refused instead of wrapping.
    const Case cases[] = {
        {"", "parse error"},
        {R"({"coins":)", "parse error"},
        {R"({"coins":1} trailing)", "parse error"},
        {"{\"coins\":1,\"name\":\"\xff\"}", "parse error"},
        {R"([1,2])", "expected an object, got array"},
        {R"(null)", "expected an object, got null"},
        {R"({"coins":"lots"})", "coins: expected an integer, got string"},
        {R"({"coins":null})", "coins: expected an integer, got null"},
        {R"({"coins":1.5})", "coins: expected an integer"},
        {R"({"coins":3000000000})", "coins: integer 3000000000 is out of range"},
        {R"({"coins":true})", "coins: expected an integer, got boolean"},
        {R"({"boardList":[1]})", "boardList[0]: expected an array, got number"},
        {R"({"boardList":[[1,2],[3,"x"]]})", "boardList[1][1]: expected an integer, got string"},
        {R"({"boardList":{}})", "boardList: expected an array, got object"},
    };
    // Every member differs from its default, so the comparison catches both a partly applied read
    // and a target that was reset to defaults before the failure.
    const DataUserSave sentinel{1, 2, 3, {{4}}};
    for (const Case& c : cases) {
        DataUserSave read = sentinel;
        std::string error;
        EXPECT_FALSE(FromText(c.text, read, &error)) << c.text;
        // Only a part of the message is matched, which leaves the parser free to add details such
        // as a position.
        EXPECT_NE(error.find(c.errorContains), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(read, sentinel) << "a failed read must leave the target alone: " << c.text;
        // The error argument is optional; failure must be reported by the return value alone when
        // it is absent.
        EXPECT_FALSE(FromText(c.text, read)) << "without an error string: " << c.text;
    }

    // The same checks one level deeper: a member inside a nested record is joined with a dot, as
    // in maybe.owned, and after a list index, as in skins[1].name. The empty object before it
    // reads without error, since absent members are allowed.
    const Case nested[] = {
        {R"({"flag":1})", "flag: expected a boolean, got number"},
        {R"({"text":5})", "text: expected a string, got number"},
        {R"({"maybe":{"owned":"yes"}})", "maybe.owned: expected a boolean, got string"},
        {R"({"skins":[{},{"name":[]}]})", "skins[1].name: expected a string, got array"},
        {R"({"ref":7})", "ref: expected an object, got number"},
        {R"({"plain":300})", "plain: integer 300 is out of range"},
        {R"({"mode":"daily"})", "mode: expected an integer, got string"},
    };
    for (const Case& c : nested) {
        Everything read;
        std::string error;
        EXPECT_FALSE(FromText(c.text, read, &error)) << c.text;
        EXPECT_NE(error.find(c.errorContains), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(JsonRecord, ValuesRoundTrip) {
    const Everything filled = FilledEverything();
    Everything read;
    ASSERT_TRUE(FromText(ToText(filled), read));
    EXPECT_TRUE(read == filled);
    // Comparing the texts as well catches a difference that the hand-written operator== might not
    // look at.
    EXPECT_EQ(ToText(read), ToText(filled));

    // The optional and the pointer start out set, so the checks below show that null clears them
    // and does not merely leave them alone.
    Everything nulls;
    nulls.maybe = Skin{};
    nulls.ref = std::make_shared<Skin>();
    // Null is accepted for an optional, a pointer, a string and, as tested above, a list, but not
    // for an integer, where it is an error. For text it gives an empty string, not the default
    // "t".
    ASSERT_TRUE(FromText(R"({"maybe":null,"ref":null,"text":null})", nulls));
    EXPECT_FALSE(nulls.maybe.has_value());
    EXPECT_EQ(nulls.ref, nullptr);
    EXPECT_EQ(nulls.text, "");

    // Covers an empty inner list and a negative number, with no record around the lists.
    const std::vector<std::vector<int>> board = {{1, 0, 0, 1, 0, 0, 1}, {}, {-4, 19}};
    std::vector<std::vector<int>> boardRead;
    ASSERT_TRUE(FromText(ToText(board), boardRead));
    EXPECT_EQ(boardRead, board);

    // Starts at a value other than the one read, so a read that reports success without storing
    // anything fails.
    int checkPoint = 0;
    ASSERT_TRUE(FromText("7", checkPoint));
    EXPECT_EQ(checkPoint, 7);

    GameMode mode = GameMode::normal;
    ASSERT_TRUE(FromText("2", mode));
    EXPECT_EQ(mode, GameMode::rotate);

    std::vector<std::vector<int>> lists;
    ASSERT_TRUE(FromText("[[1,2],[3]]", lists));
    EXPECT_EQ(lists, (std::vector<std::vector<int>>{{1, 2}, {3}}));

    std::vector<std::string> names;
    ASSERT_TRUE(FromText(R"(["Level_1.txt","Level_2.txt"])", names));
    EXPECT_EQ(names, (std::vector<std::string>{"Level_1.txt", "Level_2.txt"}));

    // Records also convert through nlohmann's own get, with the same strict reading.
    const auto json = JsonRecord::Json::parse(R"({"coins":120})");
    EXPECT_EQ(json.get<DataUserSave>(), (DataUserSave{120, 0, 1, {}}));
    // Through nlohmann's get there is no error string or return flag, so a wrong type has to
    // surface as an exception.
    EXPECT_ANY_THROW((void)JsonRecord::Json::parse(R"({"coins":"x"})").get<DataUserSave>());
}

}  // namespace
}  // namespace engine
