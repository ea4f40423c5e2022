#pragma once
// The animated head of the story and tutorial dialogue: one talking animation per dialogue line,
// then an endless idle. It binds its skeletal animation when it starts and does nothing per frame.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SkeletonAnimation;
struct TrackEntry;
}  // namespace engine

class SpineTalkRole final : public engine::Component {
  public:
    using AnimationCallback = std::function<void(const std::string& animationName)>;

    // The action name of a dialogue line that asks for "any talking animation".
    static constexpr const char* kTalkAction = "jiangshu";
    static constexpr const char* kIdle = "Idle";

    static void RegisterComponentType();

    void Start() override { InitSpineCallBack(); }

    void InitSpineCallBack();
    void PlayAnimation(const std::string& name, bool isLoop, AnimationCallback callback);
    void PlayAnimationOnce(const std::string& name, AnimationCallback callback) {
        PlayAnimation(name, false, std::move(callback));
    }
    void PlayLoopAnimation(const std::string& name) { PlayAnimation(name, true, nullptr); }
    void PlayGuideAnimation(const std::string& animationName);
    // The talk animation to play now; the one after is drawn at random.
    std::string GetTalkAnimationName();
    void OnAnimationComplete(const engine::TrackEntry& entry);
    void SetVisible(bool visible);

    std::string_view TypeName() const override { return "SpineTalkRole"; }

    engine::Ref<engine::SkeletonAnimation> m_spine;
    AnimationCallback m_cb;
    std::array<std::string, 3> m_talkAniNames{"shuohua_01", "shuohua_02", "shuohua_03"};
    int32_t m_talkIndex = 0;

  private:
    bool bound_ = false;
};
