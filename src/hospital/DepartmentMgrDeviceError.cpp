// The department manager's side of equipment breakdown and repair: the breakdown draw after a
// treatment, the handymen sent to each broken device and the repair runs.
#include <algorithm>
#include <memory>

#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "data/GlobalConfig.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentFixRun.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "progression/HistoryMgr.h"
#include "staff/Cleaner.h"

namespace {

// Devices numbered from 1; the start-up pass looks at the first three, as many as a room holds.
constexpr int32_t kDevicesPerDepartment = 3;

// Looks up without creating entries. Null covers both a department and a device without a record,
// so callers read it as an empty list.
const std::vector<engine::Ref<Cleaner>>* CleanerList(
    const engine::Dictionary<DepartmentType, DepartmentMgr::CleanerLists>& lists, DepartmentType type,
    int32_t index) {
    const auto* byDevice = lists.Find(type);
    return byDevice ? byDevice->Find(index) : nullptr;
}

engine::Transform* DeviceTransform(const DepartmentFixRun& run) {
    return run.device != nullptr ? &run.device->transform() : nullptr;
}

// Compares object addresses, not IDs, so a handyman counts as present only if this very object is
// listed.
bool Holds(const std::vector<engine::Ref<Cleaner>>& list, const Cleaner& cleaner) {
    return std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.Get() == &cleaner; });
}

}  // namespace

void DepartmentMgr::RandomDepartmentDeviceErrorState(DepartmentType departmentType, int32_t cureDeviceIndex) {
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    if (data.GetDepartmentDeviceIsError(departmentType, cureDeviceIndex)) return;
    const auto& config = Config::GlobalConfig::getInstace();
    HistoryMgr& history = HistoryMgr::GetInstance();
    const int32_t cured = history.GetTotalCurePatientsCount();
    // An equal count passes: with a setting of 10, 9 cured patients end here and 10 go on.
    if (cured < config.Guide_DepartmentError_PatientCount) return;
    // The first breakdown of a game is always in the CosPlay clinic, where the repair lesson points.
    if (history.GetHistoryCount(HistoryType::EquipmentError) == 0) {
        if (departmentType == DepartmentType::CosPlay)
            data.SetDepartmentDeviceError(departmentType, cureDeviceIndex);
        // Every other department stops here too, so no random draw happens until the history holds
        // a breakdown.
        return;
    }
    // Here an equal count still stops: with a setting of 30, draws begin at 31 cured patients.
    if (cured <= config.Ghost_guidecd) return;
    // The chance is in percent and the bonus is added, so only a negative bonus lowers it: 10 with
    // a bonus of -4 gives 6, and a draw of 5.9 breaks the device while 6 does not.
    const float chance =
        static_cast<float>(config.Department_Error) +
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(departmentType, PowerUpType::SubtractDeviceError);
    if (CSUtils::RandomFloat(0.0f, 100.0f) < chance)
        data.SetDepartmentDeviceError(departmentType, cureDeviceIndex);
}

// Sets the error again on devices already flagged, so it breaks nothing new. Locked departments
// are skipped.
void DepartmentMgr::UpdateDepartmentDeviceError() {
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    for (const DepartmentType type : departmentBehaviourDic.Keys()) {
        if (!data.GetDepartmentUnlock(type)) continue;
        for (int32_t index = 1; index <= kDevicesPerDepartment; ++index)
            if (data.GetDepartmentDeviceIsError(type, index)) data.SetDepartmentDeviceError(type, index);
    }
}

int32_t DepartmentMgr::GetDepartmentErrorCleanerCount(DepartmentType departmentType,
                                                      int32_t cureDeviceIndex) const {
    const auto* list = CleanerList(departmentErrorCleaners, departmentType, cureDeviceIndex);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

void DepartmentMgr::AddDepartmentErrorCleaner(DepartmentType departmentType, Cleaner& cleaner,
                                              int32_t cureDeviceIndex) {
    // Indexing creates a missing department or device entry, so the first handyman sent needs no
    // set-up.
    auto& list = departmentErrorCleaners[departmentType][cureDeviceIndex];
    if (!Holds(list, cleaner)) list.emplace_back(&cleaner);
}

// Uses Find so that a removal creates no entries. The list stays in the map when its last handyman
// leaves, and the count then reads 0.
void DepartmentMgr::RemoveDepartmentErrorCleaner(DepartmentType departmentType, Cleaner& cleaner,
                                                 int32_t cureDeviceIndex) {
    auto* byDevice = departmentErrorCleaners.Find(departmentType);
    auto* list = byDevice ? byDevice->Find(cureDeviceIndex) : nullptr;
    if (list) std::erase_if(*list, [&](const auto& c) { return c.Get() == &cleaner; });
}

// Matches by ID, unlike the add and remove methods, which compare objects. Empty references are
// skipped but keep their place: in a list of an empty one, A and B, B has index 2. Without a match
// the result is -1.
int32_t DepartmentMgr::GetDepartmentErrorCleanerIndex(DepartmentType departmentType, const Cleaner& cleaner,
                                                      int32_t cureDeviceIndex) const {
    const auto* list = CleanerList(departmentErrorCleaners, departmentType, cureDeviceIndex);
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] != nullptr && (*list)[i]->GetID() == cleaner.GetID()) return static_cast<int32_t>(i);
    return -1;
}

void DepartmentMgr::StartFixDepartment(DepartmentType departmentType, Cleaner& cleaner,
                                       int32_t cureDeviceIndex) {
    auto& atWork = departmentFixCleanerCount[departmentType][cureDeviceIndex];
    if (!Holds(atWork, cleaner)) atWork.emplace_back(&cleaner);

    auto run = std::make_shared<DepartmentFixRun>(departmentType, cureDeviceIndex, cleaner);
    run->device = GetDepartmentCureDevice(departmentType, cureDeviceIndex);
    // hasRing remembers that a ring once existed. StepFixRun needs it to tell a ring destroyed
    // later from a run that never got one.
    if (engine::Image* fill = RoleTitleMgr::GetInstance().AddFixDepartmentTime(DeviceTransform(*run))) {
        run->fillImage = fill;
        run->hasRing = true;
    }
    m_fixRuns.push_back(run);
    // The run holds its own update, so a shared pointer in the callback would form a cycle. With a
    // weak one, m_fixRuns is the lasting owner, and a run dropped from it is no longer stepped.
    const std::weak_ptr<DepartmentFixRun> weak = run;
    run->update = engine::Scheduler::Get().EveryFrame([weak] {
        if (const auto current = weak.lock()) DepartmentMgr::GetInstance().StepFixRun(current);
    });
}

void DepartmentMgr::StepFixRun(const std::shared_ptr<DepartmentFixRun>& run) {
    const float toolRoomBonus = PowerUpMgr::GetInstance().GetDepartmentPowerUp(
        DepartmentType::ToolRoom, PowerUpType::AddCleanerFixSpeed);
    // Every device of the department under repair speeds each run up; the number of handymen does not.
    const auto* underRepair = departmentFixCleanerCount.Find(run->departmentType);
    // Counts device keys, which StartFixDepartment adds and EndFixRun removes; three handymen on
    // one device count as 1.
    const auto devices = static_cast<float>(underRepair ? underRepair->Count() : 0);
    // With a bonus of 50 and two devices under repair the rate is 0.5 + 2 = 2.5, so a
    // Department_Fix_Time of 10 is reached after 4 seconds of game time.
    run->t += engine::Time::DeltaTime() * (toolRoomBonus / 100.0f + devices);
    const float fill = run->t / Config::GlobalConfig::getInstace().Department_Fix_Time;
    if (run->hasRing) {
        // A ring destroyed under the run ends it unrepaired: the device stays broken for the next handyman.
        if (run->fillImage == nullptr) {
            EndFixRun(run, false);
            return;
        }
        run->fillImage->fillAmount = fill;
        // A ring that is hidden but still exists ends the run as a repair, even before it is full.
        if (!run->fillImage->gameObject().activeInHierarchy() || fill >= 1.0f) EndFixRun(run, true);
        return;
    }
    // Without a ring the device itself tells: another run may have repaired it already.
    const bool broken = DepartmentDataMgr::GetInstance().GetDepartmentDeviceIsError(run->departmentType,
                                                                                    run->cureDeviceIndex);
    if (!broken || fill >= 1.0f) EndFixRun(run, true);
}

void DepartmentMgr::EndFixRun(const std::shared_ptr<DepartmentFixRun>& run, bool repaired) {
    run->Stop();
    RoleTitleMgr::GetInstance().RemoveFixDepartmentTime(DeviceTransform(*run));
    if (repaired)
        DepartmentDataMgr::GetInstance().DepartmentDeviceFix(run->departmentType, run->Worker(),
                                                             run->cureDeviceIndex);
    // Drops the whole device entry, so all handymen listed on it leave at once and the speed-up
    // from this device ends.
    if (auto* byDevice = departmentFixCleanerCount.Find(run->departmentType))
        byDevice->Remove(run->cureDeviceIndex);
    // The argument must not be a reference into m_fixRuns, because the erase moves elements while
    // comparing with it. StepFixRun passes on the pointer locked by the callback, which also keeps
    // the run alive until this returns.
    std::erase(m_fixRuns, run);
}

std::vector<DepartmentType> DepartmentMgr::GetNoDeviceErrorDepeartmentList() {
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    std::vector<DepartmentType> working;
    for (const DepartmentType type : GetUnlockedCureDepartmentList())
        if (!data.GetErrorDepartmentCureDeviceIndexs(type)) working.push_back(type);
    return working;
}

// Walks all department types, while the list of working ones starts from the unlocked treatment
// departments.
std::vector<DepartmentType> DepartmentMgr::GetDeviceErrorDepeartmentList() const {
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    std::vector<DepartmentType> broken;
    for (const DepartmentType type : data.GetAllDepartmentTypes())
        if (data.GetErrorDepartmentCureDeviceIndexs(type)) broken.push_back(type);
    return broken;
}

// Compares counts, not the departments themselves.
bool DepartmentMgr::IsAllDepartmentDeviceError() {
    return GetDeviceErrorDepeartmentCount() >= static_cast<int32_t>(GetUnlockedCureDepartmentList().size());
}

// Releases the runs without EndFixRun, so no repair is reported. Their callbacks hold weak
// pointers and find nothing to step.
void DepartmentMgr::ClearDeviceErrorWork() {
    departmentErrorCleaners.Clear();
    departmentFixCleanerCount.Clear();
    m_fixRuns.clear();
}
