#pragma once
// A view: the root of a page, shown and hidden as a whole. Four states: NotVisible, Showing,
// Visible, Hiding. Show and Hide play the animation its template sets (a fade of its canvas group
// or a scale pop, over a duration, on unscaled time) or act at once when it has none or when asked
// to be instant. The state changes first; then onShowFinished (or onHideFinished) runs, at once for
// an instant action, at the end of the animation otherwise.
//
// Showing a view that is visible or showing, or hiding one that is hidden or hiding, does nothing.
// Showing while it hides (or hiding while it shows) turns the running animation around from where
// it stands; the notification of the interrupted action never comes. A hidden view's canvas is
// disabled: it is neither drawn nor hit.

#include <string>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class CanvasGroup;

enum class VisibilityState { NotVisible, Showing, Visible, Hiding };
const EnumTable<VisibilityState>& EnumNames(VisibilityState);
enum class UIViewAnimation { None, Fade, Scale };
const EnumTable<UIViewAnimation>& EnumNames(UIViewAnimation);

class UIView final : public UIBehaviour {
  public:
    std::string viewCategory;
    std::string viewName;
    // Hidden (without a notification) when it first wakes; visible otherwise.
    bool startHidden = false;
    UIViewAnimation showAnimation = UIViewAnimation::None;
    float showDuration = 0.25f;
    Ease showEase = Ease::OutQuad;
    UIViewAnimation hideAnimation = UIViewAnimation::None;
    float hideDuration = 0.25f;
    Ease hideEase = Ease::OutQuad;

    Listeners<> onShowFinished;
    Listeners<> onHideFinished;

    VisibilityState visibility() const { return state_; }
    bool IsVisible() const { return state_ == VisibilityState::Visible; }
    bool IsNotVisible() const { return state_ == VisibilityState::NotVisible; }
    bool IsShowing() const { return state_ == VisibilityState::Showing; }
    bool IsHiding() const { return state_ == VisibilityState::Hiding; }

    void Show(bool instantAction = false);
    void Hide(bool instantAction = false);

    // Its own canvas (added when its object has none).
    Canvas& canvas();

    void Awake() override;
    void OnDestroy() override;

  private:
    void SetUp();
    void Finish(VisibilityState state);
    void ApplyLook(UIViewAnimation animation, float amount);
    float CurrentLook(UIViewAnimation animation);
    void Animate(UIViewAnimation animation, float to, float duration, Ease ease, VisibilityState endState);

    VisibilityState state_ = VisibilityState::Visible;
    bool setUp_ = false;
    Vector3 shownScale_{1, 1, 1};
    Tween tween_;
};

}  // namespace engine
