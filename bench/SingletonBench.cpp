// The cost of reaching a manager once it is in use: what every `Instance()` call of a frame pays.
#include <benchmark/benchmark.h>

#include "common/Singleton.h"
#include "engine/core/Scene.h"

namespace {

class Ledger : public Singleton<Ledger> {
public:
    int entries = 0;
};

void BM_SingletonInstance(benchmark::State& state) {
    engine::Scene scene;
    Ledger::Instance();  // the first use creates it
    for (auto _ : state) {
        Ledger* ledger = Ledger::Instance();
        benchmark::DoNotOptimize(ledger);
        ++ledger->entries;
    }
}
BENCHMARK(BM_SingletonInstance);

}  // namespace
