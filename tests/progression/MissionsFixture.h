#pragma once
// The missions on a loaded player record with every area of the first hospital open, a recording
// of the mission events, and the clock set to a wall time the day rules read as now.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/player/PlayerFixture.h"
#include "data/MissionsConfig.h"
#include "engine/base/DateTime.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "progression/MissionsMgr.h"
#include "support/HospitalWorld.h"

class MissionsTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
        OpenOnlyCosPlay(true);  // a new game's clinic
        missions();             // the handlers are registered when the manager is created
        Listen({GameEvent::MissionStateChanged, GameEvent::MissionExpChanged,
                GameEvent::MissionExpChangedUpdateMissionExp, GameEvent::UpdateRedDotState});
    }

    static MissionsMgr& missions() { return MissionsMgr::GetInstance(); }
    PlayerData& data() { return player().GetData(); }
    MissionData& record() { return data().mission; }

    // The wall clock reads `now` and the day rules with it, whatever they read before.
    void At(engine::DateTime now) {
        clock().Set(now);
        data().latestWallTime = 0;
    }
    static int64_t Ticks(int32_t y, int32_t m, int32_t d, int32_t h = 12, int32_t min = 0, int32_t s = 0) {
        return engine::DateTime(y, m, d, h, min, s, engine::DateTimeKind::Local).Ticks();
    }

    // The average cure pay of the open clinics: CosPlay alone open, or none.
    static void OpenOnlyCosPlay(bool open) {
        if (open)
            testing_support::HospitalWorld::OpenClinics({DepartmentType::CosPlay});
        else
            testing_support::HospitalWorld::OpenClinics({});
    }
    static int32_t AveragePay() {
        return DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
    }

    // The ids of a list in its order.
    static std::vector<std::string> Ids(MissionType type) {
        std::vector<std::string> ids;
        for (const MissionItem& item : *missions().GetUserMissionList(type))
            ids.push_back(item.id);
        return ids;
    }
    static MissionItem& Item(const std::string& id) {
        MissionItem* item = missions().GetUserMissionItem(id);
        if (!item) throw std::logic_error("no mission " + id);
        return *item;
    }
    // Every mission of the list but the complete-all one reached its target.
    static void FinishAllButCompleteAll(MissionType type) {
        for (MissionItem& item : *missions().GetUserMissionList(type))
            if (missions().GetMissionConfigData(item.id)->task_subtype() !=
                static_cast<int32_t>(MissionsSubType::CompleteAll)) {
                item.count = item.condition;
                item.state = MissionState::Acceptable;
            }
    }

    // A row of the mission table for a subtype the table's own rows do not count, dealt into its
    // list: the rows are dealt when the list is empty.
    static void AddRow(const std::string& key, MissionType type, MissionsSubType subType, int32_t target) {
        Config::MissionsConfig::getInstace().AllData.Set(
            key, std::make_shared<const Config::MissionsCell>(static_cast<int32_t>(type),
                                                              static_cast<int32_t>(subType), target,
                                                              "h_missionname_01", "trophy_009", 100));
    }
};
