#pragma once
// Decides when the grim reaper comes: a roll after each successful cure, once the hospital is big
// and busy enough, with at most `Death_limit` present and a cool-down after each visit kept in the
// hospital's record (absolute local date-time ticks, so it runs on while the game is closed).
// It also answers the reaper's own kill rules.

#include <cstdint>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Ref.h"

class Death;
class RoleBase;

class DeathMgr : public Strake::Common::Singleton<DeathMgr> {
  public:
    ~DeathMgr() override;
    void Init() override;
    void RegisterEvents();
    void OnCurePatient(int32_t key, const QEventSystem::Args& param);
    // The roll; each failed step ends it silently.
    void TryToCreateDeath();
    bool IsCanCreateDeath();
    bool IsMaxDeathCount() const;
    bool IsInLastDeathCdTime() const;
    // The chance, counted per 101.
    int32_t GetCurrentDeathRate() const;
    // Starts the cool-down, unless one runs.
    void SetLastDeathTime();
    bool IsDeathCanContinueToKill(const Death* death) const;
    bool IsInLastKillPatientCdTime(const Death* death) const;
    // The end of a kill cool-down starting now, on the same clock.
    int64_t KillCoolDownEnd() const;
    void AddDeath(Death* death);
    void RemoveDeath(RoleBase* role);
    void Clear();
    int32_t DeathCount() const { return static_cast<int32_t>(m_deathlist.size()); }

  private:
    std::vector<engine::Ref<Death>> m_deathlist;
};
