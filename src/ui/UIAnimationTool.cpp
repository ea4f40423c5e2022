/*
 * Animates interface objects with tweens and scheduled callbacks, holding the objects through Refs
 * so that each delayed step can check they still exist. For a flight, ImageFlyAni loads one effect
 * under the target and schedules FlyPicture for each of its children. The pictures share one
 * completion action, which the landing of the picture named by kLastPicture runs after recycling
 * the effect. For a pulse, PlayPresentSuperAni stores a repeating timer with the widget's object,
 * where StopPresentSuperAni finds it again.
 */
#include "ui/UIAnimationTool.h"

#include <exception>
#include <vector>

#include "core/EffectName.h"
#include "core/ObjectTimers.h"
#include "core/ResourceMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/CrashlyticsMgr.h"
#include "services/ShakePhone.h"
#include "ui/PageType.h"
#include "ui/UIManager.h"

namespace {

constexpr std::string_view kPlayParameter = "play";
constexpr std::string_view kLastPicture = "Image3";

void SetEffectAnimator(engine::GameObject& effect, bool play) {
    engine::Animator* animator = effect.GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetEnabled(play);
    animator->SetBool(kPlayParameter, play);
}

}  // namespace

engine::Tween UIAnimationTool::TopAni(engine::Transform* transform, const engine::Vector3& scale) {
    if (!transform) return {};
    // The target has to be read before the scale is zeroed, or the product would be zero. A
    // `scale` of (1, 1, 1) on a widget at (2, 2, 1) grows it back to (2, 2, 1).
    const engine::Vector3 target = scale * transform->localScale();
    // Zeroed before activation, so that the widget does not appear at full size first.
    transform->SetLocalScale(engine::Vector3(0, 0, 0));
    transform->gameObject().SetActive(true);
    return engine::tweens::Scale(*transform, target, kTopAniDuration)
        .SetEase(engine::Ease::OutBack)
        .SetAutoKill(true);
}

void UIAnimationTool::ImageFlyAni(const engine::Vector3& position, engine::Transform* target,
                                  const engine::Sprite* sprite, std::function<void()> action) {
    if (!target) return;
    engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::effectTreasure_Plural);
    // Without a target or an effect the call ends early and `action` does not run.
    if (!effect) return;
    effect->transform().SetParent(target);
    // The position is set after parenting, so the effect's local position is its offset from the
    // target, which FlyPicture relies on.
    effect->transform().SetPosition(position);
    effect->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    SetEffectAnimator(*effect, true);

    const int32_t order = UIManager::GetInstance().GetShowPageMaxOrder(PageType::Normal);
    const engine::Ref<engine::GameObject> effectRef(effect);
    const engine::Ref<engine::Transform> targetRef(target);
    // Shared, because every picture's callbacks are copied around while there is only one action
    // to run.
    const auto onLanded = std::make_shared<std::function<void()>>(std::move(action));
    const std::vector<engine::Transform*> pictures = effect->transform().children();
    for (size_t i = 0; i < pictures.size(); ++i) {
        engine::GameObject& picture = pictures[i]->gameObject();
        picture.SetActive(true);
        if (auto* image = picture.GetComponent<engine::Image>()) {
            // Without a sprite the picture keeps the one it already has.
            if (sprite) image->sprite = *sprite;
            image->SetEnabled(true);
        }
        engine::Canvas* canvas = engine::Canvas::On(picture);
        if (!canvas) canvas = &picture.AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        // Each picture sorts on its own canvas, one above the order the manager reports for Normal
        // pages.
        canvas->sortingOrder = order + 1;

        const engine::Ref<engine::Transform> pictureRef(pictures[i]);
        // The pictures leave one after another: index 0 after 0.8 s, index 1 after 0.9 s, index 2
        // after 1.0 s.
        const double delay = kFlyFirstDelay + kFlyDelayStep * static_cast<double>(i);
        engine::Scheduler::Get().After(delay,
                                       [effectRef, targetRef, pictureRef, onLanded] {
                                           if (effectRef && targetRef && pictureRef)
                                               FlyPicture(*effectRef, *targetRef, *pictureRef, onLanded);
                                       },
                                       {.owner = engine::Ref<engine::GameObject>(&target->gameObject())});
    }
}

void UIAnimationTool::FlyPicture(engine::GameObject& effect, engine::Transform& target,
                                 engine::Transform& picture,
                                 const std::shared_ptr<std::function<void()>>& onLanded) {
    // The target's origin, seen from the effect that sits under it.
    const engine::Vector3 destination = -effect.transform().localPosition();
    // Speed is constant, so time follows distance. With the effect at local (300, -400, 0) the
    // destination is (-300, 400, 0); a picture at the effect's origin has 500 units to go and
    // takes 500 / 1500, about 0.33 s.
    const float flightTime = glm::distance(picture.localPosition(), destination) / kFlySpeed;
    // The animator is shared by the whole effect and is switched off here, so that it does not
    // compete with the tweens for the pictures' transforms. Later pictures merely repeat this.
    SetEffectAnimator(effect, false);

    const engine::Ref<engine::GameObject> effectRef(&effect);
    const engine::Ref<engine::Transform> pictureRef(&picture);
    // The turn starts before the move, so that it steps first: the last landing gives the effect
    // back to its pool, which ends the tweens of its pictures that have not stepped yet.
    engine::tweens::LocalRotate(picture, engine::Vector3(0, 0, 0), flightTime);
    engine::tweens::LocalMove(picture, destination, flightTime)
        .SetEase(engine::Ease::InSine)
        .OnComplete([effectRef, pictureRef, onLanded] {
            CrashlyticsMgr::Reported([&] {
                if (!pictureRef) return;
                pictureRef->gameObject().SetActive(false);
                // The object's name, not a count of landings, decides which picture finishes the
                // flight; the others are just hidden.
                if (pictureRef->gameObject().name() != kLastPicture) return;
                if (effectRef) ResourceMgr::GetInstance().Recycle(effectRef.Get(), false);
                // An empty action is allowed; the shake follows either way.
                if (*onLanded) (*onLanded)();
                ShakePhone::ShakeLight();
            });
        });
    auto* pictureRect = picture.gameObject().rectTransform();
    auto* targetRect = target.gameObject().rectTransform();
    if (pictureRect && targetRect)
        engine::tweens::SizeDelta(*pictureRect, targetRect->sizeDelta, kFlyResizeDuration);
}

void UIAnimationTool::PlayPresentSuperAni(engine::Transform* transform) {
    if (!transform) return;
    engine::GameObject& obj = transform->gameObject();
    const engine::Ref<engine::Transform> target(transform);
    // Copied when the pulse starts, so a later change of vector11 affects only pulses started
    // after it.
    const engine::Vector3 pulse = vector11;
    // One pulse takes 0.3 s up and 0.3 s down, 0.6 s in all, so it is over well before the next
    // period of 2 s.
    engine::Subscription timer = engine::Scheduler::Get().Every(
        kPulsePeriod,
        [target, pulse](int64_t) {
            // An inactive widget only skips this beat. The timer keeps running, so pulsing resumes
            // once the widget is active again.
            if (!target || !target->gameObject().activeInHierarchy()) return;
            engine::tweens::Scale(*target, pulse, kPulseHalf)
                .SetEase(engine::Ease::InSine)
                .OnComplete([target] {
                    // The widget settles at exactly (1, 1, 1), whatever its scale was before the
                    // pulse.
                    if (target)
                        engine::tweens::Scale(*target, engine::Vector3(1, 1, 1), kPulseHalf)
                            .SetEase(engine::Ease::OutSine);
                });
        },
        {.owner = engine::Ref<engine::GameObject>(&obj)});
    // Handing the subscription to the object's timers is what lets StopPresentSuperAni end the
    // pulse without a handle from the caller.
    ObjectTimers::Of(obj).Add(std::move(timer));
}

void UIAnimationTool::StopPresentSuperAni(engine::Transform* transform) {
    if (!transform) return;
    if (ObjectTimers* timers = ObjectTimers::Find(transform->gameObject())) timers->DisposeAll();
}
