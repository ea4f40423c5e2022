#pragma once
// The smallest hospital the character registry works in: clinics open in the save record (every
// area of the first hospital open), a scene whose point registry holds the points a test adds,
// and plain characters filed as patients present. Needs the player record loaded.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/RegionMgr.h"

namespace testing_support {

class HospitalWorld {
  public:
    // A fresh area map with every area of the first hospital open, and the managers the department
    // records read (rows, furniture and staff tables) made.
    static void OpenEveryAreaWithItsManagers() {
        auto& regions = PlayerMgr::GetInstance().HospitalAllData().RegionDataDic.emplace();
        for (int32_t area = 0; area <= 4; ++area)
            regions[area].IsUnLock = true;
        DepartmentMgr::GetInstance();
        FurnitureDataMgr::GetInstance();
        StaffConfigDataMgr::GetInstance();
    }

    // Builds the areas 1 to `lastArea` and every room of the hospital through their managers, as
    // a player who has bought them all (a room of an area still locked opens with its area).
    static void BuildAreasAndDepartments(int32_t lastArea) {
        RegionMgr& regions = RegionMgr::GetInstance();
        for (int32_t area = 1; area <= lastArea; ++area) {
            if (regions.IsRegionUnlocked(area)) continue;
            regions.StartUnLockRegion(area);
            regions.UnLockFinsh(area);
        }
        DepartmentMgr& departments = DepartmentMgr::GetInstance();
        for (const DepartmentType department : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes()) {
            // The security room is never sold: its offer only says so.
            if (department == DepartmentType::GuardRoom || !departments.GetDepartmentByType(department) ||
                departments.IsDepartmentUnlock(department))
                continue;
            departments.StartUnlockDepartment(department);
            departments.FinishUnlockDepartment(department);
        }
    }

    // The whole hospital: every area and room a player can buy built, every piece of furniture bought and
    // every post hired, each as the furniture page buys and hires (its events included). Needs the hospital
    // scene.
    static void BuildWholeHospital() {
        int32_t lastArea = 0;
        for (const auto& [area, obj] : RegionMgr::GetInstance().regionObjs)
            lastArea = std::max(lastArea, area);
        BuildAreasAndDepartments(lastArea);
        DepartmentMgr& departments = DepartmentMgr::GetInstance();
        DepartmentDataMgr& records = DepartmentDataMgr::GetInstance();
        for (const DepartmentType department : records.GetAllDepartmentTypes()) {
            if (!departments.IsDepartmentUnlock(department)) continue;
            for (const int32_t type : FurnitureDataMgr::GetInstance().FurnitureConfigAllTypes(department)) {
                if (records.IsHaveDepartmentFurnitureType(department, type)) continue;
                departments.DepartmentBuyDevice(department, type);
                QEventSystem::SendEvent(
                    GameEvent::DepartmentUpdate,
                    {engine::Value(department), engine::Value(type),
                     engine::Value(records.GetDepartmentFurnitureTypeLevel(department, type))});
            }
            const auto* roles = StaffConfigDataMgr::GetInstance().GetDepartmentStaffConfig(department);
            if (!roles) continue;
            for (const auto& [role, posts] : *roles)
                for (const auto& [post, levels] : posts.LevelStaffConfigDic) {
                    if (records.GetDepartmentRoleTypeID(department, role, post) > 0) continue;
                    const int32_t id = StaffConfigDataMgr::GetStaffID(&levels, 1);
                    if (id < 1) continue;
                    departments.DepartmentStaffSetWork(department, id);
                    QEventSystem::SendEvent(GameEvent::StaffUpdate,
                                            {engine::Value(department), engine::Value(id)});
                }
        }
    }

    // Opens the treatment clinics given and closes the others; the registry's capacity becomes
    // the sum of their patient limits.
    static void OpenClinics(std::initializer_list<DepartmentType> clinics) {
        HospitalData& hospital = PlayerMgr::GetInstance().HospitalAllData();
        if (!hospital.RegionDataDic) hospital.RegionDataDic.emplace();
        for (int32_t area = 0; area <= 4; ++area)
            (*hospital.RegionDataDic)[area].IsUnLock = true;
        DepartmentMgr::GetInstance();
        DepartmentDataMgr::GetInstance().InitDepartmentData();
        for (auto& [type, record] : *hospital.DepartmentDataDic)
            if (static_cast<int32_t>(type) >= 1 && static_cast<int32_t>(type) < 20)
                record.UnLock = std::find(clinics.begin(), clinics.end(), type) != clinics.end();
        DepartmentMgr::GetInstance().m_unLockDepartmentCount = -1;
    }

    // A point of the scene; points are filed when Fill adds the registry.
    RoleEventBehaviour& Add(SceneEventType kind, DepartmentType department = DepartmentType::Unkown,
                            engine::Vector3 position = {0, 0, 0}, int32_t index = 0) {
        if (!root) {
            root = &engine::GameObject::Create("scene1");
            root->SetActive(false);
        }
        engine::GameObject& go =
            engine::GameObject::Create(engine::ToString(kind) + std::to_string(++made), &root->transform());
        go.transform().SetPosition(position);
        auto& point = go.AddComponent<RoleEventBehaviour>();
        point.sceneEventType = kind;
        point.departmentType = department;
        point.index = index;
        return point;
    }
    GameSceneEventTarget& Fill() {
        auto& target = root->AddComponent<GameSceneEventTarget>();
        root->SetActive(true);
        return target;
    }

    // The points a patient of the poor clinic arrives through (reception, the two births, car
    // parking, the clinic's talk and doctor's seat), filed, with only that clinic open.
    void FillOnePoorClinic() {
        using Kind = SceneEventType;
        Add(Kind::talk, DepartmentType::Reception, {0, 0, 0});
        Add(Kind::birth, DepartmentType::Unkown, {10, 0, 0});
        Add(Kind::carParking, DepartmentType::Unkown, {0, 0, 40});
        Add(Kind::carBirth, DepartmentType::Unkown, {0, 0, 30});
        Add(Kind::talk, DepartmentType::Poor);
        Add(Kind::DoctorSit, DepartmentType::Poor, {2, 0, 0});
        Fill();
        OpenClinics({DepartmentType::Poor});
    }

    // The id of the staff card of that role and level in the staff table; -1 when it has none.
    static int32_t StaffCard(RoleType role, int32_t level) {
        const auto& table = Config::StaffConfig::getInstace();
        for (const std::string& key : table.GetKeys()) {
            const auto row = table.getCell(key);
            if (row->roletype() == static_cast<int32_t>(role) && row->level() == level) return std::stoi(key);
        }
        return -1;
    }

    // Files or removes plain characters under (Unkown, Patient) until `count` are present.
    void PatientsPresent(int32_t count) {
        while (static_cast<int32_t>(present.size()) < count) {
            auto& role = engine::GameObject::Create("present").AddComponent<RoleBase>();
            RoleMgr::GetInstance().AllTypeDicAdd(DepartmentType::Unkown, RoleType::Patient, 100000 + ++made,
                                                 &role);
            present.emplace_back(&role.gameObject());
        }
        while (static_cast<int32_t>(present.size()) > count) {
            if (engine::GameObject* gone = present.back().Get()) engine::DestroyImmediate(gone);
            present.pop_back();
        }
    }

    engine::GameObject* root = nullptr;

  private:
    std::vector<engine::Ref<engine::GameObject>> present;
    int32_t made = 0;
};

}  // namespace testing_support
