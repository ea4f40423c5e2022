/*
 * Ties a construction worker's components together and keeps its three hand tools in step with its
 * data. RegisterComponent creates the typed brain, data and animator, Init places the worker in an
 * area and point group, and Recycle puts the tools away before the base class takes over. The
 * activity states and the animator call the Show methods and read the flags these set.
 */
#include "incidents/Worker.h"

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleOwnComponent.h"
#include "incidents/WorkerAI.h"
#include "incidents/WorkerAnimator.h"
#include "incidents/WorkerData.h"

void Worker::Init(int32_t id, int32_t configID, int32_t regionID, RoleEventBehaviour* createEventBehaviour) {
    RoleBase::Init(id, configID);
    // WorkerData::Init clears these same fields, so they are filled after the base initialisation.
    // Without a starting point the group is 0 and the target empty.
    if (WorkerData* data = workerData.Get()) {
        data->regionID = regionID;
        data->index = createEventBehaviour ? createEventBehaviour->Index() : 0;
        data->moveTargetEventBehaviour = engine::Ref<RoleEventBehaviour>(createEventBehaviour);
    }
}

WorkerData* Worker::GetWorkerData() const {
    return workerData.Get();
}

WorkerAI* Worker::GetWorkerAI() const {
    return workerai.Get();
}

void Worker::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    workerai = engine::Ref<WorkerAI>(&RoleOwnComponent<RoleAI, WorkerAI>(obj));
    workerData = engine::Ref<WorkerData>(&RoleOwnComponent<RoleData, WorkerData>(obj));
    // The base references point at the same objects as the typed ones, and are set before
    // RoleBase::RegisterComponent runs.
    roleAi = engine::Ref<RoleAI>(workerai.Get());
    roleData = engine::Ref<RoleData>(workerData.Get());
    roleAnimator = engine::Ref<RoleAnimator>(&RoleOwnComponent<RoleAnimator, WorkerAnimator>(obj));
    RoleBase::RegisterComponent();
}

void Worker::Recycle() {
    ShowHammer(false);
    ShowChainsaw(false);
    ShowCigar(false);
    // Leaving the current activity runs its Exit, which drops its timer.
    if (WorkerAI* ai = workerai.Get()) ai->ChangeRecycle();
    RoleBase::Recycle();
}

void Worker::ShowTool(ObjRef& slot, const char* name, bool show) {
    if (show) {
        if (engine::GameObject* prop = Prop(slot, name, false)) prop->SetActive(true);
    } else {
        RecycleProp(slot);
    }
}

void Worker::ShowHammer(bool show) {
    ShowTool(hammerObj, kHammer, show);
    // IsHaveTool and the states read this flag, not the prop slot, so it must change with each
    // show or hide.
    if (WorkerData* data = workerData.Get()) data->isHaveHammer = show;
}

void Worker::ShowChainsaw(bool show) {
    ShowTool(chainsawObj, kChainsaw, show);
    if (WorkerData* data = workerData.Get()) data->isHaveChainsaw = show;
}

void Worker::ShowCigar(bool show) {
    ShowTool(cigarObj, kCigar, show);
    if (WorkerData* data = workerData.Get()) data->isHaveCigar = show;
}

bool Worker::IsHaveTool() const {
    const WorkerData* data = workerData.Get();
    return data && (data->isHaveHammer || data->isHaveChainsaw || data->isHaveCigar);
}
