#pragma once
// A sweeper's brain: it starts by thinking instead of at a post, sweeps whenever litter lies
// about, and its stamina has no floor and never sends it to rest in the middle of a task.

#include "staff/NurseAI.h"

class RealCleaner;
class RealCleanerData;

class RealCleanerAI : public NurseAI {
  public:
    void Init(RoleBase* role) override;
    void ChangeThink() override;
    bool IsThinkState() const override;
    void StateInit() override;
    void StartNurseAI() override;
    // Always false: only the think state sends a sweeper to rest.
    bool SubtractPhysical(int32_t num) override;

    ::RealCleaner* RealCleaner() const;
    RealCleanerData* GetRealCleanerData() const;

  private:
    engine::Ref<::RealCleaner> realCleaner;
};
