// Every reader of text from outside the program or from the data folder refuses a value nested past
// the readers' limit before parsing it, says so in one log line or reason, and falls back as it does
// for any unusable text: the store and the schedule keep the file aside and start empty, a record
// keeps its defaults, the replies and lists are no answer. A shallow value in the same place is read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/ClassificationReply.h"
#include "ads/SelfAdList.h"
#include "ads/SelfAdListCache.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/NotificationSchedule.h"
#include "engine/device/SettingsReply.h"
#include "engine/store/PrefsStore.h"
#include "game/data/DataUserSave.h"
#include "game/data/GameSaveData.h"
#include "support/TempFolder.h"
#include "support/TempStore.h"

namespace {

std::string Arrays(std::size_t n) { return std::string(n, '[') + std::string(n, ']'); }

// The log line that holds text, or empty.
std::string LineWith(const engine::LogCapture& log, std::string_view text) {
    for (const std::string& line : log.Lines()) {
        if (line.find(text) != std::string::npos) return line;
    }
    return {};
}

struct Outcome {
    bool taken = false;
    std::string why;  // the reason or log line of a refusal; empty when the reader gives none
};

struct Reader {
    const char* name;
    bool explains;      // a refusal comes with its reason
    bool takesShallow;  // the same text with a shallow value is read
    // Reads the reader's own text with value nested in it, and checks the fall-back of a refusal.
    std::function<Outcome(const std::string& value)> read;
};

Outcome StoreFile(const std::string& value) {
    testsupport::TempFolder folder;
    const std::string text = R"({"kept": "v", "deep": )" + value + "}\n";
    testsupport::WriteBytes(folder.Path() / engine::PrefsStore::kFileName, text);
    engine::LogCapture log;
    const engine::PrefsStore store(folder.Path());
    if (store.HasKey("kept")) return {true, {}};
    EXPECT_TRUE(store.Values().empty()) << "starts with an empty store";
    EXPECT_TRUE(store.CanSave());
    const std::vector<std::filesystem::path> aside =
        testsupport::FilesStartingWith(folder.Path(), "prefs.json.corrupt-");
    EXPECT_EQ(aside.size(), 1u);
    if (aside.size() == 1) {
        EXPECT_EQ(testsupport::ReadBytes(aside[0]), text) << "the file is kept aside whole";
    }
    EXPECT_EQ(log.Count("is unusable"), 1) << "one log line";
    return {false, LineWith(log, "is unusable")};
}

Outcome StoredRecord(const std::string& value) {
    TempStore store;
    engine::PlayerPrefs::SetString("DataUserSave", R"({"coins": 77, "extra": )" + value + "}");
    engine::LogCapture log;
    std::string error;
    const std::optional<DataUserSave> user = GameSaveData::Load<DataUserSave>("DataUserSave", &error);
    if (user) {
        EXPECT_EQ(user->coins, 77);
        return {true, {}};
    }
    EXPECT_EQ(log.Count("stored \"DataUserSave\" cannot be read"), 1) << "one log line, the caller uses defaults";
    EXPECT_EQ(testsupport::FilesStartingWith(store.folder(), "DataUserSave.unreadable-").size(), 1u)
        << "the text is kept";
    return {false, error};
}

Outcome SettingsReplyText(const std::string& value) {
    std::string why;
    const auto values = engine::SettingsReply::Parse(R"({"ad_opts": "x", "deep": )" + value + "}", &why);
    return {values.has_value(), why};
}

Outcome CampaignList(const std::string& value) {
    std::vector<std::string> notes;
    const auto list = SelfAdList::Parse(R"({"app": [{"id": "com.x", "title": )" + value + "}]}", &notes);
    if (list) return {true, {}};
    EXPECT_EQ(notes.size(), 1u);
    return {false, notes.empty() ? "" : notes[0]};
}

Outcome KeptCampaignList(const std::string& value) {
    testsupport::TempFolder folder;
    testsupport::WriteBytes(
        folder.Path() / SelfAdListCache::kFileName,
        R"({"icon_url": "http://h/i/", "pic_url": "http://h/p/", "list": "{}", "deep": )" + value + "}");
    engine::LogCapture log;
    if (SelfAdListCache::Read(folder.Path().string())) return {true, {}};
    EXPECT_EQ(log.Count("SelfAd the kept campaign list"), 1) << "one log line, no list kept";
    return {false, LineWith(log, "SelfAd the kept campaign list")};
}

Outcome Classification(const std::string& value) {
    const auto reply = ClassificationReply::Parse(R"({"is_hit": 1, "is_teu": 0, "deep": )" + value + "}");
    return {reply.has_value(), {}};
}

Outcome Schedule(const std::string& value) {
    const engine::NotificationSchedule::Parsed parsed = engine::NotificationSchedule::Parse(
        R"({"notifications": [{"id": 1, "title": "T", "text": "t", "fire_time": "2027-01-01T10:00:00Z",)"
        R"( "user_data": {"k": )" +
        value + "}}]}");
    if (parsed.readable) {
        EXPECT_EQ(parsed.entries.size(), 1u);
        return {true, {}};
    }
    EXPECT_TRUE(parsed.entries.empty());
    return {false, parsed.problem};
}

Outcome DeviceSettingsFile(const std::string& value) {
    testsupport::TempFolder folder;
    testsupport::WriteBytes(folder.Path() / engine::DeviceSettings::kFileName,
                            R"({"services": "http://127.0.0.1:1/settings.json", "deep": )" + value + "}");
    engine::LogCapture log;
    const engine::DeviceSettings settings = engine::DeviceSettings::Load(folder.Path());
    if (!settings.servicesUrl.empty()) return {true, {}};
    EXPECT_EQ(log.Count("device settings:"), 1) << "one log line, defaults used";
    return {false, LineWith(log, "device settings:")};
}

const Reader kReaders[] = {
    {"store file", true, true, StoreFile},
    {"stored record", true, true, StoredRecord},
    {"settings reply", true, false, SettingsReplyText},
    {"campaign list", true, true, CampaignList},
    {"kept campaign list", true, true, KeptCampaignList},
    {"classification reply", false, true, Classification},
    {"notification schedule", true, true, Schedule},
    {"device settings", true, true, DeviceSettingsFile},
};

TEST(DeepNesting, EveryReaderRefusesAValueNestedPastTheLimitAndFallsBack) {
    // Just past the limit, and deep enough to run the stack out of any recursive walk (60 KB, within
    // every reader's byte cap).
    for (const std::size_t depth : {engine::JsonDepth::kMaxDepth + 1, std::size_t{30'000}}) {
        for (const Reader& reader : kReaders) {
            SCOPED_TRACE(std::string(reader.name) + ", " + std::to_string(depth) + " deep");
            const Outcome outcome = reader.read(Arrays(depth));
            EXPECT_FALSE(outcome.taken);
            if (reader.explains) {
                EXPECT_NE(outcome.why.find(engine::JsonDepth::TooDeep()), std::string::npos) << outcome.why;
            }
        }
    }
}

TEST(DeepNesting, AShallowValueInTheSamePlaceIsNotRefusedForItsDepth) {
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        const Outcome outcome = reader.read(Arrays(3));
        EXPECT_EQ(outcome.taken, reader.takesShallow) << outcome.why;
        EXPECT_EQ(outcome.why.find("nested deeper"), std::string::npos) << outcome.why;
    }
}

// A store whose value nests 100,000 deep (200 KB of brackets) used to run the stack out while its
// value was salvaged, at every start. It is kept aside once; the next start is an ordinary one.
TEST(DeepNesting, AStoreNestedAHundredThousandDeepIsKeptAsideAndTheNextStartIsClean) {
    testsupport::TempFolder folder;
    const std::string text = R"({"DataUserSave": "{\"coins\":30}", "deep": )" + Arrays(100'000) + "}\n";
    testsupport::WriteBytes(folder.Path() / engine::PrefsStore::kFileName, text);
    {
        engine::LogCapture log;
        engine::PrefsStore store(folder.Path());
        EXPECT_TRUE(store.Values().empty());
        EXPECT_EQ(log.Count("nested deeper than 64 arrays and objects"), 1);
        store.SetString("CheckPoint", "3");
        ASSERT_TRUE(store.Flush());
    }
    engine::LogCapture log;
    const engine::PrefsStore again(folder.Path());
    EXPECT_EQ(again.GetString("CheckPoint"), "3");
    EXPECT_TRUE(log.Lines().empty()) << LineWith(log, "");
    const std::vector<std::filesystem::path> aside =
        testsupport::FilesStartingWith(folder.Path(), "prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(testsupport::ReadBytes(aside[0]), text);
}

}  // namespace
