/*
 * Drives a view through its four visibility states by changing its canvas, its canvas group's
 * alpha or its scale. Show and Hide both run SetUp first, stop any running tween, then either go
 * straight to Finish or start a tween through Animate, which ends in Finish. ApplyLook and
 * CurrentLook are a pair: an amount from 0 (gone) to 1 (fully shown) is written to, or read back
 * from, the object, so a new tween can start from the present look. Finish is the one place where
 * the listeners are invoked.
 */
#include "engine/ui/UIView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

const EnumTable<VisibilityState>& EnumNames(VisibilityState) {
    static const EnumTable<VisibilityState> table("VisibilityState",
                                                  {{VisibilityState::NotVisible, "NotVisible"},
                                                   {VisibilityState::Showing, "Showing"},
                                                   {VisibilityState::Visible, "Visible"},
                                                   {VisibilityState::Hiding, "Hiding"}});
    return table;
}

const EnumTable<UIViewAnimation>& EnumNames(UIViewAnimation) {
    static const EnumTable<UIViewAnimation> table("UIViewAnimation", {{UIViewAnimation::None, "None"},
                                                                      {UIViewAnimation::Fade, "Fade"},
                                                                      {UIViewAnimation::Scale, "Scale"}});
    return table;
}

namespace {

// Adds the group on first use, so callers can write alpha without checking for one.
CanvasGroup& GroupOf(GameObject& go) {
    CanvasGroup* g = go.GetComponent<CanvasGroup>();
    return g ? *g : go.AddComponent<CanvasGroup>();
}

}  // namespace

Canvas& UIView::canvas() {
    Canvas* c = gameObject().GetComponent<Canvas>();
    return c ? *c : gameObject().AddComponent<Canvas>();
}

void UIView::Awake() {
    SetUp();
}

// Runs once, from Awake or from a Show or Hide that comes earlier. The scale must be stored here,
// before a tween can shrink the object, since every later scale is a multiple of it.
void UIView::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    shownScale_ = transform().localScale();
    canvas();
    if (showAnimation == UIViewAnimation::Fade || hideAnimation == UIViewAnimation::Fade)
        GroupOf(gameObject());
    if (startHidden) {
        state_ = VisibilityState::NotVisible;
        canvas().SetEnabled(false);
    }
}

void UIView::OnDestroy() {
    tween_.Kill();
}

// From NotVisible the look is first set to 0, so the animation starts from nothing. From Hiding it
// is left alone: with a fade both ways, a view caught at alpha 0.4 goes from 0.4 to 1 over the
// full showDuration.
void UIView::Show(bool instantAction) {
    SetUp();
    if (state_ == VisibilityState::Visible || state_ == VisibilityState::Showing) return;
    tween_.Kill();
    canvas().SetEnabled(true);
    if (instantAction || showAnimation == UIViewAnimation::None || showDuration <= 0) {
        ApplyLook(showAnimation, 1);
        Finish(VisibilityState::Visible);
        return;
    }
    if (state_ == VisibilityState::NotVisible) ApplyLook(showAnimation, 0);
    state_ = VisibilityState::Showing;
    Animate(showAnimation, 1, showDuration, showEase, VisibilityState::Visible);
}

// No look is set before animating, so a view that is still showing shrinks or fades from its
// present amount. The instant path needs no look either, because Finish restores it and disables
// the canvas.
void UIView::Hide(bool instantAction) {
    SetUp();
    if (state_ == VisibilityState::NotVisible || state_ == VisibilityState::Hiding) return;
    tween_.Kill();
    if (instantAction || hideAnimation == UIViewAnimation::None || hideDuration <= 0) {
        Finish(VisibilityState::NotVisible);
        return;
    }
    state_ = VisibilityState::Hiding;
    Animate(hideAnimation, 0, hideDuration, hideEase, VisibilityState::NotVisible);
}

void UIView::Animate(UIViewAnimation animation, float to, float duration, Ease ease,
                     VisibilityState endState) {
    tween_ = tweens::Value(CurrentLook(animation), to, duration,
                           [this, animation](float v) { ApplyLook(animation, v); })
                 .SetEase(ease)
                 .SetUpdate(true)
                 .SetLink(Ref<Object>(static_cast<Object*>(this)))
                 .OnComplete([this, endState] { Finish(endState); });
}

// The tween handle and state are settled before the listeners run, and nothing follows the Invoke.
// A listener may therefore call Show or Hide at once without its new state or tween being
// overwritten.
void UIView::Finish(VisibilityState state) {
    tween_ = Tween();
    state_ = state;
    if (state == VisibilityState::NotVisible) {
        // A hidden view is whole again for its next show; its canvas keeps it out of sight.
        ApplyLook(showAnimation, 1);
        ApplyLook(hideAnimation, 1);
        canvas().SetEnabled(false);
        onHideFinished.Invoke();
    } else {
        onShowFinished.Invoke();
    }
}

void UIView::ApplyLook(UIViewAnimation animation, float amount) {
    switch (animation) {
        case UIViewAnimation::None:
            break;
        case UIViewAnimation::Fade:
            GroupOf(gameObject()).alpha = amount;
            break;
        case UIViewAnimation::Scale:
            transform().SetLocalScale(shownScale_ * amount);
            break;
    }
}

// Inverts ApplyLook. For scale, a shown x of 2 and a current x of 1 give 0.5; a shown x of 0
// cannot be divided by and counts as fully shown.
float UIView::CurrentLook(UIViewAnimation animation) {
    switch (animation) {
        case UIViewAnimation::None:
            return 1;
        case UIViewAnimation::Fade:
            return GroupOf(gameObject()).alpha;
        case UIViewAnimation::Scale:
            return shownScale_.x != 0 ? transform().localScale().x / shownScale_.x : 1;
    }
    return 1;
}

}  // namespace engine
