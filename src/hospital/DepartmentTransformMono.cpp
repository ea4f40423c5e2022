/*
 * Shows a department's room and turns treatment and breakdown events into animation, particles and
 * effects. Init fills three parallel lists, one slot per configured device, and the device methods
 * reach them through the 1-based check in Slot. A treatment runs from PlayCureAni through
 * SetInteger, whose completion callback calls the caller's action and then puts the effects away.
 * Breakdown and repair events meet in SetErrorState, which keeps the shown effects by device
 * index. FindObj must have run before the models are switched, which Awake sees to.
 */
#include "hospital/DepartmentTransformMono.h"

#include <exception>
#include <string>

#include "characters/AnimatorExtend.h"
#include "characters/RoleEventBehaviour.h"
#include "core/GameEvent.h"
#include "core/ResourceMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"

void DepartmentTransformMono::Awake() {
    if (MDepartmentType != DepartmentType::Unkown) DepartmentMgr::GetInstance().AddDepartmentMono(*this);
    FindObj();
    QEventSystem::RegisterEvent(GameEvent::DepartmentDeviceError, this,
                                &DepartmentTransformMono::OnDepartmentDeviceErrorState);
    QEventSystem::RegisterEvent(GameEvent::FinishFixDepartmentDevice, this,
                                &DepartmentTransformMono::OnFinishFixDepartmentDevice);
    QEventSystem::RegisterEvent(GameEvent::FinishUnlockRegion, this,
                                &DepartmentTransformMono::OnFinishUnlockRegion);
}

void DepartmentTransformMono::Start() {
    for (int32_t index = 1; index <= CureDeviceCount(); ++index) {
        SetPlayEffect(index, false);
        // Action 0 is the rest pose; the null callback means nobody waits for it.
        SetInteger(index, 0, 1, nullptr);
        SetPlayEffect(index, false);
    }
}

void DepartmentTransformMono::Init() {
    try {
        DepartmentMgr::GetInstance().AddDepartmentMono(*this);
        const auto row = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(MDepartmentType);
        const std::vector<std::string> names =
            row ? engine::Split(row->cureDevice(), ',') : std::vector<std::string>{};
        // All three lists get the same length, so one check in Slot covers them. A name without a
        // child keeps an empty slot, so later devices keep their numbers: with the second of three
        // missing, index 3 still reaches the third. Without a row there are no devices.
        cureDevice.assign(names.size(), nullptr);
        animator.assign(names.size(), nullptr);
        particleSystems.assign(names.size(), {});
        for (size_t i = 0; i < names.size(); ++i) {
            engine::Transform* device = transform().Find(names[i]);
            if (!device) continue;
            cureDevice[i] = engine::Ref<engine::Transform>(device);
            animator[i] =
                engine::Ref<engine::Animator>(device->gameObject().GetComponent<engine::Animator>());
            // Inactive children are included because SetPlayEffect deactivates stopped effects; a
            // second Init would otherwise miss them.
            for (engine::ParticleSystem* system :
                 device->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
                particleSystems[i].emplace_back(system);
        }
    } catch (const std::exception&) {
        const engine::Transform* parent = transform().parent();
        engine::log::Error("{}/{}   {}", parent ? parent->gameObject().name() : std::string(),
                           gameObject().name(), engine::ToString(MDepartmentType));
        throw;
    }
}

void DepartmentTransformMono::FindObj() {
    if (IsObjFindFinish) return;
    try {
        const std::string& name = gameObject().name();
        if (engine::Transform* locked = transform().Find(name + "_lock"))
            lockObj = engine::Ref<engine::GameObject>(&locked->gameObject());
        if (engine::Transform* open = transform().Find(name))
            unlockObj = engine::Ref<engine::GameObject>(&open->gameObject());
        // Set even if a model was not found, so the search is not repeated; Lock and Unlock then
        // skip the empty reference.
        IsObjFindFinish = true;
    } catch (const std::exception& e) {
        engine::log::Error("{} {}", e.what(), gameObject().name());
        throw;
    }
}

void DepartmentTransformMono::Lock() {
    SetChildShow(false);
    if (lockObj) lockObj->SetActive(true);
    if (unlockObj) unlockObj->SetActive(false);
}

void DepartmentTransformMono::Unlock() {
    if (unlockObj) unlockObj->SetActive(true);
    if (lockObj) lockObj->SetActive(false);
    SetChildShow(true);
}

void DepartmentTransformMono::SetChildShow(bool show) {
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& obj = child->gameObject();
        // The models are told apart only by these references. If FindObj had not run, both would
        // be empty and the models would be switched along with the other children.
        if (&obj == lockObj.Get() || &obj == unlockObj.Get()) continue;
        obj.SetActive(show);
    }
}

// With three devices, index 3 gives slot 2, while 0 and 4 give SIZE_MAX, which callers must test
// before indexing.
size_t DepartmentTransformMono::Slot(int32_t index) const {
    return index >= 1 && index <= CureDeviceCount() ? static_cast<size_t>(index - 1) : SIZE_MAX;
}

engine::Transform* DepartmentTransformMono::CureDevice(int32_t index) const {
    const size_t slot = Slot(index);
    return slot == SIZE_MAX ? nullptr : cureDevice[slot].Get();
}

void DepartmentTransformMono::PlayCureAni(int32_t index, float speed, std::function<void()> action) {
    // The callback can outlive this room, and the caller's action may itself destroy it. The
    // reference is therefore read only after the action has run, and the action is called even if
    // the room is gone.
    const engine::Ref<DepartmentTransformMono> self(this);
    SetInteger(index, 1, speed, [self, index, action] {
        if (action) action();
        DepartmentTransformMono* mono = self.Get();
        if (!mono) return;
        // A zombie device holds its treatment pose until the treatment is stopped.
        if (mono->MDepartmentType != DepartmentType::Zombie) mono->SetInteger(index, 0, 1, nullptr);
        mono->SetPlayEffect(index, false);
    });
    SetPlayEffect(index, true);
}

void DepartmentTransformMono::StopCureAni(int32_t index) {
    SetInteger(index, 0, 1, nullptr);
    SetPlayEffect(index, false);
}

// Sets the animator's "Action" value and hands on the callback. An index outside the devices, an
// empty slot or an animator without a controller all take the timed path instead, so PlayCureAni
// still reaches its callback.
void DepartmentTransformMono::SetInteger(int32_t index, int32_t actionID, float speed,
                                         std::function<void()> action) {
    const size_t slot = Slot(index);
    engine::Animator* machine = slot == SIZE_MAX ? nullptr : animator[slot].Get();
    if (!machine || !machine->runtimeAnimatorController()) {
        // Without an animation the treatment still ends, on a fixed time.
        if (!action) return;
        // The wait is 5 seconds whatever speed was asked for.
        engine::Scheduler::Get().After(5.0, std::move(action),
                                       {.owner = engine::Ref<engine::GameObject>(&gameObject())});
        return;
    }
    // The speed belongs to the whole animator and lasts beyond this action, which is why the calls
    // back to rest pass 1.
    machine->speed(speed);
    AnimatorExtend::SetInteger(machine, "Action", actionID, std::move(action), 0);
}

void DepartmentTransformMono::SetPlayEffect(int32_t index, bool play) {
    const size_t slot = Slot(index);
    if (slot == SIZE_MAX) return;
    try {
        for (const auto& ref : particleSystems[slot]) {
            engine::ParticleSystem* system = ref.Get();
            // A particle system destroyed since Init leaves an empty reference.
            if (!system) continue;
            if (play)
                system->Play();
            else
                system->Stop();
            system->gameObject().SetActive(play);
        }
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
        throw;
    }
}

void DepartmentTransformMono::OnDepartmentDeviceErrorState(int32_t, const QEventSystem::Args& param) {
    // Shorter argument lists are ignored. The device index comes second in this event, but third
    // in the repair event below.
    if (param.size() < 2) return;
    if (param[0].AsEnum<DepartmentType>() == MDepartmentType) SetErrorState(param[1].AsInt(), true);
}

void DepartmentTransformMono::OnFinishFixDepartmentDevice(int32_t, const QEventSystem::Args& param) {
    if (param.size() < 3) return;
    if (param[0].AsEnum<DepartmentType>() == MDepartmentType) SetErrorState(param[2].AsInt(), false);
}

// Both directions can be repeated: a second breakdown signal adds no second set of effects, and a
// repair without effects changes nothing. Unknown or unbound devices are ignored.
void DepartmentTransformMono::SetErrorState(int32_t index, bool isError) {
    if (!CureDevice(index)) return;
    if (!isError) {
        if (auto* effects = errorEffectList.Find(index)) {
            // The effects go back to the resource manager before the entry is removed, since the
            // entry holds the list of what to return.
            for (const auto& effect : *effects)
                if (effect) ResourceMgr::GetInstance().Recycle(&effect->transform(), false);
            errorEffectList.Remove(index);
        }
        return;
    }
    if (errorEffectList.ContainsKey(index)) return;
    GameSceneEventTarget* registry = GameSceneEventTarget::GetInstance();
    const auto* points =
        registry ? registry->GetDepartmentErrorEffectEventBehaviours(index, MDepartmentType) : nullptr;
    // No entry has been made yet, so a later breakdown signal can try again once points are
    // registered.
    if (!points || points->empty()) return;
    auto& effects = errorEffectList[index];
    engine::Transform* parent = transform().parent();
    for (const auto& point : *points) {
        if (!point) continue;
        const EffectName name = point->DepartmentErrorEffectType() == DepartmentErrorEffectType::Fog
                                    ? EffectName::Fx_HeiYan
                                    : EffectName::Fx_XiuLi;
        engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(name);
        if (!effect) continue;
        // The effects hang under the room's parent, not the room, so SetChildShow does not switch
        // them. Position and scale are set after the parenting, so the effect ends up on the point
        // with a local scale of 1.
        effect->transform().SetParent(parent, true);
        effect->transform().SetPosition(point->transform().position());
        effect->transform().SetLocalScale({1, 1, 1});
        effects.emplace_back(effect);
    }
}

void DepartmentTransformMono::OnFinishUnlockRegion(int32_t, const QEventSystem::Args& param) {
    if (param.empty()) return;
    const auto row = DepartmentDataMgr::GetInstance().GetDepartmentCell(MDepartmentType);
    // A department without a row counts as region 0.
    const int32_t region = row ? row->region() : 0;
    // The event goes to every room, so each one reacts only to its own region, and only if its
    // department is unlocked.
    if (param[0].AsInt() == region && DepartmentDataMgr::GetInstance().GetDepartmentUnlock(MDepartmentType))
        DepartmentMgr::GetInstance().UpdateDepartmentDevice(MDepartmentType);
}
