/*
 * Decides after a successful cure whether a spy appears, and keeps a list of those created.
 * OnCurePatient filters the event and TryToCreateSpy applies the conditions, the limit and the
 * cool-down before it draws against the current rate. The cool-down lives in the hospital's
 * record, which SetLastSpyTime writes and IsInLastSpyCdTime reads. The limit is checked against
 * the count in RoleMgr, not against the list held here.
 */
#include "incidents/SpyMgr.h"

#include <algorithm>

#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/HospitalData.h"
#include "core/PlayerData.h"
#include "core/PlayerMgr.h"
#include "data/GlobalConfig.h"
#include "engine/base/DateTime.h"
#include "hospital/DepartmentMgr.h"
#include "incidents/Spy.h"
#include "patients/CureResultType.h"
#include "progression/HistoryMgr.h"
#include "tutorial/GuideMgr.h"

SpyMgr::~SpyMgr() {
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &SpyMgr::OnCurePatient);
}

void SpyMgr::Init() {
    RegisterEvents();
}

void SpyMgr::RegisterEvents() {
    // Removing the handler first keeps it registered once when this is called again; a double
    // entry would give two draws for one cure.
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &SpyMgr::OnCurePatient);
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &SpyMgr::OnCurePatient);
}

void SpyMgr::OnCurePatient(int32_t, const QEventSystem::Args& param) {
    // The result is the second argument; an event with fewer arguments, or with another type
    // there, is ignored.
    if (param.size() < 2 || !param[1].IsEnum() ||
        param[1].AsEnum<CureResultType>() != CureResultType::Success)
        return;
    TryToCreateSpy();
}

void SpyMgr::TryToCreateSpy() {
    if (!IsCanCreateSpy() || IsMaxSpyCount() || IsInLastSpyCdTime()) return;
    const int32_t draw = CSUtils::RandomInt(0, 100);
    // At a rate of 20 the draws 0 to 19 bring a spy; a rate of 0 never does, and one of 101 or
    // more always passes.
    if (draw >= GetCurrentSpyRate()) return;
    if (Spy* spy = RoleMgr::GetInstance().CreateSpy()) AddSpy(spy);
}

bool SpyMgr::IsCanCreateSpy() const {
    const Config::GlobalConfig& config = Config::GlobalConfig::getInstace();
    return !GuideMgr::GetInstance().IsGuide() &&
           DepartmentMgr::GetInstance().GetAllTpyesUnlockedDepartmentCount() >=
               config.Unlock_spy_department &&
           HistoryMgr::GetInstance().GetTotalCurePatientsCount() >= config.Unlock_spy_cure;
}

bool SpyMgr::IsMaxSpyCount() const {
    return RoleMgr::GetInstance().GetSpyCount() >= Config::GlobalConfig::getInstace().Spy_limit;
}

bool SpyMgr::IsInLastSpyCdTime() const {
    const int64_t end = PlayerMgr::GetInstance().CurrentHospitalData().LastSpyTime;
    // A value below 1 means that no cool-down has been recorded.
    if (end < 1) return false;
    const int64_t now = PlayerMgr::GetInstance().GameClockNow().Ticks();
    // The game's time never runs back, so a cool-down never ends more than one cool-down from
    // now: a later end is a damaged record, and keeping it would hold every spy off for good.
    const int64_t longest =
        engine::TimeSpan::FromSeconds(Config::GlobalConfig::getInstace().Spy_time).Ticks();
    // With Spy_time at 600, an end 600 s ahead still holds spies off, while one 601 s ahead or
    // already past does not. An end equal to now still counts as running.
    return end >= now && end - now <= longest;
}

int32_t SpyMgr::GetCurrentSpyRate() const {
    const Config::GlobalConfig& config = Config::GlobalConfig::getInstace();
    const PlayerData& data = PlayerMgr::GetInstance().GetData();
    const int32_t happy = data.happy / 100;
    const int32_t clean = data.clean / 100;
    // Held at 1 or more, because it divides below.
    const int32_t step = std::max(1, config.Spy_standard_mount);
    int32_t rate = config.Spy_rate;
    // Only whole steps above the base add to the rate. With a base of 60, a step of 10 and 5 per
    // step, a stored happiness of 8500 becomes 85 and adds 10. Cleanliness adds its share in the
    // same way.
    if (happy > config.Spy_comment_baserate)
        rate += config.Spy_each_rate * ((happy - config.Spy_comment_baserate) / step);
    if (clean > config.Spy_clean_baserate)
        rate += config.Spy_each_rate * ((clean - config.Spy_clean_baserate) / step);
    return rate;
}

void SpyMgr::SetLastSpyTime() {
    // A running cool-down is not extended. A record too far ahead does not count as running, so it
    // is overwritten here.
    if (IsInLastSpyCdTime()) return;
    const engine::DateTime end = PlayerMgr::GetInstance().GameClockNow().Add(
        engine::TimeSpan::FromSeconds(Config::GlobalConfig::getInstace().Spy_time));
    PlayerMgr::GetInstance().CurrentHospitalData().LastSpyTime = end.Ticks();
}

void SpyMgr::AddSpy(Spy* spy) {
    if (spy) m_spylist.emplace_back(spy);
}

void SpyMgr::RemoveSpy(RoleBase* role) {
    const Spy* spy = dynamic_cast<const Spy*>(role);
    if (!spy) return;
    // Entries are compared by object, and only the first match is removed.
    const auto found = std::find_if(m_spylist.begin(), m_spylist.end(),
                                    [spy](const engine::Ref<Spy>& listed) { return listed.Get() == spy; });
    if (found != m_spylist.end()) m_spylist.erase(found);
}
