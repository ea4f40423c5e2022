// Big-number money arithmetic and unit display on 40-digit amounts, and a bus send to 50 handlers.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/MoneyData.h"
#include "core/QEventSystem.h"
#include "core/SingletonRegistry.h"

namespace {

// Built from text because 40 digits are far beyond any built-in integer type.
const MoneyData kA(std::string("9876543210987654321098765432109876543210"));
const MoneyData kB(std::string("1234567890123456789012345678901234567890"));

void BM_MoneyAdd(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(kA + kB);
}
BENCHMARK(BM_MoneyAdd);

void BM_MoneySubtract(benchmark::State& state) {
    // The smaller amount minus the larger, so the true difference is below zero, about -8.64e39.
    for (auto _ : state)
        benchmark::DoNotOptimize(kB - kA);
}
BENCHMARK(BM_MoneySubtract);

void BM_MoneyMultiply(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(kA * kB);
}
BENCHMARK(BM_MoneyMultiply);

void BM_MoneyMultiplyFloat(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(kA * 0.37f);
}
BENCHMARK(BM_MoneyMultiplyFloat);

void BM_MoneyDivide(benchmark::State& state) {
    // A 20-digit divisor under a 40-digit dividend gives a quotient of 21 digits, about 8.0e20. It
    // is built outside the loop so that parsing the text is not timed.
    const MoneyData divisor(std::string("12345678901234567890"));
    for (auto _ : state)
        benchmark::DoNotOptimize(kA / divisor);
}
BENCHMARK(BM_MoneyDivide);

void BM_MoneyUnitFormat(benchmark::State& state) {
    kA.GetUnitFormat();  // fills the unit table outside the loop
    for (auto _ : state)
        benchmark::DoNotOptimize(kA.GetUnitFormat());
}
BENCHMARK(BM_MoneyUnitFormat);

void BM_MoneyFromIntUnitFormat(benchmark::State& state) {
    int32_t gold = 1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoneyData(gold).GetUnitFormat());
        // A new amount each time (1234567, 1234568, ...), so no iteration can reuse the text of
        // the one before. Building the MoneyData is part of the figure.
        ++gold;
    }
}
BENCHMARK(BM_MoneyFromIntUnitFormat);

struct Counter {
    int64_t calls = 0;
    // Adds the number of arguments, not the gold: a send with one value raises `calls` by 1.
    void OnGold(int32_t, const QEventSystem::Args& args) { calls += args.size(); }
};

void BM_BusSendTo50Handlers(benchmark::State& state) {
    // Sized in full before registering, because the bus is handed the address of each element and
    // a growing vector would move them.
    std::vector<Counter> counters(50);
    for (Counter& c : counters)
        QEventSystem::RegisterEvent(GameEvent::GoldChanged, &c, &Counter::OnGold);
    for (auto _ : state)
        QEventSystem::SendEvent(GameEvent::GoldChanged, {engine::Value(10)});
    benchmark::DoNotOptimize(counters.front().calls);
    // Runs while `counters` still exists, as the registrations point into it. The library may call
    // this function several times to settle its iteration count, and each call registers 50
    // handlers anew.
    Strake::Common::SingletonRegistry::DestroyAll();
}
BENCHMARK(BM_BusSendTo50Handlers);

}  // namespace

BENCHMARK_MAIN();
