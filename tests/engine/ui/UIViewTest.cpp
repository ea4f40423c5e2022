/*
 * Drives a view through show and hide, both at once and animated, and a progress bar through
 * direct and animated value changes. The view tests mostly share one page whose listeners write
 * each finished action, with the state the view had at that moment, into a log; comparing the
 * whole log checks order, count and state together. Animated cases step the engine by fractions of
 * a second, look at the half-way values, then step past the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/UIView.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::UIView;
using engine::VisibilityState;

class UIViewTest : public ui_test::UiTest {
  protected:
    // The listeners build their string when they are called, so "hidden:NotVisible" proves that
    // the state had already changed before the notification went out.
    UIView& NewView(engine::UIViewAnimation animation) {
        engine::Canvas& canvas = NewCanvas("root");
        engine::GameObject& page = NewRect("page", canvas, {100, 100});
        image = &NewImage("content", page, {100, 100});
        UIView& view = page.AddComponent<UIView>();
        view.showAnimation = view.hideAnimation = animation;
        view.onShowFinished.AddListener(
            [this, &view] { log.push_back("shown:" + engine::ToString(view.visibility())); });
        view.onHideFinished.AddListener(
            [this, &view] { log.push_back("hidden:" + engine::ToString(view.visibility())); });
        return view;
    }
    // The rebuild has to come first, because the depth is read straight afterwards; a negative
    // depth counts as not drawn.
    bool Drawn() {
        ui().Rebuild();
        return image->depth() >= 0;
    }
    std::vector<std::string> log;
    // Set by NewView; Drawn dereferences it, so a test must call NewView first.
    engine::Image* image = nullptr;
};

TEST_F(UIViewTest, InstantActionsChangeTheStateThenNotifyAtOnce) {
    UIView& view = NewView(engine::UIViewAnimation::None);
    EXPECT_TRUE(view.IsVisible());
    view.Show();
    EXPECT_TRUE(log.empty()) << "showing a visible view does nothing";

    view.Hide(true);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:NotVisible"}));
    EXPECT_FALSE(Drawn());
    // Hiding a hidden view must add nothing: the log compared below still holds a single "hidden"
    // entry.
    view.Hide();
    view.Show();
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:NotVisible", "shown:Visible"}));
    EXPECT_TRUE(Drawn());
}

TEST_F(UIViewTest, AnimatedActionsPassThroughShowingAndHiding) {
    UIView& view = NewView(engine::UIViewAnimation::Fade);
    engine().time().timeScale = 0;  // views run on unscaled time

    view.Hide();
    // Dereferenced without a check, so this has to follow Hide: NewView puts no CanvasGroup on the
    // page.
    auto& group = *view.gameObject().GetComponent<engine::CanvasGroup>();  // added for the fade
    EXPECT_EQ(view.visibility(), VisibilityState::Hiding);
    // The fade must last longer than 0.1 s and at most 0.3 s (0.1 + 0.2) for the checks around
    // these steps to hold.
    StepSeconds(0.1);
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 1);
    EXPECT_TRUE(log.empty());
    StepSeconds(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:NotVisible"}));
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(group.alpha, 1) << "whole again for the next show";

    view.Show();
    EXPECT_EQ(view.visibility(), VisibilityState::Showing);
    EXPECT_EQ(group.alpha, 0);
    // A view that is showing is drawn from the start, even while its alpha is still 0.
    EXPECT_TRUE(Drawn());
    StepSeconds(0.1);
    view.Show();  // already showing: nothing new
    StepSeconds(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:NotVisible", "shown:Visible"}));
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(UIViewTest, ShowingWhileHidingTurnsAroundWithoutTheHiddenNotification) {
    UIView& view = NewView(engine::UIViewAnimation::Scale);
    view.Hide();
    StepSeconds(0.1);
    const float reached = view.transform().localScale().x;
    EXPECT_LT(reached, 1);
    view.Show();
    EXPECT_EQ(view.visibility(), VisibilityState::Showing);
    StepFrames(1);
    EXPECT_GT(view.transform().localScale().x, reached) << "from where the hide had got to";
    StepSeconds(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"shown:Visible"}));
    EXPECT_EQ(view.transform().localScale().x, 1);
}

TEST_F(UIViewTest, AViewMayStartHiddenWithoutANotification) {
    engine::Canvas& canvas = NewCanvas("root");
    engine::GameObject& page = NewRect("page", canvas, {100, 100});
    // The page is inactive while the view is added, so startHidden and the listener are in place
    // before activation gives the view its first state.
    page.SetActive(false);
    UIView& view = page.AddComponent<UIView>();
    view.startHidden = true;
    int hidden = 0;
    view.onHideFinished.AddListener([&] { ++hidden; });
    page.SetActive(true);
    EXPECT_TRUE(view.IsNotVisible());
    view.Hide(true);
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(view.canvas().enabled());
}

TEST_F(UIViewTest, AProgressorClampsAndFillsItsImage) {
    engine::Canvas& canvas = NewCanvas("root");
    engine::Image& fill = NewImage("fill", canvas, {100, 10});
    fill.type = engine::ImageType::Filled;
    auto& bar = NewRect("progress", canvas, {100, 10}).AddComponent<engine::Progressor>();
    bar.targetImage = &fill;
    std::vector<float> values;
    bar.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // No duration has been set and no frame is stepped, so the value, cut from 2 to 1, must arrive
    // within the call.
    bar.SetValue(2);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(fill.fillAmount, 1);
    bar.animationDuration = 0.2f;
    bar.SetValue(0.5f);
    // 0.1 s of a 0.2 s run from 1 to 0.5 lies strictly between the two; the next 0.2 s goes past
    // the end.
    StepSeconds(0.1);
    EXPECT_GT(bar.value(), 0.5f);
    EXPECT_LT(bar.value(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(bar.value(), 0.5f);
    EXPECT_EQ(fill.fillAmount, 0.5f);
    // Just the first and last reports are compared, since the number in between depends on the
    // frames stepped.
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), 0.5f);
}

}  // namespace
