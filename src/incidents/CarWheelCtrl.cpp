/*
 * Turns a car's wheels every frame while it drives and handles parking and the honk. Awake finds
 * the wheels, Run starts a per-frame subscription that calls SpinWheels, and Stop disposes of it.
 * That subscription is also the running flag, as IsRunning only asks whether it is disposed.
 * Disabling the car goes through Stop too, so a car enabled again stays still until Run is called.
 */
#include "incidents/CarWheelCtrl.h"

#include <string>
#include <vector>

#include "characters/AnimatorExtend.h"
#include "core/CSUtils.h"
#include "core/GameDefine.h"
#include "core/SoundMgr.h"
#include "data/GlobalConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "services/ShakePhone.h"

namespace {

constexpr int32_t kHonkAction = 1;
constexpr int32_t kRestAction = 0;

}  // namespace

void CarWheelCtrl::InitWheel() {
    const auto names = CSUtils::StringToStringArray(Config::GlobalConfig::getInstace().CarWheelPath);
    if (!names) return;
    // The order here must match the order of names in CarWheelPath. With fewer than four names the
    // remaining wheels stay null, and SpinWheels passes over them.
    engine::Ref<engine::Transform>* wheels[] = {&wheel_FR, &wheel_FL, &wheel_BR, &wheel_BL};
    for (size_t i = 0; i < std::size(wheels) && i < names->size(); ++i)
        *wheels[i] = engine::Ref<engine::Transform>(CSUtils::FindChild(&transform(), (*names)[i]));
}

void CarWheelCtrl::Run() {
    // Driving on without a stop keeps one spin, not two.
    iDisposable.Dispose();
    iDisposable = engine::Scheduler::Get().EveryFrame(
        [self = engine::Ref<CarWheelCtrl>(this)] {
            if (self) self->SpinWheels();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject()), .onlyWhileActive = true});
}

void CarWheelCtrl::SpinWheels() {
    // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02 s
    // turns a wheel 500 * 0.02 = 10 degrees.
    const float degrees = kWheelDegreesPerSecond * engine::Time::DeltaTime();
    for (const engine::Ref<engine::Transform>& wheel : {wheel_FR, wheel_BR})
        if (engine::Transform* t = wheel.Get()) t->Rotate(engine::Vector3(degrees, 0, 0));
    for (const engine::Ref<engine::Transform>& wheel : {wheel_FL, wheel_BL})
        if (engine::Transform* t = wheel.Get()) t->Rotate(engine::Vector3(-degrees, 0, 0));
}

void CarWheelCtrl::Stop() {
    iDisposable.Dispose();
    SetController();
    if (engine::Animator* anim = Animator()) anim->SetInteger(GameDefine::AnimatorParameterName, kRestAction);
}

void CarWheelCtrl::SetController() {
    // A car being destroyed stops its wheels and nothing more.
    if (!Alive() || !gameObject().Alive()) return;
    engine::CharacterController* body = characterController.Get();
    // The controller is looked up or added once and then kept, but its dimensions are written
    // again on each call, so each Stop restores them.
    if (!body) {
        body = gameObject().GetComponent<engine::CharacterController>();
        if (!body) body = &gameObject().AddComponent<engine::CharacterController>();
        characterController = engine::Ref<engine::CharacterController>(body);
    }
    body->slopeLimit = 45;
    body->stepOffset = 0.1f;
    body->skinWidth = 0.08f;
    body->minMoveDistance = 0.001f;
    body->center(engine::Vector3(0, 0.3f, 0));
    body->radius(1.5f);
    body->height(1);
}

engine::CharacterController* CarWheelCtrl::CharacterController() {
    if (!characterController) SetController();
    // Still null when the car is being destroyed, because SetController then returns early.
    return characterController.Get();
}

engine::Animator* CarWheelCtrl::Animator() {
    // Only a found animator is kept; a model without one is searched again on each call.
    if (!animator)
        animator = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
    return animator.Get();
}

void CarWheelCtrl::Click() {
    if (engine::Animator* anim = Animator()) {
        // The callback holds a reference and checks it, since the animator may be gone by the time
        // the honk ends.
        const engine::Ref<engine::Animator> target(anim);
        AnimatorExtend::SetInteger(anim, std::string(GameDefine::AnimatorParameterName), kHonkAction,
                                   [target] {
                                       if (engine::Animator* a = target.Get())
                                           a->SetInteger(GameDefine::AnimatorParameterName, kRestAction);
                                   });
    }
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound("car", false);
    ShakePhone::ShakeLight();
}
