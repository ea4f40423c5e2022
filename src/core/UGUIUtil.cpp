/*
 * Plays the press animation as two chained scale tweens, guarded by a flag that the whole program
 * shares.
 */
#include "core/UGUIUtil.h"

#include "core/SingletonRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tweens.h"

namespace Strake::Util {

void UGUIUtil::BtnScaleAnim(engine::GameObject& button, float bigScale, float smallScale,
                            std::function<void()> onComplete) {
    if (m_isTween) return;
    engine::Transform& transform = button.transform();
    // Both steps are relative to this value: with 1, a bigScale of 1.2 and a smallScale of 0.9,
    // the button goes to 1.2, then 0.9, then back to 1.
    const engine::Vector3 scale = transform.localScale();
    engine::tweens::KillTweens(transform);

    engine::Sequence sequence = engine::tweens::NewSequence();
    sequence.Append(engine::tweens::Scale(transform, scale * bigScale, 0.07f).SetEase(engine::Ease::InSine));
    sequence.Append(
        engine::tweens::Scale(transform, scale * smallScale, 0.07f).SetEase(engine::Ease::InSine));
    m_isTween = true;
    Strake::Common::SingletonRegistry::Add(&UGUIUtil::Reset);
    const engine::Ref<engine::Transform> target(&transform);
    sequence.OnComplete([target, scale, onComplete = std::move(onComplete)] {
        // Cleared before onComplete, so the callback can start another press animation.
        m_isTween = false;
        if (target) target->SetLocalScale(scale);
        if (onComplete) onComplete();
    });
}

}  // namespace Strake::Util
