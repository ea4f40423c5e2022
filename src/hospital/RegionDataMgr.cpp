/*
 * Matches the saved area records to the area table and answers questions about them. Start-up runs
 * InitRegionData, which indexes the current hospital's rows by area number and makes the records
 * that are missing; a build then goes from StartUnLockRegion, through speed-ups if there are some,
 * to SetUnLock. The records live in the player's save and are fetched from there on each access.
 * Build times are only stamped and shortened here: nothing in this code notices that a build has
 * run out.
 */
#include "hospital/RegionDataMgr.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace {

engine::Dictionary<int32_t, RegionData>& Regions() {
    auto& regions = PlayerMgr::GetInstance().HospitalAllData().RegionDataDic;
    if (!regions) regions.emplace();
    return *regions;
}

}  // namespace

// Unlike Regions(), a lookup does not create the dictionary; a save without one simply has no
// record.
RegionData* RegionDataMgr::FindRegionData(int32_t regionID) const {
    auto& regions = PlayerMgr::GetInstance().HospitalAllData().RegionDataDic;
    return regions ? regions->Find(regionID) : nullptr;
}

void RegionDataMgr::InitRegionData() {
    Regions();
    regionCellID.Clear();
    RegionCellInit();
}

void RegionDataMgr::RegionCellInit() {
    auto& regions = Regions();
    const int32_t hospitalId = PlayerMgr::GetInstance().CurrentHospitalID();
    const auto& table = Config::RegionConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        const auto row = table.getCell(key);
        if (row->hospital() != hospitalId) continue;
        // The first row of an area wins; a later one of the same hospital is logged and skipped.
        if (regionCellID.ContainsKey(row->region())) {
            engine::log::Error("RegionConfig: area {} has a second row {}", row->region(), key);
            continue;
        }
        regionCellID.Set(row->region(), key);
        RegionData* record = regions.Find(row->region());
        if (!record) {
            regions.Set(row->region(), RegionData{key});
            record = regions.Find(row->region());
        }
        // An area that costs neither gold nor diamonds is open: 0 and 0 opens it, 0 gold and 5
        // diamonds does not. This runs for existing records too, not just for new ones.
        if (row->money() < 1 && row->diamond() < 1) record->IsUnLock = true;
    }
    UpdataUnlocedkRegionCount();
}

void RegionDataMgr::UpdataUnlocedkRegionCount() {
    unlocedkRegionCount = 0;
    for (const auto& [id, record] : Regions())
        if (record.IsUnLock) ++unlocedkRegionCount;
}

bool RegionDataMgr::IsUnlock(int32_t regionID) const {
    const RegionData* record = FindRegionData(regionID);
    if (!record) {
        // Before the areas are read at start-up no area is known yet; asking then is no error.
        if (!regionCellID.Empty()) engine::log::Error("没有这个地块regionID = {}", regionID);
        return false;
    }
    return record->IsUnLock;
}

Config::RegionConfig::CellPtr RegionDataMgr::GetRegionCell(int32_t regionID) const {
    if (const std::string* key = regionCellID.Find(regionID))
        return Config::RegionConfig::getInstace().getCell(*key);
    // Before the start-up files the areas, the current hospital's row in the table.
    const int32_t hospital = PlayerMgr::GetInstance().CurrentHospitalID();
    for (const auto& [key, cell] : Config::RegionConfig::getInstace().AllData)
        if (cell->hospital() == hospital && cell->region() == regionID) return cell;
    return nullptr;
}

RegionData& RegionDataMgr::GetRegionData(int32_t regionID) const {
    if (RegionData* record = FindRegionData(regionID)) return *record;
    // One scratch record serves every miss and is blanked each time, so a write to it is lost at
    // the next miss.
    m_unsavedRecord = RegionData{};
    return m_unsavedRecord;
}

void RegionDataMgr::StartUnLockRegion(int32_t regionID) {
    RegionData* record = FindRegionData(regionID);
    if (!record || record->StartUnLockTime != 0) return;
    const auto row = GetRegionCell(regionID);
    // The game's clock: a device clock set back or forth later changes nothing of the build.
    const engine::DateTime now = PlayerMgr::GetInstance().GameClockNow();
    record->StartUnLockTime = CSUtils::GetSecondTimestamp(now);
    // The row's time is in minutes: 30 puts UnLockTime 1800 seconds after StartUnLockTime. Without
    // a row both stamps are equal and the build is over at once.
    const double minutes = row ? static_cast<double>(row->time()) : 0.0;
    record->UnLockTime = CSUtils::GetSecondTimestamp(now + engine::TimeSpan::FromMinutes(minutes));
    // A fresh build follows its payment: both reach the store together (the purchase writes them).
    PlayerMgr::GetInstance().SaveData();
    QEventSystem::SendEvent(GameEvent::StartUnlockRegion, {engine::Value(regionID)});
}

void RegionDataMgr::SetUnLock(int32_t regionID) {
    RegionData* record = FindRegionData(regionID);
    if (!record) return;
    record->IsUnLock = true;
    // Counted afresh rather than incremented, so opening an area twice does not count it twice.
    UpdataUnlocedkRegionCount();
    PlayerMgr::GetInstance().SaveData();
}

void RegionDataMgr::UnLockSpeedUp(int32_t regionID, int32_t second) {
    RegionData* record = FindRegionData(regionID);
    if (!record) return;
    // Summed in 64 bits and kept within the saved field: many speed-ups never wrap to a negative sum.
    const int64_t sum = static_cast<int64_t>(record->SpeedUpTime) + std::llabs(static_cast<int64_t>(second));
    // A stored 100 and a second of -60 give 160; past the int32_t maximum the sum stays at that
    // maximum.
    record->SpeedUpTime = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}
