/*
 * Feeds JSON texts to SelfAdList::Parse and checks what comes out. The rule behind the cases is
 * that the text as a whole must be a JSON object, or no list is returned, while a bad member
 * inside it costs just that member. Such losses are reported through the optional notes, and lists
 * longer than their caps are cut short.
 */
#include "ads/SelfAdList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An entry reads "file,priority,package", and the parts after the file may be missing. A priority
// that is absent, empty or no whole number becomes 1; spaces around a number are accepted, so " 7
// " gives 7.
TEST(SelfAdList, IconEntriesSplitIntoFilePriorityAndPackage) {
    struct Case {
        const char* entry;
        std::string file;
        int priority;
        std::string packageId;
    } cases[] = {
        {"a.png,3,com.maker.alpha", "a.png", 3, "com.maker.alpha"},
        {"only.png", "only.png", 1, ""},  // a file name only: priority 1, no app
        {"b.png,,com.maker.beta", "b.png", 1, "com.maker.beta"},
        {"c.png,high,com.maker.gamma", "c.png", 1, "com.maker.gamma"},  // not a whole number
        {"d.png, 7 ", "d.png", 7, ""},
    };
    for (const Case& c : cases) {
        // The entry is pasted into the JSON text as it stands, so a case must not contain a quote
        // or a backslash.
        const auto list = SelfAdList::Parse(std::string(R"({"icon":[")") + c.entry + R"("]})");
        ASSERT_TRUE(list) << c.entry;
        ASSERT_EQ(list->icons.size(), 1u) << c.entry;
        EXPECT_EQ(list->icons[0].file, c.file) << c.entry;
        EXPECT_EQ(list->icons[0].priority, c.priority) << c.entry;
        EXPECT_EQ(list->icons[0].packageId, c.packageId) << c.entry;
    }
}

TEST(SelfAdList, AnAppKeepsItsFieldsAndPortraitPicturesAndOnlyCountsLandscapeOnes) {
    // "lanscape_pic" is the key the parser reads, so the spelling matters: with another one the
    // count of 2 below would not come out.
    const auto list = SelfAdList::Parse(R"({"show":"1","app":[{"id":"com.maker.alpha","url":"https://example.org/a",
        "portrait_pic":["p1.png,2","p2.png"],"lanscape_pic":["l1.png","l2.png"],"priority":4,"title":"Alpha",
        "desc":"Try it","reward":20}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->apps.size(), 1u);
    const SelfAdList::App& app = list->apps[0];
    EXPECT_EQ(app.id, "com.maker.alpha");
    EXPECT_EQ(app.url, "https://example.org/a");
    EXPECT_EQ(app.title, "Alpha");
    EXPECT_EQ(app.desc, "Try it");
    EXPECT_EQ(app.priority, 4);
    EXPECT_EQ(app.reward, 20);
    ASSERT_EQ(app.portraitPics.size(), 2u);
    EXPECT_EQ(app.portraitPics[0].file, "p1.png");
    EXPECT_EQ(app.portraitPics[0].priority, 2);
    EXPECT_EQ(app.portraitPics[1].priority, 1);
    // Landscape pictures are kept as a number, without their names or priorities.
    EXPECT_EQ(app.landscapePics, 2u);
    EXPECT_TRUE(list->icons.empty()) << "a missing \"icon\" is an empty list";
}

TEST(SelfAdList, WrongTypesAreSkippedOrDefaultedWithANoteAndOnlyANonObjectIsRefused) {
    // For the first three texts Parse returns nothing. The others are taken, and the two counts
    // say how many icons and apps survive.
    struct Case {
        const char* text;
        bool taken;
        std::size_t icons, apps;
    } cases[] = {
        {"", false, 0, 0},
        {"not json", false, 0, 0},
        {R"(["a.png"])", false, 0, 0},
        {R"({"icon":"a.png","app":{}})", true, 0, 0},                                 // not arrays: empty
        {R"({"icon":[1,"a.png",null,["x"]]})", true, 1, 0},                           // only the text entry
        {R"({"icon":["../secret,1,com.x","a b.png","ok.png"]})", true, 1, 0},         // unusable file names
        {R"({"app":[1,"x",{"url":"https://example.org"},{"id":"a"}]})", true, 0, 1},  // no id: skipped
        {R"({"app":[{"id":"a","priority":"9","reward":1.5,"title":7,"portrait_pic":[3,"p.png"]}]})", true, 0, 1},
        {R"({"app":[{"id":"a","priority":99999999999}]})", true, 0, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> notes;
        const auto list = SelfAdList::Parse(c.text, &notes);
        ASSERT_EQ(static_cast<bool>(list), c.taken) << c.text;
        // A refused text has no list to look into, and the cases do not require a note for it.
        if (!list) continue;
        EXPECT_EQ(list->icons.size(), c.icons) << c.text;
        EXPECT_EQ(list->apps.size(), c.apps) << c.text;
        EXPECT_FALSE(notes.empty()) << "every skipped or defaulted member is noted: " << c.text;
    }
    // Wrong types are not converted: the text "9" gives priority 0, not 9, and 1.5 is not rounded
    // to a reward of 1. An app's priority thus defaults to 0, while an icon's defaults to 1.
    const auto mistyped = SelfAdList::Parse(R"({"app":[{"id":"a","priority":"9","reward":1.5,"title":7}]})");
    ASSERT_TRUE(mistyped);
    EXPECT_EQ(mistyped->apps[0].priority, 0);
    EXPECT_EQ(mistyped->apps[0].reward, 0);
    EXPECT_EQ(mistyped->apps[0].title, "");
}

// Each list is built a few entries over its cap. The extra entries are dropped and the rest is
// kept, so a long list does not cause the whole text to be refused.
TEST(SelfAdList, CountsAndLengthsAreCapped) {
    std::string icons, apps, pictures;
    // The comma goes before each element except the first, which keeps the array valid JSON. The
    // names repeat, so this also shows that equal icons are not merged.
    for (std::size_t i = 0; i < SelfAdList::kMaxIcons + 5; ++i) icons += std::string(i ? "," : "") + "\"i.png\"";
    for (std::size_t i = 0; i < SelfAdList::kMaxPictures + 3; ++i) pictures += std::string(i ? "," : "") + "\"p.png\"";
    for (std::size_t i = 0; i < SelfAdList::kMaxApps + 4; ++i) {
        // The index makes every app id different, and each app carries the same oversized picture
        // array.
        apps +=
            std::string(i ? "," : "") + R"({"id":"a)" + std::to_string(i) + R"(","portrait_pic":[)" + pictures + "]}";
    }
    const std::string longText(SelfAdList::kMaxTextBytes + 1, 'x');
    std::vector<std::string> notes;
    const auto list = SelfAdList::Parse(
        R"({"icon":[)" + icons + R"(],"app":[)" + apps + R"(,{"id":")" + longText + R"("}]})", &notes);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->icons.size(), SelfAdList::kMaxIcons);
    EXPECT_EQ(list->apps.size(), SelfAdList::kMaxApps);
    EXPECT_EQ(list->apps[0].portraitPics.size(), SelfAdList::kMaxPictures);
    EXPECT_FALSE(SelfAdList::Parse(std::string(SelfAdList::kMaxBytes + 1, ' ')));
}

}  // namespace
