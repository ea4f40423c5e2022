#pragma once
// A fresh engine per test, no manager left over afterwards, and the furniture tables built anew: the
// furniture index empties them, and every other test expects them full.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/Cure_2ciyuanConfig.h"
#include "data/tables/Cure_bigheadConfig.h"
#include "data/tables/Cure_frogConfig.h"
#include "data/tables/Cure_poorConfig.h"
#include "data/tables/Cure_zombieConfig.h"
#include "data/tables/Function_directorConfig.h"
#include "data/tables/Function_frontdeskConfig.h"
#include "data/tables/Function_restConfig.h"
#include "data/tables/Function_securityConfig.h"
#include "data/tables/Function_toiletConfig.h"
#include "data/tables/Function_toolConfig.h"
#include "data/tables/Income_emergencyConfig.h"
#include "data/tables/Income_pharmacyConfig.h"
#include "data/tables/Income_rehabConfig.h"
#include "data/tables/Income_restaurantConfig.h"
#include "data/tables/Income_wardConfig.h"
#include "hospital/DepartmentType.h"
#include "support/EngineFixture.h"

namespace index_test {

// One furniture table as the index sees it, with what its data holds.
struct FurnitureTableCase {
    DepartmentType department;
    int32_t rows;
    int32_t types;
    std::vector<std::string> (*keys)();
    int32_t (*rowNum)();
    bool (*hasFirstRow)();
    void (*reset)();
};

template <class Table>
FurnitureTableCase Case(DepartmentType department, int32_t rows, int32_t types) {
    return {department,
            rows,
            types,
            [] { return Table::getInstace().GetKeys(); },
            [] { return Table::getInstace().GetRowNum(); },
            [] { return Table::getInstace().getCell(1) != nullptr; },
            [] { Table::DestroyInstanceForTests(); }};
}

inline const std::vector<FurnitureTableCase>& FurnitureTables() {
    using enum DepartmentType;
    using namespace Config;
    static const std::vector<FurnitureTableCase> tables = {
        Case<Cure_poorConfig>(Poor, 348, 29),
        Case<Cure_2ciyuanConfig>(CosPlay, 360, 30),
        Case<Cure_bigheadConfig>(BigHead, 336, 28),
        Case<Cure_frogConfig>(Frog, 300, 25),
        Case<Cure_zombieConfig>(Zombie, 216, 18),
        Case<Function_frontdeskConfig>(Reception, 240, 20),
        Case<Income_rehabConfig>(Recovery, 468, 39),
        Case<Income_wardConfig>(Ward, 344, 31),
        Case<Income_pharmacyConfig>(Pharmacy, 252, 21),
        Case<Function_toolConfig>(ToolRoom, 168, 14),
        Case<Function_toiletConfig>(Toilet, 178, 30),
        Case<Function_restConfig>(Lounge, 252, 21),
        Case<Income_restaurantConfig>(Dining, 252, 21),
        Case<Income_emergencyConfig>(Casualty, 348, 29),
        Case<Function_securityConfig>(GuardRoom, 240, 20),
        Case<Function_directorConfig>(DeanOffice, 192, 16),
    };
    return tables;
}

// The base fixture forgets the managers and the tables, so an emptied table is whole again.
class IndexTest : public testing_support::EngineTest {};

}  // namespace index_test
