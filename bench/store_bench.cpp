// Cost of the store's committed write and of a read, on a real file in a temp folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/store/Store.h"

namespace fs = std::filesystem;

namespace {

// A store in its own temp folder, removed afterwards.
class BenchStore {
  public:
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        if (!store.Open((dir / "store.sqlite").string())) std::abort();
        // A few keys beside the one measured, like a real save.
        for (int i = 0; i < 50; ++i)
            store.SetInt("level" + std::to_string(i), i);
    }
    ~BenchStore() {
        store.Close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    fs::path dir;
    Store store;
};

void BM_SetIntCommitted(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "stars";
    int value = 0;
    for (auto _ : state) {
        // Alternate so every write really changes the row.
        value ^= 1;
        bench.store.SetInt(key, value);
    }
    if (bench.store.GetInt(key, -1) != value) state.SkipWithError("last write was not stored");
}
BENCHMARK(BM_SetIntCommitted);

void BM_GetInt(benchmark::State& state) {
    BenchStore bench;
    const std::string key = "stars";
    bench.store.SetInt(key, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.store.GetInt(key));
}
BENCHMARK(BM_GetInt);

} // namespace

BENCHMARK_MAIN();
