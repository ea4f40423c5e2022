#pragma once
// A construction worker on an area's building site while its build runs: hammers, saws, smokes a
// cigar and walks between the points of its group. Decoration: nothing depends on it.

#include <cstdint>

#include "characters/RoleBase.h"
#include "engine/base/Ref.h"

class RoleEventBehaviour;
class WorkerAI;
class WorkerData;

class Worker : public RoleBase {
  public:
    static constexpr const char* kHammer = "ChuiZi_2_R";
    static constexpr const char* kChainsaw = "DianJu_R";
    static constexpr const char* kCigar = "XueJia_R";

    using RoleBase::Init;
    // The crew member of `regionID` made at `createEventBehaviour`, the first point of its group.
    void Init(int32_t id, int32_t configID, int32_t regionID, RoleEventBehaviour* createEventBehaviour);
    void RegisterComponent() override;
    // Puts every tool back in its pool, then leaves as every character does.
    void Recycle() override;

    // true: the tool in the hand (made on first use); false: back to its pool.
    void ShowHammer(bool show);
    void ShowChainsaw(bool show);
    void ShowCigar(bool show);
    bool IsHaveTool() const;

    WorkerData* GetWorkerData() const;
    WorkerAI* GetWorkerAI() const;
    engine::GameObject* Hammer() const { return hammerObj.Get(); }
    engine::GameObject* Chainsaw() const { return chainsawObj.Get(); }
    engine::GameObject* Cigar() const { return cigarObj.Get(); }

  private:
    void ShowTool(ObjRef& slot, const char* name, bool show);

    engine::Ref<WorkerData> workerData;
    engine::Ref<WorkerAI> workerai;
    // The worker's own hammer, not the handyman's of RoleBase.
    ObjRef hammerObj;
    ObjRef chainsawObj;
    ObjRef cigarObj;
};
