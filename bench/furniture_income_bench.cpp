// Cost of building the income-room furniture tables on first access, and of the furniture index's
// walk over one of them (keys, a lookup per key, then emptying).
#include <benchmark/benchmark.h>

#include "TableBenchmarks.h"

#include <string>
#include <vector>

#include "data/tables/Income_emergencyConfig.h"
#include "data/tables/Income_pharmacyConfig.h"
#include "data/tables/Income_rehabConfig.h"
#include "data/tables/Income_restaurantConfig.h"
#include "data/tables/Income_wardConfig.h"

namespace {

BENCHMARK(BM_FirstAccess<Config::Income_emergencyConfig>);
BENCHMARK(BM_FirstAccess<Config::Income_pharmacyConfig>);
BENCHMARK(BM_FirstAccess<Config::Income_rehabConfig>);
BENCHMARK(BM_FirstAccess<Config::Income_restaurantConfig>);
BENCHMARK(BM_FirstAccess<Config::Income_wardConfig>);

BENCHMARK(BM_BuildCopyAndClear<Config::Income_rehabConfig>);

}  // namespace

BENCHMARK_MAIN();
