/*
 * Adds the sweeper's own components and hand props to a staff member. RegisterComponent fills the
 * slots that the getters read, while ShowBesom makes or hands back the props and mirrors the
 * outcome in the sweeper's data. Recycle goes through ShowBesom, so props and flag are reset
 * together.
 */
#include "staff/RealCleaner.h"

#include "staff/RealCleanerAI.h"
#include "staff/RealCleanerData.h"
#include "staff/RealCleanerNavMeshAgent.h"

namespace {

template <class T>
T& SweeperComponent(engine::GameObject& obj, engine::Ref<T>& slot) {
    // An existing component is reused, so registering the same object again does not add a second
    // one.
    T* found = obj.GetComponent<T>();
    if (!found) found = &obj.AddComponent<T>();
    slot = engine::Ref<T>(found);
    return *found;
}

}  // namespace

void RealCleaner::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    SweeperComponent(obj, realCleanerAI);
    SweeperComponent(obj, realCleanerData);
    SweeperComponent(obj, realCleanerNavMeshAgent);
    Nurse::RegisterComponent();
}

void RealCleaner::Recycle() {
    // The next life must not start with the last one's broom in hand.
    ShowBesom(false);
    Nurse::Recycle();
}

void RealCleaner::ShowBesom(bool show) {
    if (show) {
        // A filled slot is kept, so showing the tools twice in a row makes one broom, not two.
        if (!besomObj) besomObj = ObjRef(CreatHandProp("SaoBa_R"));
        if (!dustpanObj) dustpanObj = ObjRef(CreatHandProp("BoJi_L"));
        if (engine::GameObject* besom = besomObj.Get()) besom->SetActive(true);
        if (engine::GameObject* dustpan = dustpanObj.Get()) dustpan->SetActive(true);
    } else if (besomObj) {
        RecycleProp(besomObj);
        RecycleProp(dustpanObj);
    }
    if (::RealCleanerData* data = realCleanerData.Get()) data->IsHaveBesom(show);
}

::RealCleanerData* RealCleaner::RealCleanerData() const {
    return realCleanerData.Get();
}

RealCleanerNavMeshAgent* RealCleaner::CleanerNavMeshAgent() const {
    return realCleanerNavMeshAgent.Get();
}

RealCleanerAI* RealCleaner::RealCleanerAi() const {
    return realCleanerAI.Get();
}
