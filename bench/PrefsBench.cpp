// Store speed on a real file: a single durable write, and a read served from the cache.
// Run: build/release/bench/bench_prefs --benchmark_repetitions=9 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

/// A store in a fresh temp directory, filled with a couple of hundred keys like a real save.
class BenchStore {
public:
    BenchStore()
        : dir_(std::filesystem::temp_directory_path() / ("vask-prefs-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir_);
        prefs = engine::Prefs::Open((dir_ / "prefs.db").string());
        for (int i = 0; i < 200; ++i) prefs->SetInt("weapon" + std::to_string(i) + "_owned", i % 2);
        prefs->SetString("playerName", "Ana");
    }
    ~BenchStore() {
        prefs.reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Prefs> prefs;
};

void BM_SetInt(benchmark::State& state) {
    BenchStore store;
    int coins = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.prefs->SetInt("coins", ++coins));
}
BENCHMARK(BM_SetInt);

void BM_SetString(benchmark::State& state) {
    BenchStore store;
    int round = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.prefs->SetString("lastMission", std::to_string(++round)));
}
BENCHMARK(BM_SetString);

void BM_GetIntCached(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) benchmark::DoNotOptimize(store.prefs->GetInt("weapon117_owned", 0));
}
BENCHMARK(BM_GetIntCached);

void BM_GetStringCached(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) benchmark::DoNotOptimize(store.prefs->GetString("playerName", ""));
}
BENCHMARK(BM_GetStringCached);

}  // namespace
