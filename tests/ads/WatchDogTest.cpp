// The install classification: what a stored answer means at creation, the request it makes, and
// what a good, a garbled or a missing reply leaves behind.
#include "ads/WatchDog.h"

#include <gtest/gtest.h>

#include "ads/ClassificationReply.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "support/ClassificationService.h"
#include "support/TempStore.h"

namespace {

using testsupport::ClassificationService;

// A field must be a JSON integer, and just the value 1 sets a flag. So 2, -1 and the largest
// 64-bit number are valid answers meaning no, while "1", 1.0 and true void the whole reply. When
// both flags are set, is_hit decides what is stored: isDog, not isTeu.
TEST(ClassificationReply, OnlyAnObjectWithTwoIntegerFieldsIsAnAnswer) {
    struct Case {
        const char* text;
        bool answer;
        bool hit, teu;
        UserType stored;
    };
    const Case cases[] = {
        {R"({"is_hit":0,"is_teu":1})", true, false, true, UserType::isTeu},
        {R"({"is_hit":1,"is_teu":1})", true, true, true, UserType::isDog},
        {R"({"is_teu":0,"is_hit":0,"extra":"x"})", true, false, false, UserType::isOther},
        {R"({"is_hit":2,"is_teu":-1})", true, false, false, UserType::isOther},
        {R"({"is_hit":18446744073709551615,"is_teu":0})", true, false, false, UserType::isOther},
        {R"({"is_hit":"1","is_teu":0})", false, false, false, UserType::isOther},
        {R"({"is_hit":1.0,"is_teu":0})", false, false, false, UserType::isOther},
        {R"({"is_hit":true,"is_teu":0})", false, false, false, UserType::isOther},
        {R"({"is_hit":1})", false, false, false, UserType::isOther},
        {R"([1,0])", false, false, false, UserType::isOther},
        {"1", false, false, false, UserType::isOther},
        {"<html>busy</html>", false, false, false, UserType::isOther},
        {"", false, false, false, UserType::isOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto reply = ClassificationReply::Parse(c.text);
        ASSERT_EQ(reply.has_value(), c.answer);
        if (!reply) continue;
        EXPECT_EQ(reply->isHit, c.hit);
        EXPECT_EQ(reply->isTeu, c.teu);
        EXPECT_EQ(reply->Stored(), c.stored);
    }
}

// Each test plays several runs over one store. The store is declared before the scene, so it is
// still there when the scene is destroyed.
struct WatchDogTest : ::testing::Test {
    TempStore store;
    std::unique_ptr<engine::Scene> scene;
    int called = 0;

    // A new run of the game: a fresh classification object over what the store holds.
    WatchDog& NewRun() {
        // The order matters: the old scene goes first, then the store is read again, and the new
        // scene comes last, because the classification reads the stored answer when it is created.
        // The returned reference is good until the next NewRun, which replaces the object.
        scene.reset();
        store.Reopen();
        scene = std::make_unique<engine::Scene>();
        called = 0;
        return *WatchDog::Instance();
    }
    // The run ends as it began: flagged, unknown, nothing stored, no callback.
    void ExpectStillUnknown(const WatchDog& dog) const {
        EXPECT_EQ(called, 0);
        EXPECT_FALSE(dog.isInit);
        EXPECT_TRUE(dog.isDog);
        EXPECT_EQ(engine::PlayerPrefs::GetString("UserType"), "");
    }
    // Starts the check and steps the scene while the download is under way, so that a reply can be
    // handled. The callback only counts, which lets the tests tell an answer from silence.
    void Check(WatchDog& dog) {
        dog.CheckDog("", [this] { ++called; });
        ClassificationService::StepWhileDownloading([this] { scene->Step(1, 0.02f); });
    }
};

TEST_F(WatchDogTest, AStoredAnswerIsReadAtCreationAndNothingOrNonsenseCountsAsFlagged) {
    struct Case {
        const char* stored;
        bool init, dog, teu;
        const char* log;
    };
    // Anything but the plain text 1, 2 or 3 counts as no answer, and that includes a 3 inside
    // quotes. The object then stays uninitialised and flagged and logs no local check.
    const Case cases[] = {
        {"1", true, true, false, "WatchDog LocalCheckDog  isDog: true, isTeu: false"},
        {"2", true, false, true, "WatchDog LocalCheckDog  isDog: false, isTeu: true"},
        {"3", true, false, false, "WatchDog LocalCheckDog  isDog: false, isTeu: false"},
        {"", false, true, false, nullptr},
        {"7", false, true, false, nullptr},
        {"\"3\"", false, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::SetString(WatchDog::UserTypeName, c.stored);
        // NewRun reopens the store, so the value has to be saved for the new run to find it.
        engine::PlayerPrefs::Save();
        // The capture must start before NewRun, because the line is logged while the object is
        // created.
        engine::LogCapture log;
        WatchDog& dog = NewRun();
        EXPECT_EQ(dog.isInit, c.init);
        EXPECT_EQ(dog.isDog, c.dog);
        EXPECT_EQ(dog.isTeu, c.teu);
        EXPECT_EQ(log.Count("WatchDog LocalCheckDog"), c.log ? 1 : 0);
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
    }
}

TEST_F(WatchDogTest, TheFirstAnswerIsStoredAndReusedWithoutASecondRequest) {
    ClassificationService service(R"({"is_hit":0,"is_teu":1})");
    engine::LogCapture log;
    WatchDog& dog = NewRun();
    Check(dog);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(dog.isInit);
    EXPECT_FALSE(dog.isDog);
    EXPECT_TRUE(dog.isTeu);
    // is_teu without is_hit is stored as "2", the same text the creation test reads back as isTeu.
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserType"), "2");
    ASSERT_EQ(service.Requests(), 1u);
    // rfind with position 0 tests for a prefix. The value after "t=" is left out of the
    // comparison.
    EXPECT_EQ(service.LastPath().rfind("/watch/cat.php?req=org.brickfall.game&t=", 0), 0u) << service.LastPath();
    EXPECT_TRUE(log.Contains(R"(WatchDog chekcUrl resp: {"is_hit":0,"is_teu":1}, sec: )"));

    WatchDog& again = NewRun();
    Check(again);
    // NewRun set the counter back to 0, so this 1 is the second run's own callback.
    EXPECT_EQ(called, 1) << "answered at once from the store";
    EXPECT_FALSE(again.isDog);
    // The service has still seen one request in total: the second run did not reach it.
    EXPECT_EQ(service.Requests(), 1u);
}

TEST_F(WatchDogTest, AFailedOrGarbledRequestLeavesTheInstallFlaggedAndIsAskedAgainNextRun) {
    ClassificationService service(R"({"is_hit":0,"is_teu":0})");
    // With the service down there is no reply at all, unlike the garbled replies below, yet both
    // must leave the same state.
    service.SetDown(true);
    WatchDog& offline = NewRun();
    Check(offline);
    ExpectStillUnknown(offline);

    service.SetDown(false);
    // An HTML page, a wrong field type and raw control bytes: each arrives as a complete reply and
    // fails in parsing.
    for (const char* garbage : {"<html>", R"({"is_hit":"0","is_teu":0})", "\x01\x02 {\"is_hit\":0}"}) {
        SCOPED_TRACE(garbage);
        service.SetReply(garbage);
        // Taken before the run, because the service counts requests across the whole loop. The
        // difference of one shows that the earlier garbage was not remembered as an answer.
        const std::size_t before = service.Requests();
        engine::LogCapture log;
        WatchDog& garbled = NewRun();
        Check(garbled);
        EXPECT_EQ(service.Requests(), before + 1) << "one answer, though not a classification";
        ExpectStillUnknown(garbled);
        EXPECT_TRUE(log.Contains("WatchDog chekcUrl resp: "));
        // The reply is logged, but its control byte must not reach the log as it came.
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find('\x01'), std::string::npos) << line;
    }

    // After the failed runs a good reply is still accepted. The install is flagged as before, but
    // now by an answer: isInit is set and "1" is stored.
    service.SetReply(R"({"is_hit":1,"is_teu":0})");
    WatchDog& answered = NewRun();
    Check(answered);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(answered.isInit);
    EXPECT_TRUE(answered.isDog);
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserType"), "1");
}

// No ClassificationService is created here, so there is no address to ask. The check ends with one
// log line, no queued download and no callback.
TEST_F(WatchDogTest, WithoutAServiceSetNothingIsAskedAndTheInstallStaysFlagged) {
    engine::LogCapture log;
    WatchDog& dog = NewRun();
    Check(dog);
    ExpectStillUnknown(dog);
    EXPECT_EQ(AssetDownloader::Instance()->taskList.size(), 0u);
    EXPECT_EQ(log.Count("WatchDog no classification service is set"), 1);
}

}  // namespace
