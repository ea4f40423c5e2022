/*
 * Routes events that clips carry to one callback stored on the animated object: registration finds
 * or adds the receiver component, and ReceiveMessage hands each matching event to
 * AnimatorOverCall. A separate helper places an effect and schedules its return.
 */
#include "characters/AnimatorCallBack.h"

#include "characters/AnimationTool.h"
#include "core/EffectName.h"
#include "core/ResourceMgr.h"
#include "engine/time/Scheduler.h"

void AnimatorCallBack::RegisterAnimatorCallBack(engine::Animator& animation, Call call) {
    engine::GameObject& obj = animation.gameObject();
    AnimatorCallBack* receiver = obj.GetComponent<AnimatorCallBack>();
    if (!receiver) receiver = &obj.AddComponent<AnimatorCallBack>();
    receiver->SetCallBack(std::move(call));
}

void AnimatorCallBack::SetCallBack(Call call) {
    CallBack = std::move(call);
    life = engine::ObjectLife(&gameObject());
}

void AnimatorCallBack::AnimatorOverCall(int32_t parameter) {
    // A callback set in an earlier life of the object is dropped here, at the first event after
    // that life ended.
    if (!life.Alive()) CallBack = nullptr;
    if (CallBack) {
        // Runs a copy, because the callback may call SetCallBack and so replace the function that
        // is still executing.
        const Call call = CallBack;
        call(parameter);
    }
}

bool AnimatorCallBack::ReceiveMessage(std::string_view name, const std::vector<engine::Value>& args) {
    // Clips name the receiver's method or the receiver itself.
    if (name != "AnimatorOverCall" && name != "AnimatorCallBack") return false;
    AnimatorOverCall(args.empty() ? 0 : args[0].AsInt());
    return true;
}

engine::GameObject* AnimationTool::PlayDepartmentShowAni(const engine::Transform& at) {
    engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Place);
    if (!effect) return nullptr;
    effect->transform().SetPosition(at.position());
    effect->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    engine::Ref<engine::GameObject> placed(effect);
    engine::Scheduler::Get().After(1.2, [placed] { ResourceMgr::GetInstance().Recycle(placed.Get(), false); },
                                   {.owner = placed});
    return effect;
}
