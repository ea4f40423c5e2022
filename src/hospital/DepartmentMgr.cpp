#include "hospital/DepartmentMgr.h"

#include <stdexcept>
#include <string>

#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentTransformMono.h"

void DepartmentMgr::Init() {
    InitDepartmentTransform();
}

void DepartmentMgr::InitDepartmentTransform() {
    const auto& table = Config::DepartmentConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        Config::DepartmentConfig::CellPtr row = table.getCell(key);
        const auto type = static_cast<DepartmentType>(row->type());
        // Each department has one row; a second one is a fault in the table.
        if (!departmentSceneInfoCells.Add(type, row))
            throw std::logic_error("department table holds type " + engine::ToString(type) + " twice");
    }
}

Config::DepartmentConfig::CellPtr DepartmentMgr::GetDepartmentSceneInfoCell(
    DepartmentType departmentType) const {
    if (const auto* row = departmentSceneInfoCells.Find(departmentType)) return *row;
    engine::log::Error("{}", engine::ToString(departmentType));
    return nullptr;
}

engine::GameObject* DepartmentMgr::GetDepartmentByType(DepartmentType departmentType) const {
    const engine::Ref<DepartmentTransformMono>* root = departmentTransformDic.Find(departmentType);
    return root && *root ? &(*root)->gameObject() : nullptr;
}

void DepartmentMgr::AddDepartmentMono(DepartmentTransformMono& mono) {
    engine::Ref<DepartmentTransformMono>* filed = departmentTransformDic.Find(mono.MDepartmentType);
    if (filed && *filed && filed->Get() != &mono) {
        engine::log::Error("a second scene root for {}: {}", engine::ToString(mono.MDepartmentType),
                           mono.gameObject().name());
        return;
    }
    departmentTransformDic[mono.MDepartmentType] = engine::Ref<DepartmentTransformMono>(mono);
}

namespace {
// The current hospital's departments, when the record holds any (looked up, never created).
const engine::Dictionary<DepartmentType, DepartmentData>* CurrentDepartments() {
    const PlayerData& data = PlayerMgr::GetInstance().GetData();
    if (!data.HospitalAllData) return nullptr;
    const HospitalData* hospital = data.HospitalAllData->Find(data.CurrentHospitalID);
    return hospital && hospital->DepartmentDataDic ? &*hospital->DepartmentDataDic : nullptr;
}
}  // namespace

void DepartmentMgr::ShowDepartmentClickPopup(engine::GameObject& obj, DepartmentType type) {
    engine::log::Info("DepartmentMgr::ShowDepartmentClickPopup {} {}: no department pages yet", obj.name(),
                      engine::ToString(type));
}

bool DepartmentMgr::IsDepartmentUnlock(DepartmentType type) const {
    const auto& departments = PlayerMgr::GetInstance().CurrentHospitalData().DepartmentDataDic;
    const DepartmentData* department = departments ? departments->Find(type) : nullptr;
    return department && department->UnLock;
}

bool DepartmentMgr::IsAllDepartmentsUnlocked() const {
    for (DepartmentType type : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes())
        if (!IsDepartmentUnlock(type)) return false;
    return true;
}

int32_t DepartmentMgr::GetAllTpyesUnlockedDepartmentCount() const {
    int32_t count = 0;
    if (const auto* departments = CurrentDepartments())
        for (const auto& [type, department] : *departments)
            if (department.UnLock) ++count;
    return count;
}

std::vector<DepartmentType> DepartmentMgr::GetDepartStateList() const {
    const auto& departments = PlayerMgr::GetInstance().CurrentHospitalData().DepartmentDataDic;
    return departments ? departments->Keys() : std::vector<DepartmentType>{};
}

engine::Transform* DepartmentMgr::GetDepartmentTransform(DepartmentType departmentType) const {
    const engine::Ref<DepartmentBehaviour>* box = departmentBehaviours.Find(departmentType);
    return box && *box ? &(*box)->transform() : nullptr;
}

const std::vector<DepartmentType>& DepartmentMgr::GetUnlockedCureDepartmentList() {
    if (m_unLockDepartmentCount >= 1) return m_unlockCureDepartmentList;
    m_unlockCureDepartmentList.clear();
    m_unLockDepartmentCount = 0;
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    for (const DepartmentType type : data.GetAllDepartmentTypes()) {
        if (static_cast<int32_t>(type) < 1 || static_cast<int32_t>(type) >= 20 ||
            !data.GetDepartmentUnlock(type))
            continue;
        m_unlockCureDepartmentList.push_back(type);
        ++m_unLockDepartmentCount;
    }
    return m_unlockCureDepartmentList;
}

int32_t DepartmentMgr::DepartmentStaffSetWork(DepartmentType departmentType, int32_t staffID) {
    const auto cell = Config::StaffConfig::getInstace().getCell(staffID);
    if (!cell) return staffID;
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    const auto role = static_cast<RoleType>(cell->roletype());
    const int32_t hired = data.GetDepartmentRoleTypeID(departmentType, role, cell->type());
    const int32_t next = hired >= 1 ? StaffConfigDataMgr::GetInstance().GetStaffNextLevelID(hired) : staffID;
    if (next < 1) return hired;
    data.SetDepartmentRoleTypeID(departmentType, role, cell->type(), next);
    return next;
}

int32_t DepartmentMgr::GetTotalDepartmentCount() const {
    return static_cast<int32_t>(DepartmentDataMgr::GetInstance().GetAllDepartmentTypes().size());
}

DepartmentState DepartmentMgr::GetDepartmentState(DepartmentType type) const {
    if (!IsDepartmentUnlock(type)) return DepartmentState::Locked;
    const auto* broken = DepartmentDataMgr::GetInstance().ErrorDepartment.Find(type);
    return broken && broken->Count() > 0 ? DepartmentState::DeviceError : DepartmentState::Normal;
}

const engine::Sprite* DepartmentMgr::GetDepartmentIconSprite(DepartmentType type) const {
    const auto cell = DepartmentDataMgr::GetInstance().GetDepartmentCell(type);
    return cell ? ResourceMgr::GetInstance().LoadSprite(AtlasType::trophy, cell->icon()) : nullptr;
}

const engine::Sprite* DepartmentMgr::GetDepartmentPreviewSprite(DepartmentType type) const {
    const auto cell = DepartmentDataMgr::GetInstance().GetDepartmentCell(type);
    return cell ? ResourceMgr::GetInstance().LoadSprite(AtlasType::furniture, cell->img()) : nullptr;
}
