/*
 * Waits a random time, then runs one endless tween sequence on the object's own transform.
 */
#include "ui/DotShaking.h"

#include "core/CSUtils.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Ease.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"

void DotShaking::RegisterComponentType() {
    engine::ComponentTypes::Register<DotShaking>("DotShaking");
}

// The random start keeps several dots on one screen out of step.
void DotShaking::Start() {
    const float delay = CSUtils::RandomFloat(0, 2);
    // The callback holds this Ref rather than the component, so it can tell that the object is
    // gone before touching its transform.
    engine::Ref<engine::GameObject> owner(&gameObject());
    engine::Scheduler::Get().After(
        delay,
        [owner] {
            if (owner == nullptr) return;
            engine::Transform& t = owner->transform();
            using engine::Ease;
            namespace tw = engine::tweens;
            // One round takes 2.85 s: 0.25 s of scaling, a 0.2 s gap, 0.4 s of swinging and a 2 s
            // pause. It ends at scale 1 and angle 0, so the next round starts from rest.
            tw::NewSequence()
                .Append(tw::Scale(t, 1.25f, 0.15f).SetEase(Ease::Linear))
                .Append(tw::Scale(t, 1.0f, 0.1f).SetEase(Ease::Linear))
                .AppendInterval(0.2f)
                .Append(tw::Rotate(t, {0, 0, 30}, 0.1f).SetEase(Ease::Linear))
                .Append(tw::Rotate(t, {0, 0, -30}, 0.2f).SetEase(Ease::Linear))
                .Append(tw::Rotate(t, {0, 0, 0}, 0.1f).SetEase(Ease::Linear))
                .AppendInterval(2.0f)
                .SetLoops(-1)
                .SetTarget(engine::Ref<engine::Object>(&t))
                .SetLink(engine::Ref<engine::Object>(owner.Get()));
        },
        engine::TimerOptions{.owner = owner});
}
