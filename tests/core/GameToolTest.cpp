/*
 * Checks the text of coin amounts and three scale animations, the latter by stepping engine time
 * and reading local scales. The coin cases need no engine and use a plain test, while the
 * animation tests run on the engine fixture, whose StepFrames and StepSeconds move tweens and
 * timers on. Press animations share one running slot across objects, seen through IsTweening,
 * whereas the reward pulse has its timer per object, read through ObjectTimers::Find.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/CoreFixture.h"
#include "core/GameTool.h"
#include "core/ObjectTimers.h"
#include "core/UGUIUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"

namespace {

using engine::Vector3;
using Game::GameTool;
using Strake::Util::UGUIUtil;

using GameToolTest = CoreTest;

TEST(FormatCoinTest, UnitsAndRounding) {
    struct Case {
        std::string coin;
        int32_t fixNum;
        const char* text;
    };
    // The unit is picked before rounding: 999999 is 999.999k, which rounds to 1000k and does not
    // move up to 1m. Further units are factors of 1000, so 10^26 is 100.00ad and 10^27 starts ae.
    // A negative fixNum gives no decimals: 12345 with -1 is 12k.
    const Case cases[] = {
        {"999", 2, "999"},
        {"999.5", 2, "1000"},  // below 1000: a whole number, halves away from zero
        {"1000", 1, "1.0k"},
        {"1234567", 2, "1.23m"},
        {"1235000", 2, "1.24m"},
        {"999999", 0, "1000k"},
        {"1" + std::string(26, '0'), 2, "100.00ad"},
        {"1" + std::string(27, '0'), 2, "1.00ae"},
        {"-5000", 2, "-5000"},  // negative amounts never take a unit
        {"-2.5", 0, "-3"},
        {"-0.4", 0, "0"},
        {"12345", -1, "12k"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameTool::FormatCoin(c.coin, c.fixNum), c.text) << c.coin << " / " << c.fixNum;
    EXPECT_THROW(GameTool::FormatCoin("12x", 2), std::invalid_argument);
}

TEST_F(GameToolTest, PressAnimationSwellsShrinksAndRestoresOneAtATime) {
    auto& button = engine::GameObject::Create("button");
    button.transform().SetLocalScale(Vector3(1.2f));
    auto& other = engine::GameObject::Create("other");
    int firstDone = 0, secondDone = 0;
    UGUIUtil::BtnScaleAnim(button, 1.1f, 0.9f, [&] { ++firstDone; });
    // The slot is shared between objects, so a press on another button is dropped too, along with
    // its callback.
    UGUIUtil::BtnScaleAnim(other, 1.1f, 0.9f, [&] { ++secondDone; });  // ignored: one runs already

    float peak = 0, trough = 10;
    for (int frame = 0; frame < 12 && UGUIUtil::IsTweening(); ++frame) {
        StepFrames(1);
        if (!UGUIUtil::IsTweening()) break;
        peak = std::max(peak, button.transform().localScale().x);
        trough = std::min(trough, button.transform().localScale().x);
    }
    EXPECT_FALSE(UGUIUtil::IsTweening());
    // Frames only sample the curve, so the exact 1.32 and 1.08 may be missed: the loose bounds
    // prove that it swelled and shrank, the tight ones that it did not overshoot.
    EXPECT_GT(peak, 1.25f);
    EXPECT_LE(peak, 1.3201f);    // 1.2 x 1.1
    EXPECT_GE(trough, 1.0799f);  // 1.2 x 0.9
    EXPECT_LT(trough, 1.17f);
    EXPECT_EQ(button.transform().localScale(), Vector3(1.2f));
    EXPECT_EQ(firstDone, 1);
    // Waiting past the first animation shows that the ignored press was dropped, not queued for
    // later.
    StepSeconds(0.5);
    EXPECT_EQ(secondDone, 0);
    EXPECT_EQ(other.transform().localScale(), Vector3(1.0f));

    // Free again: the next press runs.
    UGUIUtil::BtnScaleAnim(other, 1.1f, 0.95f, [&] { ++secondDone; });
    StepSeconds(0.3);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(GameToolTest, PressAnimationOfADestroyedButtonStillEnds) {
    auto& button = engine::GameObject::Create("button");
    bool done = false;
    UGUIUtil::BtnScaleAnim(button, 1.1f, 0.95f, [&] { done = true; });
    StepFrames(2);
    engine::Destroy(&button);
    StepSeconds(0.2);
    EXPECT_FALSE(UGUIUtil::IsTweening());  // later presses are not blocked
    // The callback runs although the button is gone, so a callback cannot count on its button
    // still existing.
    EXPECT_TRUE(done);
}

TEST_F(GameToolTest, ScalePulseEndsAtUnitSizeKeepingMirroringAndRestoresTheButton) {
    auto& obj = engine::GameObject::Create("icon");
    obj.transform().SetLocalScale(Vector3(-2, 2, 2));
    auto& button = obj.AddComponent<engine::Button>();
    bool done = false, sawButtonOff = false;
    GameTool::PlayScaleAnimale(
        obj, 1.2f, 0.15f, 0.15f, [&] { done = true; }, engine::Ease::InOutSine, engine::Ease::InOutSine);
    float mostNegative = 0;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        sawButtonOff = sawButtonOff || !button.enabled();
        mostNegative = std::min(mostNegative, obj.transform().localScale().x);
    }
    EXPECT_TRUE(done);
    EXPECT_TRUE(sawButtonOff);
    EXPECT_TRUE(button.enabled());
    // The pulse swells around unit size, not around the starting 2: multiplying the start by 1.2
    // would reach -2.4. The sign of x survives, so -2 ends at -1 while y and z end at 1.
    EXPECT_GE(mostNegative, -2.0f);
    EXPECT_EQ(obj.transform().localScale(), Vector3(-1, 1, 1));

    // A button that was not interactable is left alone.
    button.interactable = false;
    GameTool::PlayScaleAnimale(obj, 1.2f, 0.1f, 0.1f, nullptr, engine::Ease::Linear, engine::Ease::Linear);
    StepFrames(2);
    EXPECT_TRUE(button.enabled());
}

TEST_F(GameToolTest, RewardItemPulseRunsOneTimerUntilStopped) {
    auto& item = engine::GameObject::Create("box");
    GameTool::PLayMissionExpRewardItemAni(item.transform());
    GameTool::PLayMissionExpRewardItemAni(item.transform());
    ASSERT_NE(ObjectTimers::Find(item), nullptr);
    // Two calls leave one timer, so a repeated call does not stack pulses on the item.
    EXPECT_EQ(ObjectTimers::Find(item)->Count(), 1);

    StepSeconds(3.0);  // the first pulse has begun (after 2.2 to 2.6 s)
    EXPECT_NE(item.transform().localScale(), Vector3(1, 1, 1));
    GameTool::StopAllAni(item);
    const Vector3 stopped = item.transform().localScale();
    StepSeconds(3.0);
    // Stopping ends the timer as well as the running tween; the item's ObjectTimers stays, now
    // with a count of 0.
    EXPECT_EQ(ObjectTimers::Find(item)->Count(), 0);
    EXPECT_EQ(item.transform().localScale(), stopped);  // the killed tween never completes
    GameTool::PLayMissionExpRewardItemAni(item.transform());
    // Restarting puts the size back to 1 at once, before a frame runs, so the new pulse does not
    // begin from the size the stop froze.
    EXPECT_EQ(item.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(ObjectTimers::Find(item)->Count(), 1);
}

}  // namespace
