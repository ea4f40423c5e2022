#pragma once
// The lifetime counters of the save record (cures, purchases, boosts ...). The counting handlers
// come with the progression rewards; the counts themselves are read and written here already.

#include <cstdint>

#include "core/Singleton.h"
#include "hospital/DepartmentType.h"
#include "progression/HistoryType.h"

class HistoryMgr : public Strake::Common::Singleton<HistoryMgr> {
  public:
    void Init() override {}

    // A missing counter is added with 0.
    int32_t GetHistoryCount(HistoryType type);
    // Wraps as a 32-bit sum; returns the new count.
    int32_t AddHistoryCount(HistoryType type, int32_t addCount);
    // The cures in one department; for All the (wrapping) total of every department.
    int32_t GetCurePatientsCount(DepartmentType type);

    // neutral until built
    // Patients ever created for a clinic.
    int32_t GetCreatePatientsCount(DepartmentType type);
    // Patients cured so far, over every department.
    int32_t GetTotalCurePatientsCount() { return GetCurePatientsCount(DepartmentType::All); }
};
