// Cost of one durable preferences write and of one read.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/preferences_store.hpp"

namespace {

// A store file in a fresh temporary folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string rather than a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "vora-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        store_ = std::make_unique<vora::PreferencesStore>(dir_ / "prefs.db");
    }
    ~BenchStore() {
        // Members are destroyed only after this body ends, so the store is released by hand before
        // its folder goes. The error_code overload reports a failed removal without throwing from
        // the destructor.
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    vora::PreferencesStore& Store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<vora::PreferencesStore> store_;
};

void BM_PreferencesWriteInt(benchmark::State& state) {
    BenchStore bench;
    int64_t value = 0;
    // The value grows with each write, so no iteration stores the number that is already there.
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().SetInt("Economy.Currency", ++value));
}
BENCHMARK(BM_PreferencesWriteInt);

void BM_PreferencesWriteJsonRecord(benchmark::State& state) {
    BenchStore bench;
    // 4,096 equal letters, not real JSON, built once outside the timing; each iteration rewrites
    // the same key.
    const std::string record(4096, 'r');
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().SetString("LevelPacks.Save", record));
}
BENCHMARK(BM_PreferencesWriteJsonRecord);

void BM_PreferencesReadInt(benchmark::State& state) {
    BenchStore bench;
    // Filled before the timing, so the lookup runs against a store of 100 keys.
    for (int i = 0; i < 100; ++i) bench.Store().SetInt("Key." + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().GetInt("Key.50"));
}
BENCHMARK(BM_PreferencesReadInt);

}  // namespace
