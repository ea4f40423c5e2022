/*
 * Plays named animations on the object's skeleton and hands each completion to at most one waiting
 * callback. Plays go through PlayAnimation, which binds the skeleton on demand, sets track 0 and
 * replaces the callback in m_cb. The completion listener then takes that callback out and runs it,
 * which is how a guide animation falls back to the idle loop.
 */
#include "characters/SpineTalkRole.h"

#include <utility>

#include "core/CSUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"

void SpineTalkRole::RegisterComponentType() {
    engine::ComponentTypes::Register<SpineTalkRole>("SpineTalkRole", [](engine::Fields<SpineTalkRole>&) {});
}

void SpineTalkRole::InitSpineCallBack() {
    // bound_ is set only once a skeleton is found, so a failed bind is tried again at the next
    // play, while a second listener is never added.
    if (bound_) return;
    engine::SkeletonAnimation* spine = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!spine) return;
    bound_ = true;
    m_spine = engine::Ref<engine::SkeletonAnimation>(spine);
    spine->state().AddComplete([self = engine::Ref<SpineTalkRole>(this)](const engine::TrackEntry& entry) {
        if (SpineTalkRole* head = self.Get()) head->OnAnimationComplete(entry);
    });
}

void SpineTalkRole::PlayAnimation(const std::string& name, bool isLoop, AnimationCallback callback) {
    InitSpineCallBack();
    if (engine::SkeletonAnimation* spine = m_spine.Get()) spine->state().SetAnimation(0, name, isLoop);
    m_cb = std::move(callback);
}

void SpineTalkRole::PlayGuideAnimation(const std::string& animationName) {
    std::string name = animationName.empty() ? kTalkAction : animationName;
    if (name == kTalkAction) name = GetTalkAnimationName();
    PlayAnimationOnce(name, [self = engine::Ref<SpineTalkRole>(this)](const std::string&) {
        if (SpineTalkRole* head = self.Get()) head->PlayLoopAnimation(kIdle);
    });
}

std::string SpineTalkRole::GetTalkAnimationName() {
    const std::string name = m_talkAniNames[static_cast<size_t>(m_talkIndex)];
    // Drawn for the next call: the first one returns entry 0, shuohua_01.
    m_talkIndex = CSUtils::RandomInt(0, static_cast<int32_t>(m_talkAniNames.size()) - 1);
    return name;
}

void SpineTalkRole::OnAnimationComplete(const engine::TrackEntry& entry) {
    // Taken before the call: a callback that plays the next one-shot keeps that one's callback.
    AnimationCallback callback = std::move(m_cb);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_cb = nullptr;
    if (callback) callback(entry.animationName);
}

void SpineTalkRole::SetVisible(bool visible) {
    gameObject().SetActive(visible);
}
