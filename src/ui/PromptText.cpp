/*
 * Builds a toast from a pooled template and runs it through a chain of animations, each started by
 * the completion callback of the one before. CreateText places the instance and makes its text
 * transparent; the chain then fades it in, lifts it, holds it, lifts it again, fades it out and
 * recycles it. The callbacks carry their own references to the toast, so several can run at once.
 */
#include "ui/PromptText.h"

#include "core/ResourceMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "ui/PageType.h"
#include "ui/TextExtension.h"
#include "ui/UIManager.h"

namespace {

// With ColorTime at 0.1 a toast lasts 0.1 + 1.0 + 1.0 + 0.5 + 0.1 = 2.7 s and rises 150 + 100 =
// 250 units.
constexpr float kFirstRise = 150;
constexpr float kFirstRiseTime = 1.0f;
constexpr double kHoldTime = 1.0;
constexpr float kSecondRise = 100;
constexpr float kSecondRiseTime = 0.5f;

// The reference is tested on every read and write because the text can disappear while the fade
// runs; a missing text reads as alpha 0.
engine::Tween Fade(const engine::Ref<engine::Text>& text, float to, float duration) {
    return engine::tweens::To<float>([text] { return text ? text->color.a : 0.0f; },
                                     [text](const float& a) {
                                         if (text) text->color.a = a;
                                     },
                                     to, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(text);
}

}  // namespace

void PromptText::CreatePromptText(const std::string& langeKey) {
    GetInstance().CreateText(langeKey);
}

void PromptText::CreateText(const std::string& langeKey) {
    engine::log::Info("toast: {}", langeKey);  // headless runs read their toasts in the log
    const std::string path = std::string(PagePath::UiPage) + "UITipText";
    engine::GameObject* tip = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(path);
    if (!tip) return;
    engine::Transform& transform = tip->transform();
    transform.SetParent(UIManager::GetInstance().GetBandCanvas(PageType::TextTips), false);
    transform.SetLocalScale({1, 1, 1});

    engine::Text* text = tip->GetComponentInChildren<engine::Text>(true);
    if (!text) {
        engine::log::Warning("{} has no text", path);
        // The instance has already been taken, so this early exit must hand it back as the end of
        // the chain does.
        ResourceMgr::GetInstance().Recycle(tip, false);
        return;
    }
    textColor = text->color;
    TextExtension::SetText(text, langeKey);

    if (engine::RectTransform* rect = tip->rectTransform()) {
        // Both rises are relative, so the start has to be reset: a reused instance still 250 units
        // up would climb from there.
        rect->anchoredPosition = {0, 0};
        engine::RectLayout::Sync(*rect);
    }

    // Only red, green and blue are kept from the template's colour. Alpha is forced to 0 and faded
    // to 1, so an instance left transparent by its previous fade shows again.
    engine::Color start = textColor;
    start.a = 0;
    text->color = start;

    const engine::Ref<engine::GameObject> tipRef(tip);
    const engine::Ref<engine::Text> textRef(text);
    // Copied to a local so that the callbacks need not capture this object.
    const float colorTime = ColorTime;
    Fade(textRef, 1, colorTime).OnComplete([tipRef, textRef, colorTime] {
        if (!tipRef) return;
        engine::tweens::LocalMoveY(tipRef->transform(), kFirstRise, kFirstRiseTime)
            .SetRelative()
            .SetEase(engine::Ease::OutSine)
            .OnComplete([tipRef, textRef, colorTime] {
                if (!tipRef) return;
                engine::Scheduler::Get().After(
                    kHoldTime,
                    [tipRef, textRef, colorTime] {
                        if (!tipRef) return;
                        engine::tweens::LocalMoveY(tipRef->transform(), kSecondRise, kSecondRiseTime)
                            .SetRelative()
                            .SetEase(engine::Ease::InSine)
                            .OnComplete([tipRef, textRef, colorTime] {
                                Fade(textRef, 0, colorTime).OnComplete([tipRef] {
                                    if (tipRef) ResourceMgr::GetInstance().Recycle(tipRef.Get(), false);
                                });
                            });
                    },
                    {.owner = tipRef});
            });
    });
}
