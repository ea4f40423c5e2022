// The cost of one save: a 64 KB text value written and flushed (one transaction) to the file store.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchTempFolder.h"
#include "engine/platform/SqliteStore.h"

namespace {

void WriteAndFlush64KbText(benchmark::State& state) {
    const BenchTempFolder folder("hospital-store-bench");
    if (folder.Path().empty()) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    {
        auto store = engine::SqliteStore::Open(folder.Path() / "save.db");
        if (!store) {
            state.SkipWithError("cannot open the store");
            return;
        }
        std::string record(64 * 1024, 'x');
        char mark = 'a';
        for (auto _ : state) {
            record.front() = mark;  // a new value each time, like a save record that changed
            mark = mark == 'z' ? 'a' : static_cast<char>(mark + 1);
            store->SetString("PlayerData", record);
            if (!store->Flush()) {
                state.SkipWithError("flush failed");
                break;
            }
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                                static_cast<int64_t>(record.size()));
    }
}
BENCHMARK(WriteAndFlush64KbText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
