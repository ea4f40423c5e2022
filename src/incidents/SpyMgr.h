#pragma once
// When the rival's spy comes: after each successful cure, once the hospital is ready for spies
// (no tutorial, enough departments open, enough patients cured ever), while fewer than the limit
// are present and no cool-down runs, with a chance that grows with happiness and cleanliness.
// The cool-down end is kept in the current hospital's record as local date-time ticks, read
// against the guarded wall clock like the day rules.

#include <cstdint>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Ref.h"

class RoleBase;
class Spy;

class SpyMgr : public Strake::Common::Singleton<SpyMgr> {
  public:
    ~SpyMgr() override;
    void Init() override;
    void RegisterEvents();
    void OnCurePatient(int32_t key, const QEventSystem::Args& param);
    void TryToCreateSpy();
    bool IsCanCreateSpy() const;
    bool IsMaxSpyCount() const;
    bool IsInLastSpyCdTime() const;
    // Out of 101: the draw of 0 to 100 must fall below it.
    int32_t GetCurrentSpyRate() const;
    // Starts the cool-down unless one runs.
    void SetLastSpyTime();
    void AddSpy(Spy* spy);
    // Anything but a listed spy is ignored.
    void RemoveSpy(RoleBase* role);
    void Clear() { m_spylist.clear(); }
    int32_t ListedSpyCount() const { return static_cast<int32_t>(m_spylist.size()); }

  private:
    std::vector<engine::Ref<Spy>> m_spylist;
};
