#pragma once
// The sweeper: a member of staff of the toilet department who sweeps up litter and wipes floors,
// carrying a broom and a dustpan while it sweeps.

#include "staff/Nurse.h"

class RealCleanerAI;
class RealCleanerData;
class RealCleanerNavMeshAgent;

class RealCleaner : public Nurse {
  public:
    void RegisterComponent() override;
    void Recycle() override;

    // Broom in the right hand and dustpan in the left, made on first use; hiding hands both back.
    void ShowBesom(bool show);

    ::RealCleanerData* RealCleanerData() const;
    RealCleanerNavMeshAgent* CleanerNavMeshAgent() const;
    RealCleanerAI* RealCleanerAi() const;
    engine::GameObject* BesomObj() const { return besomObj.Get(); }
    engine::GameObject* DustpanObj() const { return dustpanObj.Get(); }

  private:
    ObjRef besomObj;
    ObjRef dustpanObj;
    engine::Ref<RealCleanerAI> realCleanerAI;
    engine::Ref<::RealCleanerData> realCleanerData;
    engine::Ref<RealCleanerNavMeshAgent> realCleanerNavMeshAgent;
};
