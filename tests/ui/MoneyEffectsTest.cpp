// The animated money widgets: the gliding slider, the rolling number, the wobbling dot, the
// hidden level widget and the flying-coins page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "core/MoneyData.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenService.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/DotShaking.h"
#include "ui/MoneyEffectCell.h"
#include "ui/PlayerLevelProgress.h"
#include "ui/RunningNumText.h"
#include "ui/TweenSlider.h"
#include "ui/UIFixture.h"
#include "ui/UIMoneyEffect.h"

namespace {

using engine::GameObject;

// Length of one stepped frame, used to size tolerances: a value that moves by whole frames can end
// up to one frame's travel from its target.
constexpr double kFrame = 1.0 / 60.0;

// Puts the slider and its glide on one object, so each test sets a value through `glide` and reads
// the result from `slider`. The pointers are borrowed from that object and hold only while it
// lives.
class TweenSliderTest : public UITest {
  protected:
    TweenSliderTest() {
        GameObject& go = GameObject::Create("bar", nullptr, true);
        slider = &go.AddComponent<engine::Slider>();
        glide = &go.AddComponent<TweenSlider>();
        // One frame passes before the test body, so the tests act on components that have already
        // been through a frame.
        StepFrames(1);
    }
    engine::Slider* slider = nullptr;
    TweenSlider* glide = nullptr;
};

TEST_F(TweenSliderTest, ZeroTimeSetsAtOnceAndCallsBack) {
    int calls = 0;
    glide->SetValue(
        0.5f, [&] { ++calls; }, 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(glide->IsRuning());
}

TEST_F(TweenSliderTest, GlidesAtItsRateAndEndsOnTime) {
    glide->SetValue(0.5f, nullptr, 0);
    int calls = 0;
    // The rate comes from the distance and the duration: (0.8 - 0.5) / 0.2 = 1.5 per second, so
    // 0.1 s brings the value to 0.5 + 0.15 = 0.65.
    glide->SetValue(
        0.8f, [&] { ++calls; }, 0.2f);
    EXPECT_TRUE(glide->IsRuning());
    StepFrames(6);  // 0.1 s at 1.5 per second
    EXPECT_NEAR(slider->value(), 0.65f, 1e-4);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1) << "the slide's callback runs once when its time is up";
    EXPECT_FALSE(glide->IsRuning());
    // Not clamped to the target: at most one frame's step away from it.
    EXPECT_NEAR(slider->value(), 0.8f, 1.5 * kFrame + 1e-4);
    // Time runs on past the end to show that the finished slide does not call back again.
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenSliderTest, OnlyARunningSlideTakesAFrameStep) {
    engine::Scheduler& scheduler = engine::Scheduler::Get();
    // Both baselines are taken with the fixture's slider idle, so later differences come only from
    // the second slider or from the running slide.
    const size_t idleUpdates = engine().UpdatedComponentCount(false);
    const size_t idleItems = scheduler.PendingCount();
    GameObject::Create("another bar", nullptr, true).AddComponent<TweenSlider>();
    StepFrames(1);
    EXPECT_EQ(engine().UpdatedComponentCount(false), idleUpdates)
        << "an idle slider is not visited by the frame";
    glide->SetValue(0.6f, nullptr, 0.1f);
    EXPECT_EQ(scheduler.PendingCount(), idleItems + 1);
    StepSeconds(0.2);
    EXPECT_EQ(scheduler.PendingCount(), idleItems) << "the step ends with the slide";
}

TEST_F(TweenSliderTest, NewSlideReplacesRunningOneFromWhereItGot) {
    int first = 0;
    int second = 0;
    glide->SetValue(
        1.0f, [&] { ++first; }, 0.2f);
    StepFrames(6);
    const float reached = slider->value();
    EXPECT_NEAR(reached, 0.5f, 1e-4);
    // The new rate is worked out from the value reached, not from the old target: 0.5 down to 0 in
    // 0.2 s is 2.5 per second, which leaves 0.25 after six frames.
    glide->SetValue(
        0.0f, [&] { ++second; }, 0.2f);
    StepFrames(6);
    EXPECT_NEAR(slider->value(), reached / 2, 1e-4) << "the second slide lasts its full duration";
    EXPECT_EQ(second, 0);
    StepSeconds(0.2);
    EXPECT_EQ(first, 0) << "a replaced slide never calls back";
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(slider->value(), 0.0f, 0.5 / 0.2 * kFrame + 1e-4);
}

TEST_F(TweenSliderTest, CallbackMayStartTheNextSlide) {
    int done = 0;
    glide->SetValue(
        0.4f,
        [&] {
            // The finished slide must have given up its running state before this call. If it
            // cleared that state after calling back, it would wipe out the slide started here, and
            // `IsRuning()` would be false at 0.15 s.
            glide->SetValue(
                0.9f, [&] { ++done; }, 0.1f);
        },
        0.1f);
    StepSeconds(0.15);
    EXPECT_TRUE(glide->IsRuning());
    StepSeconds(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(slider->value(), 0.9f, 0.06f);
}

class RunningNumTextTest : public UITest {
  protected:
    RunningNumTextTest() {
        GameObject& go = GameObject::Create("gold", nullptr, true);
        text = &go.AddComponent<engine::Text>();
        text->text = "0";
        roller = &go.AddComponent<RunningNumText>();
        StepFrames(1);
    }
    // Shown texts, one per frame, until `seconds` have passed.
    std::vector<std::string> Watch(double seconds) {
        std::vector<std::string> seen;
        const double end = engine::Time::UnscaledTime() + seconds;
        // The small allowance absorbs rounding in the summed frame times. Without it, a clock a
        // hair short of `end` would add an extra frame.
        while (engine::Time::UnscaledTime() < end - 1e-9) {
            StepFrames(1);
            seen.push_back(text->text);
        }
        return seen;
    }
    // Takes a copy because the commas are erased in place: "1,500" becomes 1500. It suits only
    // amounts written out in full, since `std::stol` stops at the first character that is not part
    // of the number and throws if there are no digits.
    static long Amount(std::string shown) {
        std::erase(shown, ',');
        return std::stol(shown);
    }
    engine::Text* text = nullptr;
    RunningNumText* roller = nullptr;
};

TEST_F(RunningNumTextTest, FirstNumberRollsAndEndsOnItsUnitFormat) {
    roller->SetNumber(1234567, 0);
    const auto seen = Watch(0.4);
    EXPECT_EQ(seen.back(), MoneyData(1234567).GetUnitFormat());
    // A start text and an end text alone would give two distinct strings, so a third proves that
    // something in between was shown.
    EXPECT_GT(std::set<std::string>(seen.begin(), seen.end()).size(), 2u) << "the first number also rolls";
}

TEST_F(RunningNumTextTest, RollRunsThroughIntermediateValuesAndPulsesOnce) {
    roller->SetNumber(1000, 0);
    StepSeconds(0.4);
    ASSERT_EQ(text->text, "1,000");

    // The roll has to start from the 1,000 already shown. A restart from zero would put the first
    // sampled amount below 1000.
    roller->SetNumber(1500, 0);
    std::vector<std::string> seen;
    int pulses = 0;
    bool wasScaled = false;
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        seen.push_back(text->text);
        const bool scaled = std::abs(roller->transform().localScale().x - 1.0f) > 1e-4f;
        // Counts only the change from normal to scaled, so a pulse lasting many frames counts once
        // and a second one would be seen only after the scale has returned to 1.
        if (scaled && !wasScaled) ++pulses;
        wasScaled = scaled;
    }
    std::vector<long> amounts;
    for (const auto& s : seen)
        amounts.push_back(Amount(s));
    // Equal neighbours pass as sorted, which matters because the text stays at its final amount
    // for the rest of the 30 frames.
    EXPECT_TRUE(std::is_sorted(amounts.begin(), amounts.end()));
    EXPECT_GE(amounts.front(), 1000);
    EXPECT_GT(std::set<long>(amounts.begin(), amounts.end()).size(), 3u);
    EXPECT_EQ(seen.back(), "1,500");
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(roller->transform().localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(RunningNumTextTest, SameNumberDoesNothingNotEvenAPulse) {
    roller->SetNumber(800, 0);
    StepSeconds(0.4);
    // Written straight to the text, behind the roller's back, so any later write by the roller
    // would replace it and show up.
    text->text = "marker";
    roller->SetNumber(800, 0);
    StepFrames(3);
    EXPECT_EQ(text->text, "marker");
    // Relies on the 0.4 s wait above: a pulse left over from the first number would still count as
    // a tween here.
    EXPECT_EQ(engine::tweens::TweenCount(roller->transform()), 0);
}

TEST_F(RunningNumTextTest, DelayHoldsTheRollBack) {
    roller->SetNumber(MoneyData("2500"), 0.5f);
    // Stops 0.05 s short of the delay. The next step reaches 0.85 s, leaving 0.35 s after the
    // delay for the whole roll.
    StepSeconds(0.45);
    EXPECT_EQ(text->text, "0");
    StepSeconds(0.4);
    EXPECT_EQ(text->text, "2,500");
}

TEST_F(RunningNumTextTest, NumberDuringARollEndsOnTheLatest) {
    roller->SetNumber(1000, 0);
    StepSeconds(0.4);
    roller->SetNumber(1500, 0);
    StepSeconds(0.1);
    // Arrives 0.1 s into the roll to 1,500. If that roll kept writing alongside the new one, it
    // could leave its own amount on the text.
    roller->SetNumber(2000, 0);
    StepSeconds(0.4);
    EXPECT_EQ(text->text, "2,000");
}

// Destroyed during its roll or while a roll waits out its delay: nothing of the roll runs on, and
// no callback reaches the destroyed text (an error or a report would fail the test).
TEST_F(RunningNumTextTest, DestroyedMidRollIsQuiet) {
    std::vector<std::string> reported;
    engine().SetExceptionReporter([&](const std::string& where, const std::exception& e) {
        reported.push_back(where + ": " + e.what());
    });
    auto& tweens = engine::TweenService::Current();
    auto& scheduler = engine::Scheduler::Get();
    // Taken before any number is set, so it can serve both to detect the waiting roll and to check
    // that nothing is left of it.
    const size_t timersBefore = scheduler.PendingCount();

    roller->SetNumber(1000, 0);
    StepFrames(3);
    ASSERT_GT(tweens.ActiveCount(), 0) << "the roll is running";
    roller->SetNumber(2000, 0.5f);
    ASSERT_GT(scheduler.PendingCount(), timersBefore) << "the next roll waits for its delay";

    // From here on `roller` and `text` must not be used, so the remaining checks read only the
    // services and the collected reports.
    engine::Destroy(&roller->gameObject());
    StepFrames(1);
    EXPECT_EQ(tweens.ActiveCount(), 0) << "the roll and its pulse end with the text, not when due";
    // Runs well past the 0.5 s delay, so a roll that had survived would have come due on the
    // destroyed text.
    StepSeconds(1.0);
    EXPECT_EQ(scheduler.PendingCount(), timersBefore) << "the delayed roll went with the text";
    EXPECT_EQ(reported, std::vector<std::string>{});
}

class DotAndLevelTest : public UITest {};

TEST_F(DotAndLevelTest, DotWobblesOverAndOver) {
    GameObject& dot = GameObject::Create("red_dot", nullptr, true);
    dot.AddComponent<DotShaking>();
    int pops = 0;
    bool up = false;
    float maxScale = 0;
    for (int i = 0; i < 60 * 9; ++i) {
        StepFrames(1);
        const float s = dot.transform().localScale().x;
        maxScale = std::max(maxScale, s);
        // The threshold sits just under the 1.25 peak, and `up` makes each rise above it count
        // once however many frames it lasts. With the latest start, pops fall near 2, 4.85 and 7.7
        // s, so nine seconds hold at least three; an earlier start can fit a fourth.
        if (s > 1.2f && !up) ++pops;
        up = s > 1.2f;
    }
    EXPECT_NEAR(maxScale, 1.25f, 0.01f);
    // A random start within 2 s, then one pop every 2.85 s.
    EXPECT_GE(pops, 3);
    engine::Destroy(&dot);
    // Longer than one 2.85 s cycle, so a wobble that outlived its dot would come due during this
    // wait.
    StepSeconds(3);
}

TEST_F(DotAndLevelTest, LevelWidgetHidesItself) {
    GameObject& go = GameObject::Create("level", nullptr, true);
    go.AddComponent<PlayerLevelProgress>();
    StepFrames(1);
    EXPECT_FALSE(go.activeSelf());
}

// Holds the length of a whole play, 0.6 + 0.35 + 0.18 + 0.54 = 1.67 s. Eight coins have seven gaps
// between them, hence the factor 7.
class UIMoneyEffectTest : public UITest {
  protected:
    // Opening 0.6 s, eight coins 0.05 s apart, a 0.18 s flight, 0.54 s before the recycle.
    static constexpr double kPlay = 0.6 + 0.05 * 7 + 0.18 + 0.54;
};

TEST_F(UIMoneyEffectTest, PlayFliesEveryCoinAndRecyclesItsCellOnce) {
    const engine::Vector2 target{120, -300};
    UIMoneyEffect* page = OpenPage<UIMoneyEffect>(UIMoneyEffect::PageData(target, MoneyType::Money), 0.1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->RunningCells().size(), 1u);
    // The pointer is still used after the play ends, which works because a finished cell is
    // deactivated and kept in the idle list, not destroyed.
    MoneyEffectCell* cell = page->RunningCells()[0].Get();
    ASSERT_NE(cell, nullptr);
    ASSERT_GT(cell->m_MaxCount(), 1);

    // Waits until the last coin has landed, plus 0.05 s. With eight coins that is 1.18 s, still
    // before the recycle at 1.67 s, so the coins can be inspected in place. Taking the count from
    // the cell keeps the wait right for other counts.
    StepSeconds(0.6 + 0.05 * (cell->m_MaxCount() - 1) + 0.18 + 0.05);
    for (int i = 0; i < cell->m_MaxCount(); ++i) {
        // The coins are expected to be the cell's first children, at indexes 0 to `m_MaxCount()` -
        // 1.
        engine::Transform* coin = cell->transform().GetChild(i);
        EXPECT_NEAR(coin->position().x, target.x, 0.01f);
        EXPECT_NEAR(coin->position().y, target.y, 0.01f);
        EXPECT_EQ(coin->localScale(), engine::Vector3(0, 0, 0)) << "coin " << i << " vanished on landing";
    }
    EXPECT_EQ(page->IdleCells().size(), 0u);
    StepSeconds(0.6);
    EXPECT_EQ(page->RunningCells().size(), 0u);
    // Exactly one idle entry also rules out the same cell being handed back twice.
    ASSERT_EQ(page->IdleCells().size(), 1u);
    EXPECT_FALSE(cell->gameObject().activeSelf());
}

TEST_F(UIMoneyEffectTest, CellsArePooledAndReused) {
    UIMoneyEffect* page = OpenPage<UIMoneyEffect>(UIMoneyEffect::PageData({0, 0}, MoneyType::Diamond), 0.1);
    ASSERT_NE(page, nullptr);
    // Called while the cell from opening the page is still playing, so no idle cell is available
    // to take.
    page->ShowEffect({50, 50}, MoneyType::Money);
    ASSERT_EQ(page->RunningCells().size(), 2u) << "an overlapping play takes a second cell";
    StepSeconds(kPlay + 0.2);
    ASSERT_EQ(page->IdleCells().size(), 2u);
    MoneyEffectCell* first = page->IdleCells().front().Get();

    page->ShowEffect({-50, 80}, MoneyType::Physic);
    ASSERT_EQ(page->RunningCells().size(), 1u);
    EXPECT_EQ(page->RunningCells()[0].Get(), first) << "the first idle cell is taken";
    // Looks early in the 0.6 s opening. The previous play left the coins at scale zero, so a scale
    // of one can only come from a reset.
    StepSeconds(0.02);
    engine::Transform* coin = first->transform().GetChild(0);
    EXPECT_EQ(coin->localScale(), engine::Vector3(1, 1, 1)) << "a reused cell starts its coins afresh";
    StepSeconds(kPlay);
    // Still two, so the third play added no cell and the reused one went back to the pool.
    EXPECT_EQ(page->IdleCells().size(), 2u);
    EXPECT_EQ(page->RunningCells().size(), 0u);
}

TEST_F(UIMoneyEffectTest, MalformedPageDataIsLoggedAndIgnored) {
    // A plain number stands where the page expects its `PageData`. The page must still open, but
    // with no effect started.
    UIMoneyEffect* page = OpenPage<UIMoneyEffect>(engine::Value(5), 0.1);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RunningCells().empty());
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "bad page data"));
}

}  // namespace
