// The cost of saving the preferences: every record change saves the whole store. The frame thread only
// hands a snapshot to the writer thread (BM_StoreCommit); the write itself (BM_StoreFlush) runs there.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/store/PrefsStore.h"
#include "support/TempFolder.h"

namespace {

// A store's biggest record in a long game: 50 KB of digits.
std::string FiftyKilobytes() {
    std::string value(50 * 1024, '0');
    for (size_t i = 0; i < value.size(); ++i) value[i] = static_cast<char>('0' + i % 10);
    return value;
}

// One store holding one 50 KB value, flushed again and again (serialise, write, fsync, rename, fsync).
void BM_StoreFlush(benchmark::State& state) {
    testsupport::TempFolder folder;
    engine::PrefsStore store(folder.Path());
    const std::string value = FiftyKilobytes();
    store.SetString("BoardValues", value);
    for (auto _ : state) {
        if (!store.Flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(value.size()));
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMicrosecond);

// What a record change costs the frame thread: set one record and hand the store over, with the
// writer busy saving earlier snapshots of the same store meanwhile. The argument is how many 50 KB
// records the store holds besides (20 stand for a store grown with keys of another version): the
// hand-over copies no text, so its cost does not grow with them.
void BM_StoreCommit(benchmark::State& state) {
    testsupport::TempFolder folder;
    engine::PrefsStore store(folder.Path());
    store.SetString("BoardValues", FiftyKilobytes());
    for (int i = 0; i < state.range(0); ++i) store.SetString("Unknown" + std::to_string(i), FiftyKilobytes());
    int coins = 30;
    for (auto _ : state) {
        store.SetString("DataUserSave", R"({"coins":)" + std::to_string(++coins) + R"(,"bestScore":0,"ballNum":1})");
        store.Commit();
    }
    store.WaitForWrites();  // after the timed loop: the writes are not the frame thread's
}
BENCHMARK(BM_StoreCommit)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

// The in-memory half of a flush: the file's text for the same store.
void BM_StoreToText(benchmark::State& state) {
    testsupport::TempFolder folder;
    engine::PrefsStore store(folder.Path());
    store.SetString("BoardValues", std::string(50 * 1024, '7'));
    for (auto _ : state) benchmark::DoNotOptimize(store.ToText());
}
BENCHMARK(BM_StoreToText)->Unit(benchmark::kMicrosecond);

}  // namespace
