/*
 * Checks the stateless helpers for hashing, parsing, URL escaping and formatting against tables of
 * inputs and results, most of them edge cases. The file helpers work in a temporary folder and
 * must report failure through their return value. Shuffling and the package list depend on
 * process-wide state, so those tests set the random seed or the device settings themselves first.
 */
#include "services/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/device/DeviceSettings.h"
#include "support/TempFolder.h"

namespace {

using Velmora::Utils;

using testsupport::ReadBytes;

TEST(Utils, Md5SumMatchesKnownDigests) {
    // The last text holds two accented letters in UTF-8 around a plain one, so the digest covers
    // its 5 bytes and not 3 characters.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xc3\xa9t\xc3\xa9", "deaf6a1e9612a4d8c221e68ee23d58d2"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Utils::Md5Sum(text), digest) << text;
}

// Spaces around the number and a single sign are accepted. Anything left over, a space inside, or
// a value beyond the range of int, such as 99999999999, gives the default of 18.
TEST(Utils, ParserIntTakesDecimalIntegersElseTheDefault) {
    const std::pair<std::string, int> cases[] = {
        {"12", 12}, {" -7 ", -7}, {"+5", 5}, {"12x", 18}, {"", 18}, {"+-5", 18}, {"1 2", 18}, {"99999999999", 18},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Utils::ParserInt(text, 18), value) << "'" << text << "'";
}

TEST(Utils, GetUrlParameterTakesTheLastWholePieceOfTheKey) {
    // The key occurs twice, but the last piece, id=a=b, has a second equals sign and does not
    // count as whole, so the earlier a.b is the answer.
    const std::string url = "https://store.example/app?id=a.b&x=1&id=a=b";
    EXPECT_EQ(Utils::GetUrlParameter(url, "id"), "a.b");
    EXPECT_EQ(Utils::GetUrlParameter(url, "x"), "1");
    EXPECT_EQ(Utils::GetUrlParameter(url, "y"), "");
    EXPECT_EQ(Utils::GetUrlParameter("https://store.example/app", "id"), "");
}

TEST(Utils, UrlEscapesRoundTripAndLeaveBrokenSequencesAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"utm_source=com.example.game&utm_campaign=SelfBanner",
         "utm_source%3Dcom.example.game%26utm_campaign%3DSelfBanner"},
        {"a b/\xc3\xa9~", "a%20b%2F%C3%A9~"},
        {"", ""},
    };
    for (const auto& [plain, escaped] : cases) {
        EXPECT_EQ(Utils::EscapeURL(plain), escaped);
        EXPECT_EQ(Utils::UnEscapeURL(escaped), plain);
    }
    // Lower-case hex digits are accepted when decoding, although escaping writes upper-case ones.
    EXPECT_EQ(Utils::UnEscapeURL("market%3A%2F%2Fdetails%3fid%3Dx"), "market://details?id=x");
    EXPECT_EQ(Utils::UnEscapeURL("100%"), "100%");
    EXPECT_EQ(Utils::UnEscapeURL("%4"), "%4");
    // The bad sequence is copied as it stands and decoding goes on behind it, where %41 becomes A.
    EXPECT_EQ(Utils::UnEscapeURL("%zz%41"), "%zzA");
}

TEST(Utils, SmallParsersAndFormats) {
    EXPECT_EQ(Utils::FormatTime(75), "01:15");
    // Minutes are not carried over into hours: 6000 / 60 = 100, which simply takes three digits.
    EXPECT_EQ(Utils::FormatTime(6000), "100:00");
    EXPECT_FALSE(Utils::SplitStr("").has_value());
    EXPECT_EQ(Utils::SplitStr("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    // A piece counts only with exactly one equals sign, so b and c=2=3 are both left out.
    EXPECT_EQ(Utils::ParseUmengParam("a=1;b;c=2=3;d=4"),
              (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"d", "4"}}));
}

TEST(Utils, ShuffleOfOneDrawsNoNumberAndOfManyKeepsTheItems) {
    engine::Random::InitState(7);
    const int expected = engine::Random::Range(0, 1000);
    // The same seed is set again, so the next draw equals the expected number only if shuffling
    // one item took nothing from the generator.
    engine::Random::InitState(7);
    std::vector<int> one{4};
    Utils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
    EXPECT_EQ(engine::Random::Range(0, 1000), expected);

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    Utils::Shuffle(many);
    // Only the set of items is compared. A shuffle may by chance return the original order, so
    // checking that the order changed would not be reliable.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Utils, FileHelpersReportTheirFailuresAndTouchNothing) {
    testsupport::TempFolder folder;
    const std::string root = folder.Path().string();
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end. The folders a and b do not exist yet and are made along the way.
    EXPECT_TRUE(Utils::CreateFile(root + "/a/b/file.bin", std::string("x\0y", 3)));
    EXPECT_EQ(ReadBytes(root + "/a/b/file.bin"), std::string("x\0y", 3));
    EXPECT_TRUE(Utils::isFileExists(root + "/a/b/file.bin"));
    EXPECT_FALSE(Utils::isFileExists(root + "/a/b"));

    EXPECT_TRUE(Utils::CreateFile(root + "/other.txt", "other"));
    EXPECT_FALSE(Utils::CopyFile(root + "/a/b/file.bin", root + "/other.txt"));  // an existing target
    EXPECT_EQ(ReadBytes(root + "/other.txt"), "other");
    EXPECT_FALSE(Utils::CopyFile(root + "/missing", root + "/copy"));
    EXPECT_FALSE(Utils::isFileExists(root + "/copy"));
    EXPECT_TRUE(Utils::CopyFile(root + "/other.txt", root + "/copy"));
    EXPECT_EQ(ReadBytes(root + "/copy"), "other");

    // The folder part of the path is a file.
    EXPECT_FALSE(Utils::CreateFile(root + "/other.txt/inner.txt", "x"));
    EXPECT_FALSE(Utils::CreateFolder(root + "/other.txt/sub"));

    EXPECT_TRUE(Utils::DeleteFile(root + "/copy"));
    EXPECT_FALSE(Utils::isFileExists(root + "/copy"));
    // Deleting counts as successful when the file is absent afterwards, not only when something
    // was removed.
    EXPECT_TRUE(Utils::DeleteFile(root + "/copy"));  // already gone
}

TEST(Utils, InstalledPackagesComeFromTheDeviceSettings) {
    testsupport::TempFolder folder;
    {
        testsupport::WriteBytes(folder.Path() / engine::DeviceSettings::kFileName,
                                R"({"packages":["com.example.one", 3]})");
    }
    engine::DeviceSettings::SetCurrent(engine::DeviceSettings::Load(folder.Path()));
    // The list is static and may still be filled from elsewhere. IsPackageInstalled looks only at
    // this list, so it answers false until GetAllPackages has read the settings. The number 3 in
    // the file is not a string and is skipped.
    Utils::allInstalledPackages.clear();
    EXPECT_FALSE(Utils::IsPackageInstalled("com.example.one"));
    EXPECT_EQ(Utils::GetAllPackages(), std::vector<std::string>{"com.example.one"});
    EXPECT_TRUE(Utils::IsPackageInstalled("com.example.one"));
    EXPECT_FALSE(Utils::IsPackageInstalled("com.example.two"));

    // Unreadable JSON yields settings without packages, and GetAllPackages must then return an
    // empty list and not the one it collected before.
    testsupport::WriteBytes(folder.Path() / engine::DeviceSettings::kFileName, "{broken");
    engine::DeviceSettings::SetCurrent(engine::DeviceSettings::Load(folder.Path()));
    EXPECT_TRUE(Utils::GetAllPackages().empty());
    engine::DeviceSettings::SetCurrent({});
}

}  // namespace
