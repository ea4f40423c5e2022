// The cost of the save record: PlayerMgr's write of a full record (every department with its
// furniture and staff, the areas, both mission lists, every trophy, the history and the collection
// book) serialised and flushed, to memory and to the file store; and loading it back with the
// checks of a read. Then the records a damaged or hostile store may hold: one object of 60,000
// members, and a save with 40,000 trophies, read and written.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchTempFolder.h"
#include "core/PlayerDataJson.h"
#include "core/PlayerDataValidator.h"
#include "core/PlayerMgr.h"
#include "core/SingletonRegistry.h"
#include "data/tables/TrophyConfig.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SqliteStore.h"
#include "engine/scene/Engine.h"

namespace {

// Built in plain memory and returned by value, so callers can assign it over the live record or
// serialise it straight away. Optional members have to be emplaced before they are filled, and the
// fill order of the sections does not matter. The trophy section loops over the trophy table, so
// its size follows that table.
PlayerData FullRecord() {
    using enum DepartmentType;
    PlayerData data;
    // Only hospital 1 is ever inserted, so this reference stays good while the rest of the
    // function fills the entry.
    HospitalData& hospital = data.HospitalAllData.emplace()[1];
    auto& departments = hospital.DepartmentDataDic.emplace();
    for (const DepartmentType type :
         {Poor, Phone, OCD, CosPlay, BigHead, Frog, Zombie, Reception, Recovery, Ward, Pharmacy, ToolRoom,
          Toilet, Lounge, Dining, Casualty, GuardRoom, DeanOffice}) {
        DepartmentData& d = departments[type];
        // The id is text made from the enum's number: a type with value 3 gets "1003".
        d.ConfigID = std::to_string(1000 + static_cast<int32_t>(type));
        d.UnLock = true;
        auto& furniture = d.FurnitureData.emplace();
        for (int32_t f = 1; f <= 12; ++f)
            furniture.Set(f, 10 + f);
        d.UnlockCureDeviceIndex.emplace();
        d.IsError.emplace();
        // Devices 1 to 3 are unlocked and 2 is then listed in IsError, so the index in error is
        // one of the unlocked ones.
        for (int32_t i = 1; i <= 3; ++i)
            d.UnlockCureDeviceIndex->Add(i);
        d.IsError->Add(2);
        auto& roles = d.RoleDic.emplace();
        roles[RoleType::Doctor].Set(1, 101);
        // Two entries under one role, so the nested dictionary is also written with more than a
        // single member.
        roles[RoleType::Nurse].Set(1, 201);
        roles[RoleType::Nurse].Set(2, 202);
        d.StartUnLockTime = 1767225600;
        d.UnLockTime = 1767229200;
    }
    auto& regions = hospital.RegionDataDic.emplace();
    for (int32_t r = 1; r <= 4; ++r)
        regions.Set(r, RegionData{std::to_string(1000 + r), true, 1767225600, 1767229200, 60});

    for (int32_t t = 0; t <= 25; ++t)
        data.achieve.allAchieve.emplace()[static_cast<HistoryType>(t)] = 1000 + t;
    for (const DepartmentType type : {Poor, Phone, OCD, CosPlay, BigHead, Frog, Zombie}) {
        data.achieve.departCreate.emplace()[type] = 5000;
        data.achieve.departCure.emplace()[type] = 4000;
    }
    // Six missions of each kind, with ids "100" to "105" and "200" to "205", so the two lists
    // share no id.
    for (int32_t i = 0; i < 6; ++i) {
        data.mission.dailyMission.push_back({std::to_string(100 + i), 10, 3, MissionState::UnFinished});
        data.mission.weeklyMission.push_back({std::to_string(200 + i), 60, 20, MissionState::Acceptable});
    }
    data.mission.dailyBoxes = {"1", "2"};
    // The key joins the row's logic and type: logic 3 with type -1 gives "3_-1". Rows that agree
    // in both numbers share one key.
    for (const auto& [key, row] : Config::TrophyConfig::getInstace().AllData)
        data.trophy->Set(std::to_string(row->logic()) + "_" + std::to_string(row->type()),
                         TrophyData{250, 2});
    auto& book = data.IllustrateData.emplace().IllustrateHashSet;
    // Both ends are included, which makes 53 ids.
    for (int32_t id = 100002; id <= 100054; ++id)
        book.Add(id);
    data.TimeTuresureData.emplace();
    data.EventRevenuesInfo.emplace().AutoClickTime = 639000000000000000;
    for (int32_t g = 0; g <= 20; ++g)
        data.guideDict.Set(static_cast<GuideType>(g), true);
    return data;
}

// The manager writes to the platform's store and sets up its defaults through services of the
// running engine, so one runs. SaveDataNow writes at once, whatever the spacing.
void Save(benchmark::State& state, std::unique_ptr<engine::KeyValueStore> written) {
    // Declared first and so destroyed last: the singletons torn down at the end of the function
    // still have a running engine.
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Bench");
    // The store goes in before the manager is asked for, so a manager created here already finds
    // it. The parameter is empty after the move, hence the reference taken from the platform.
    engine::Platform::Get().UseStore(std::move(written));
    engine::KeyValueStore& store = engine::Platform::Get().store();
    PlayerMgr& player = PlayerMgr::GetInstance();
    // Filled once outside the loop, so building the record is not timed.
    player.GetData() = FullRecord();
    for (auto _ : state) {
        player.SaveDataNow();
        benchmark::DoNotOptimize(store.HasKey(PlayerMgr::kStoreKey));
    }
    state.counters["bytes"] = static_cast<double>(store.GetString(PlayerMgr::kStoreKey).size());
    // The library may call a benchmark function several times while it settles the iteration
    // count. Clearing the singletons lets the next call start with a new manager. It has to follow
    // the size read above, which still needs the store.
    Strake::Common::SingletonRegistry::DestroyAll();
}

void SaveDataFullRecordToMemory(benchmark::State& state) {
    Save(state, std::make_unique<engine::MemoryStore>());
}
BENCHMARK(SaveDataFullRecordToMemory)->Unit(benchmark::kMicrosecond);

void SaveDataFullRecordToFile(benchmark::State& state) {
    const BenchTempFolder folder("hospital-save-bench");
    // SkipWithError only marks the run, so the return is needed: an empty path joined with
    // "save.db" would open a file in the working directory.
    if (folder.Path().empty()) {
        state.SkipWithError("cannot create a temp folder");
        return;
    }
    auto store = engine::SqliteStore::Open(folder.Path() / "save.db");
    // An empty pointer must not reach Save, which uses the store through a reference.
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    Save(state, std::move(store));
}
BENCHMARK(SaveDataFullRecordToFile)->Unit(benchmark::kMicrosecond);

void LoadAndValidateFullRecord(benchmark::State& state) {
    // The text and the limits are prepared once, leaving only the parse and the checks in the
    // timing. Each pass parses again, so Validate gets a freshly read record.
    const std::string text = PlayerDataJson::Write(FullRecord());
    const auto limits = PlayerDataValidator::Limits::FromTables();
    for (auto _ : state) {
        auto result = PlayerDataJson::Read(text);
        PlayerDataValidator::Validate(*result.data, limits);
        benchmark::DoNotOptimize(result.data->gold);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(LoadAndValidateFullRecord)->Unit(benchmark::kMicrosecond);

// One object of 60,000 members that no record has: what the reader pays before it can skip them.
std::string SixtyThousandKeys() {
    std::string text = "{";
    // The first member has no leading comma, giving {"k0":0,"k1":0 and so on, 648,891 bytes in
    // all.
    for (int i = 0; i < 60000; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

PlayerData FortyThousandTrophies() {
    PlayerData data;
    // The number in front makes every key different, from "0_-1" to "39999_-1", so no entry
    // replaces another.
    for (int32_t i = 0; i < 40000; ++i)
        data.trophy->Set(std::to_string(i) + "_-1", TrophyData{i, 1});
    return data;
}

void ReadRecordOf60000Keys(benchmark::State& state) {
    const std::string text = SixtyThousandKeys();
    for (auto _ : state) {
        auto result = PlayerDataJson::Read(text);
        // The result is passed on without being dereferenced, so this also works when the read
        // yields no data.
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadRecordOf60000Keys)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void WriteRecordOf40000Trophies(benchmark::State& state) {
    const PlayerData data = FortyThousandTrophies();
    // Kept outside the loop because each text is gone at the end of its pass; freeing it is part
    // of the measured time.
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = PlayerDataJson::Write(data);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(WriteRecordOf40000Trophies)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void ReadRecordOf40000Trophies(benchmark::State& state) {
    // Uses the writer's own output as input, and times the read alone, without the validator.
    const std::string text = PlayerDataJson::Write(FortyThousandTrophies());
    for (auto _ : state) {
        auto result = PlayerDataJson::Read(text);
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadRecordOf40000Trophies)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

// The plain main is enough here: Save starts its own engine, and the other benchmarks work without
// one.
BENCHMARK_MAIN();
