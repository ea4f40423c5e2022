// Cost of building the reception, lounge and dean's office furniture tables on first access, and of the
// furniture index's walk over one of them (keys, a lookup per key, then emptying).
#include <benchmark/benchmark.h>

#include "TableBenchmarks.h"

#include <string>

#include "data/tables/Function_directorConfig.h"
#include "data/tables/Function_frontdeskConfig.h"
#include "data/tables/Function_restConfig.h"

namespace {

BENCHMARK(BM_FirstAccess<Config::Function_frontdeskConfig>);
BENCHMARK(BM_FirstAccess<Config::Function_restConfig>);
BENCHMARK(BM_FirstAccess<Config::Function_directorConfig>);

BENCHMARK(BM_BuildCopyAndClear<Config::Function_restConfig>);

}  // namespace

BENCHMARK_MAIN();
