#pragma once
// A player record on the in-memory store, the department rows filed, the furniture and staff
// indexes built and every area of the first hospital open, as the hospital scene's start-up leaves
// them before the department records are built.

#include <cstdint>
#include <vector>

#include "core/player/PlayerFixture.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "support/HospitalWorld.h"

class HospitalRecordTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
        testing_support::HospitalWorld::OpenEveryAreaWithItsManagers();
    }

    DepartmentDataMgr& data() { return DepartmentDataMgr::GetInstance(); }
    PowerUpMgr& powerUps() { return PowerUpMgr::GetInstance(); }
    DepartmentData& record(DepartmentType type) {
        return *player().HospitalAllData().DepartmentDataDic->Find(type);
    }
    // A start of the hospital scene with the save as it stands: the run-time caches start empty.
    void Start() {
        data().Clear();
        powerUps().Clear();
        data().InitDepartmentData();
    }
    // Furniture types of a department, in table order, whose level-1 row costs gold.
    std::vector<int32_t> PaidFurnitureTypes(DepartmentType type) {
        std::vector<int32_t> types;
        for (const FurnitureDataCell& first :
             FurnitureDataMgr::GetInstance().GetDepartmentFurnitureFirstConfigID(type))
            if (first.money() > 0) types.push_back(first.type());
        return types;
    }
};
