#pragma once
// The receiver of "AnimatorOverCall" events that clips carry themselves (moments inside a clip).
// Its callback belongs to the life of the object in which it was set.

#include <cstdint>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class AnimatorCallBack final : public engine::Component {
  public:
    using Call = std::function<void(int32_t)>;

    // Finds or adds the receiver on the animator's object and makes `call` its only callback.
    static void RegisterAnimatorCallBack(engine::Animator& animation, Call call);
    void SetCallBack(Call call);
    void AnimatorOverCall(int32_t parameter);

    bool ReceiveMessage(std::string_view name, const std::vector<engine::Value>& args) override;

    Call CallBack;

  private:
    engine::ObjectLife life;
};
