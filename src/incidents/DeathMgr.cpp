#include "incidents/DeathMgr.h"

#include <algorithm>

#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "data/GlobalConfig.h"
#include "engine/base/DateTime.h"
#include "hospital/DepartmentMgr.h"
#include "incidents/Death.h"
#include "patients/CureResultType.h"
#include "progression/HistoryMgr.h"
#include "tutorial/GuideMgr.h"

namespace {

const Config::GlobalConfig& DeathConfig() {
    return Config::GlobalConfig::getInstace();
}

// The game's time, as the spy's cool-down reads it: a clock set back neither reopens a cool-down
// already counted out nor holds one that runs.
engine::DateTime WallNow() {
    return PlayerMgr::GetInstance().GameClockNow();
}

// A cool-down end in local ticks runs while it is not earlier than now. The game's time never
// runs back, so a real end is never more than one cool-down ahead: a later one is a damaged
// record, and keeping it would hold every reaper off for good.
bool CoolDownRuns(int64_t until) {
    const int64_t now = WallNow().Ticks();
    const int64_t longest = engine::TimeSpan::FromSeconds(DeathConfig().Death_time).Ticks();
    return until >= 1 && until >= now && until - now <= longest;
}

}  // namespace

DeathMgr::~DeathMgr() {
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &DeathMgr::OnCurePatient);
}

void DeathMgr::Init() {
    RegisterEvents();
}

void DeathMgr::RegisterEvents() {
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &DeathMgr::OnCurePatient);
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &DeathMgr::OnCurePatient);
}

void DeathMgr::OnCurePatient(int32_t, const QEventSystem::Args& param) {
    if (param.size() < 2 || !param[1].IsEnum() ||
        param[1].AsEnum<CureResultType>() != CureResultType::Success)
        return;
    TryToCreateDeath();
}

void DeathMgr::TryToCreateDeath() {
    if (!IsCanCreateDeath() || IsMaxDeathCount() || IsInLastDeathCdTime()) return;
    const int32_t draw = CSUtils::RandomInt(0, 100);
    if (draw < GetCurrentDeathRate()) RoleMgr::GetInstance().CreateDeath();
}

bool DeathMgr::IsCanCreateDeath() {
    const Config::GlobalConfig& config = DeathConfig();
    return !GuideMgr::GetInstance().IsGuide() &&
           DepartmentMgr::GetInstance().GetAllTpyesUnlockedDepartmentCount() >=
               config.Unlock_death_department &&
           HistoryMgr::GetInstance().GetTotalCurePatientsCount() >= config.Unlock_death_cure;
}

bool DeathMgr::IsMaxDeathCount() const {
    return RoleMgr::GetInstance().GetDeathCount() >= DeathConfig().Death_limit;
}

bool DeathMgr::IsInLastDeathCdTime() const {
    return CoolDownRuns(PlayerMgr::GetInstance().CurrentHospitalData().LastDeathTime);
}

int32_t DeathMgr::GetCurrentDeathRate() const {
    const Config::GlobalConfig& config = DeathConfig();
    const int32_t present = RoleMgr::GetInstance().PatientCount();
    int32_t rate = config.Death_rate;
    if (present >= 1 && config.Death_standard_mount > 0)
        rate += config.Death_each_rate * (present / config.Death_standard_mount);
    return rate;
}

void DeathMgr::SetLastDeathTime() {
    if (IsInLastDeathCdTime()) return;
    const engine::DateTime until = WallNow().AddSeconds(DeathConfig().Death_time);
    PlayerMgr::GetInstance().CurrentHospitalData().LastDeathTime = until.Ticks();
}

bool DeathMgr::IsDeathCanContinueToKill(const Death* death) const {
    const DeathData* data = death ? death->DeathData() : nullptr;
    return data && data->canKillNum > 0;
}

int64_t DeathMgr::KillCoolDownEnd() const {
    return WallNow().AddSeconds(DeathConfig().Death_kill_time).Ticks();
}

bool DeathMgr::IsInLastKillPatientCdTime(const Death* death) const {
    const DeathData* data = death ? death->DeathData() : nullptr;
    return data && CoolDownRuns(data->lastKillTime);
}

void DeathMgr::AddDeath(Death* death) {
    if (death) m_deathlist.emplace_back(death);
}

void DeathMgr::RemoveDeath(RoleBase* role) {
    std::erase_if(m_deathlist, [role](const engine::Ref<Death>& death) {
        return !death || static_cast<RoleBase*>(death.Get()) == role;
    });
}

void DeathMgr::Clear() {
    m_deathlist.clear();
}
