// Fuzzes what the game reads back from disk: the store's file and the text under every key the game
// reads. Beyond "no crash, no sanitizer report, no hang", each input must keep these promises: a
// readable file writes back to the very same values; a store reading the file sees what the text
// form says; every record, once read and fitted, lies within its limits and reads back as itself.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/StoreText.h"
#include "game/data/DataGDPRConfirm.h"
#include "game/data/DataSetting.h"
#include "game/data/DataStatisticsSave.h"
#include "game/data/DataTheme.h"
#include "game/data/DataUserSave.h"
#include "game/data/GameSaveData.h"
#include "game/data/StoredLimits.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonRecord::Problems;
using Floors = std::vector<std::vector<int>>;
using L = StoredLimits;

// Works in every build, unlike assert, which NDEBUG removes. The abort is what makes libFuzzer
// stop and keep the input.
void Check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// One scratch folder for the whole run.
const fs::path& Scratch() {
    // A function-local static, so the folder is made on the first call and later calls return the
    // same path. mkdtemp writes the final name over the X characters in place, so the pattern must
    // be a writable string and is read only after the call.
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "bf-fuzz-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
        return fs::path(pattern);
    }();
    return folder;
}

// Compares the two texts rather than the two values, so a record type needs no equality operator.
// The value must already be fitted, because the promise is about what the game would write, not
// about the raw input.
template <class T>
void ReadsBackAsItself(const T& value) {
    const std::string text = engine::JsonRecord::ToText(value);
    T back{};
    Check(engine::JsonRecord::FromText(text, back), "a fitted record's text reads");
    Check(engine::JsonRecord::ToText(back) == text, "a fitted record reads back as itself");
}

bool Within(int value, int low, int high) { return value >= low && value <= high; }

// Checks the file format twice: first in memory, by parse, write and parse again, then through a
// real file read by a PrefsStore. An unreadable text skips the first part but still goes through
// the second, where the store must come up empty.
void FileForm(std::string_view text) {
    const engine::StoreText::Parsed parsed = engine::StoreText::Parse(text);
    if (parsed.readable) {
        const engine::StoreText::Parsed again =
            engine::StoreText::Parse(engine::StoreText::Write(engine::StoreText::Share(parsed.values)));
        Check(again.readable && again.salvaged.empty(), "a written store reads as strings only");
        Check(again.values == parsed.values, "a readable store writes back to the same values");
    }
    {
        // The inner block closes the stream, and so flushes it, before the store opens the file.
        // Binary mode keeps the bytes as given, and truncation removes the tail of a longer
        // earlier input.
        std::ofstream out(Scratch() / "prefs.json", std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const engine::PrefsStore store(Scratch(), engine::PrefsStore::Access::ReadOnly);
    Check(store.Values() == (parsed.readable ? parsed.values : engine::StoreText::Values{}),
          "a store reads its file as the text form says");
}

// Sends the text down the path the game uses: set under the key, then loaded as T and fitted. An
// empty result means the text was not taken as a T, and the caller then has nothing to check.
template <class T, class Fit>
std::optional<T> Stored(const std::string& key, std::string_view text, Fit fit) {
    engine::PlayerPrefs::SetString(key, text);
    return GameSaveData::Load<T>(key, fit);
}

// Tries the same bytes as each record in turn. The blocks are independent, so a text refused as
// one record is still tried as the next.
void Records(std::string_view text) {
    if (auto user = Stored<DataUserSave>("DataUserSave", text, L::FitUser)) {
        // Coins may go below zero, down to the negated limit, while the best score starts at 0 and
        // the ball count at 1.
        Check(Within(user->coins, -L::kMaxCoins, L::kMaxCoins), "coins within bounds");
        Check(Within(user->bestScore, 0, L::kMaxFloor), "best score within bounds");
        Check(Within(user->ballNum, 1, L::kMaxBalls), "ball count within bounds");
        Check(user->boardList.size() <= static_cast<std::size_t>(L::kMaxFloor), "saved floors within bounds");
        ReadsBackAsItself(*user);
    }
    if (auto stats = Stored<DataStatisticsSave>("DataStatistics", text, L::FitStatistics)) {
        Check(stats->playtimes >= 0 && stats->wintimes >= 0 && stats->apptimes >= 0, "counters not negative");
        ReadsBackAsItself(*stats);
    }
    // NoFit is passed here and for the consent record, so there are no limits to check, only the
    // round trip.
    if (auto setting = Stored<DataSettingSave>("DataSettingSave", text, GameSaveData::NoFit{})) {
        ReadsBackAsItself(*setting);
    }
    if (auto consent = Stored<GDPRConfirm>("GDPRConfirm", text, GameSaveData::NoFit{})) ReadsBackAsItself(*consent);
    // The lambda supplies the skin count, which FitSkinStates takes between the value and the
    // problem list that a fit function receives.
    if (auto skins = Stored<std::vector<int>>("DataThemeName", text, [](std::vector<int>& v, Problems& p) {
            L::FitSkinStates(v, DataTheme::kSkinCount, p);
        })) {
        Check(skins->size() == static_cast<std::size_t>(DataTheme::kSkinCount), "one state per skin");
        // State 2 marks the skin in use. With three skins, 1, 2, 0 would keep this promise, while
        // 2, 2, 0 or 1, 0, 0 would break it.
        Check(std::count(skins->begin(), skins->end(), 2) == 1, "exactly one skin in use");
        Check(std::all_of(skins->begin(), skins->end(), [](int s) { return Within(s, 0, 2); }), "known states");
    }
    if (auto floor = Stored<int>("CheckPoint", text, L::FitCheckPoint)) {
        Check(Within(*floor, 0, L::kMaxFloor), "checkpoint within bounds");
    }
    if (auto count = Stored<int>("AddBallShowTimes", text, L::FitCount)) Check(*count >= 0, "guide count not negative");
    if (auto values = Stored<Floors>("BoardValues", text, L::FitBoardValues)) {
        Check(values->size() <= static_cast<std::size_t>(L::kMaxFloor), "value floors within bounds");
        for (const auto& floor : *values) {
            for (int v : floor) Check(Within(v, 0, L::kMaxBrickValue), "brick values within bounds");
        }
        ReadsBackAsItself(*values);
    }
}

}  // namespace

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every odd input is logged as a warning; only errors would tell something here.
    engine::Debug::SetStderrLevel(engine::LogLevel::Error);
    // This call to Scratch also fixes the order at exit: the static path is complete before the
    // handler below is registered, so the handler runs before the path is destroyed.
    engine::PlayerPrefs::Open(Scratch(), engine::PrefsStore::Access::ReadOnly);
    std::atexit([] {
        engine::PlayerPrefs::Close();
        // With an error code, a failed removal is reported in ec instead of thrown. An exception
        // that left an exit handler would end the process through std::terminate.
        std::error_code ec;
        fs::remove_all(Scratch(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes have no terminating zero and belong to libFuzzer, so the view carries the size and
    // is used only during this call.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FileForm(text);
    Records(text);
    return 0;
}
