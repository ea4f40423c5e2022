/*
 * Answers calls about guides, departments, history, trophies, patients and analytics from the save
 * record, by forwarding to another manager, or with a fixed neutral value. Functions that use the
 * record fetch it from PlayerMgr on each call and keep no state here. The department queries only
 * look, while the history counters create what they miss, so even reading one can change the
 * record.
 */
#include "core/OpenCalls.h"

#include "core/GameDefine.h"
#include "core/PlayerMgr.h"
#include "data/PatientConfig.h"
#include "engine/base/Log.h"
#include "localisation/LanguageMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "services/UserDataType.h"
#include "ui/PromptText.h"

namespace OpenCalls {

void CreatePromptText(const std::string& langeKey) {
    PromptText::CreatePromptText(langeKey);
}

std::string GetLanguageText(const std::string& key) {
    return LanguageMgr::GetInstance().GetLanguageText(key);
}

GuideType GetCurrentGuideType() {
    return GuideType::None;
}

bool IsGuide() {
    const GuideType current = GetCurrentGuideType();
    return current != GuideType::None && current != GuideType::Finish;
}

bool IsGuideFinished(GuideType type) {
    // Only the key's presence counts, not the bool stored under it. With guide steps switched off,
    // every type is finished.
    return !GameDefine::Current().EnableGuideStep ||
           PlayerMgr::GetInstance().GetData().guideDict.ContainsKey(type);
}

float GetDepartmentPowerUp(DepartmentType, PowerUpType) {
    return 0.0f;
}

int32_t GetAllUnlockDepartsAverageCurePayMoney() {
    return 0;
}

namespace {
// The current hospital's departments, when the record holds any (looked up, never created).
const engine::Dictionary<DepartmentType, DepartmentData>* CurrentDepartments() {
    const PlayerData& data = PlayerMgr::GetInstance().GetData();
    if (!data.HospitalAllData) return nullptr;
    const HospitalData* hospital = data.HospitalAllData->Find(data.CurrentHospitalID);
    // Null covers three cases: no hospitals, no entry for the current id, or no departments in it.
    // Callers turn it into 0 or an empty list.
    return hospital && hospital->DepartmentDataDic ? &*hospital->DepartmentDataDic : nullptr;
}
}  // namespace

int32_t GetAllTpyesUnlockedDepartmentCount() {
    int32_t count = 0;
    if (const auto* departments = CurrentDepartments())
        for (const auto& [type, department] : *departments)
            if (department.UnLock) ++count;
    return count;
}

std::vector<DepartmentType> GetAllDepartmentTypes() {
    const auto* departments = CurrentDepartments();
    return departments ? departments->Keys() : std::vector<DepartmentType>{};
}

namespace {
template <class K>
int32_t& Counter(std::optional<engine::Dictionary<K, int32_t>>& map, K key) {
    // The map may be absent, and an empty optional must not be dereferenced. The returned
    // reference points into the record, so a caller can change the counter through it.
    if (!map) map.emplace();
    return (*map)[key];
}
}  // namespace

int32_t GetHistoryCount(HistoryType type) {
    return Counter(PlayerMgr::GetInstance().GetData().achieve.allAchieve, type);
}

int32_t AddHistoryCount(HistoryType type, int32_t addCount) {
    int32_t& count = Counter(PlayerMgr::GetInstance().GetData().achieve.allAchieve, type);
    // Added as unsigned because signed overflow is undefined: 2147483647 plus 1 wraps to
    // -2147483648.
    count = static_cast<int32_t>(static_cast<uint32_t>(count) + static_cast<uint32_t>(addCount));
    return count;
}

int32_t GetCurePatientsCount(DepartmentType type) {
    auto& cures = PlayerMgr::GetInstance().GetData().achieve.departCure;
    // One department goes through Counter, which adds a missing entry; All sums the existing
    // entries, so 3 and 4 give 7, and adds nothing.
    if (type != DepartmentType::All) return Counter(cures, type);
    uint32_t total = 0;  // wraps as the original's sum does
    if (cures)
        for (const auto& [department, count] : *cures)
            total += static_cast<uint32_t>(count);
    return static_cast<int32_t>(total);
}

void AddTrophyCount(TrophyType type, int32_t department, int32_t count) {
    // Type value 2 with department 5 gives the key "2_5".
    const std::string key = std::to_string(static_cast<int32_t>(type)) + "_" + std::to_string(department);
    PlayerMgr::GetInstance().GetTrophyItem(key).count += count;
}

std::vector<int32_t> NewIllustrateIdList() {
    return {};
}

bool IsHidePatient(int32_t configId) {
    const auto row = Config::PatientConfig::getInstace().getCell(configId);
    // A patient without a row in the table counts as not hidden.
    return row && row->hide() == 1;
}

void AddPatientQueueNum() {}

void CreateVIPPatient() {}

void LevelUpEvent(int32_t level) {
    ThirdPartTAEventTool::GetInstance().LevelUpEvent(level);
}

void SetUserData(std::string_view userDataType, const engine::Value& value) {
    // A name that matches no UserDataType is logged and its value dropped.
    if (const auto type = engine::ParseEnum<UserDataType>(userDataType))
        ThirdPartTAEventTool::GetInstance().SetUserData(*type, value);
    else
        engine::log::Warning("analytics: no user property named {}", userDataType);
}

}  // namespace OpenCalls
