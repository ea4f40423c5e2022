// The boost and penalty pages of the happiness rating, and the two speed-up pages: what each
// choice grants and costs, a close without a choice, the video buttons with and without a video
// to play, and the build speed-up's countdown at its edges.

#include <gtest/gtest.h>

#include <string>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "hospital/DepartmentData.h"
#include "progression/HistoryMgr.h"
#include "progression/UIGetBuff.h"
#include "progression/UIGetDebuff.h"
#include "progression/UISpeedUp.h"
#include "progression/UIUnlockSpeedup.h"
#include "services/ADMgr.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UIManager.h"

namespace {

// Opens the boost, penalty and speed-up pages, presses their buttons or calls their video
// callbacks directly, and compares the rating, diamonds, end times and counters in the player's
// record. Boost and penalty end times are in clock ticks, while a department build is kept in
// seconds. A press and a page's closing both take time, so tests step the clock before they look
// at the result. Since boosts stack and a played video starts a cool-down, the looping tests reset
// these fields before each case.
constexpr int64_t kMinute = engine::TimeSpan::TicksPerMinute;

class BoostPagesTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        // The build page's texts are compared with English sentences, so the language is fixed.
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        GuideMgrTestAccess::Stop();
        // A last video time of 0 reads as no video played yet, so the video buttons start out
        // usable.
        ADMgr::GetInstance().lastAdTime = 0;
    }
    void TearDown() override {
        GuideMgrTestAccess::Stop();
        ADMgr::GetInstance().lastAdTime = 0;
        HospitalPagesTest::TearDown();
    }
    PlayerData& data() { return player().GetData(); }
    EventRevenuesInfo& boosts() { return player().EventRevenuesInfo(); }
    static int64_t Now() { return PlayerMgr::GetInstance().GameClockNow().Ticks(); }
    // AddStar takes a difference: going from 3 stars to 1 passes -2. The assert stops the helper's
    // work from passing unnoticed if the count was limited on the way.
    void SetStar(int32_t star) {
        player().AddStar(star - player().GetCurrnetStar());
        ASSERT_EQ(player().GetCurrnetStar(), star);
    }
    template <class T>
    T* Open(engine::Value pageData = {}) {
        // A page that fails to open is reported here but still returned as null, so callers that
        // go on to use it assert first.
        T* page = OpenPage<T>(std::move(pageData));
        EXPECT_NE(page, nullptr);
        return page;
    }
    // A press runs its handler when the button's press animation ends.
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        StepSeconds(0.25);
    }
    static std::string SpriteOf(engine::Button* button) {
        // A missing button or image gives a text that matches no sprite name, so the comparison
        // fails with a readable value instead of a crash.
        const engine::Image* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr;
        return image ? image->spriteName : "<none>";
    }
    // Gives a closing page time to finish hiding, and a wrong second grant time to show up.
    void Settle() { StepSeconds(1); }
    // Adding half a minute before dividing rounds to the nearest minute. After a press and a
    // settle, a one-minute boost has about 58 s left: (58 + 30) / 60 gives 1, where plain division
    // would give 0. An end time of 0 gives a large negative number, so tests for no boost compare
    // the stored field itself.
    int64_t MinutesLeft(int64_t end) const { return (end - Now() + kMinute / 2) / kMinute; }
};

// ---- boost page ----------------------------------------------------------------------------

TEST_F(BoostPagesTest, BoostGrantsOneMinuteByClaimAndTwoByVideoAndLowersTheRatingByTheStar) {
    struct Case {
        int32_t star;
        bool video;
        int64_t minutes;
        int32_t drop;
    };
    // The drop is 2000 plus 1000 for each star, so 3 stars cost 5000. The video doubles the
    // minutes but leaves the drop as it is.
    const Case cases[] = {{1, false, 1, 3000},
                          {2, false, 1, 4000},
                          {3, false, 1, 5000},
                          {3, true, 2, 5000},
                          {1, true, 2, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "star " << c.star << (c.video ? ", video" : ", claim"));
        // A boost still running would be extended by the next one and the minutes would add up
        // across cases.
        boosts().SpeedCureTime = 0;
        data().happy = 10000;
        SetStar(c.star);
        ADMgr::GetInstance().lastAdTime = 0;
        // The counter is not reset between cases, so each case checks for one more than it found.
        const int32_t counted = HistoryMgr::GetInstance().GetHistoryCount(HistoryType::SpeedCureBuff);
        UIGetBuff* page = Open<UIGetBuff>();
        ASSERT_NE(page, nullptr);
        if (c.video) {
            EXPECT_EQ(TextOf(page->m_btnDoubleText.Get()), Lang("DoubleReward"));
            EXPECT_EQ(SpriteOf(page->m_btnDouble.Get()), "kq_button11");
            // No ads in tests: the request is refused and nothing changes.
            Press(page->m_btnDouble.Get());
            EXPECT_TRUE(page->isOpen);
            EXPECT_EQ(boosts().SpeedCureTime, 0);
            // The callback is called by hand as if a video had been watched to its end, because
            // the refused request above brings no such answer.
            page->OnRewardAdResut(true);
            EXPECT_FALSE(ADMgr::GetInstance().IsCanPlayVideo()) << "the video's cool-down starts";
            page->OnRewardAdResut(true);  // a late second answer grants nothing more
        } else {
            Press(page->m_btnClaim.Get());
            Press(page->m_btnClaim.Get());  // a second tap while it hides
        }
        Settle();
        EXPECT_FALSE(page->isOpen);
        EXPECT_EQ(MinutesLeft(boosts().SpeedCureTime), c.minutes);
        // The rating is checked after the doubled tap or answer: a second grant would have lowered
        // it twice, for example to 4000 instead of 7000 with one star.
        EXPECT_EQ(data().happy, 10000 - c.drop);
        EXPECT_EQ(HistoryMgr::GetInstance().GetHistoryCount(HistoryType::SpeedCureBuff), counted + 1);
    }
}

TEST_F(BoostPagesTest, TwoBoostsInARowAddUp) {
    data().happy = 10000;
    SetStar(1);
    Press(Open<UIGetBuff>()->m_btnClaim.Get());
    Settle();
    const int64_t firstEnd = boosts().SpeedCureTime;
    // The first boost lowered the rating and its stars are used up, so both are set again before
    // the second page opens.
    data().happy = 10000;
    SetStar(2);
    Press(Open<UIGetBuff>()->m_btnClaim.Get());
    Settle();
    // Exact ticks are compared, without rounding. The second boost is added to the stored end, so
    // the seconds spent pressing and settling do not count. Had it started from the present time,
    // the end would fall short of a full extra minute.
    EXPECT_EQ(boosts().SpeedCureTime, firstEnd + kMinute) << "the second minute starts where the first ends";
}

TEST_F(BoostPagesTest, ACloseWithoutAChoiceTakesTheFreeChoiceOnce) {
    struct Case {
        bool boost;
        bool byGuide;
        const char* what;
    };
    const Case cases[] = {{true, false, "boost page, backdrop"},
                          {true, true, "boost page, a tutorial starts"},
                          {false, false, "penalty page, backdrop"},
                          {false, true, "penalty page, a tutorial starts"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boosts().SpeedCureTime = 0;
        boosts().ReduceRevenuesTime = 0;
        // Each page is opened with a rating from its own side: high for the boost, low for the
        // penalty.
        data().happy = c.boost ? 10000 : 2000;
        SetStar(c.boost ? 2 : 0);
        // Both branches need one common type; casting the first to UIBase lets the second convert
        // by itself.
        UIBase* page = c.boost ? static_cast<UIBase*>(Open<UIGetBuff>()) : Open<UIGetDebuff>();
        ASSERT_NE(page, nullptr);
        if (c.byGuide)
            QEventSystem::SendEvent(GameEvent::StartGuide, {engine::Value(GuideType::CleanTrash)});
        else
            page->OnTouchCloseMe();
        // The free choice must not be taken again while the page hides: a second boost would lower
        // the rating by more than the 4000 for two stars.
        page->OnTouchCloseMe();  // a second tap outside while it hides
        Settle();
        EXPECT_FALSE(page->isOpen);
        if (c.boost) {
            EXPECT_EQ(MinutesLeft(boosts().SpeedCureTime), 1) << "the free minute";
            EXPECT_EQ(data().happy, 10000 - 4000) << "the star is used up";
        } else {
            EXPECT_EQ(MinutesLeft(boosts().ReduceRevenuesTime), 1) << "the penalty is accepted";
            // Only the direction is checked, because the rise depends on how many penalties the
            // day has had and this loop takes two of them.
            EXPECT_GT(data().happy, 2000) << "the rating is pushed back up";
        }
    }
}

TEST_F(BoostPagesTest, TheBadgesFollowTheStarCountClampedToTheirThree) {
    struct Case {
        int32_t star;
        int32_t badge;
    };
    // Counts below 1 give badge 1 and counts above 3 give badge 3, so an index built from the
    // result stays within the three icons.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}, {-2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        EXPECT_EQ(UIGetBuff::BadgeIndex(c.star), c.badge);
    }
    // A star count of 0 at opening (a tutorial or a reset in between) shows the first badge.
    data().happy = 10000;
    SetStar(0);
    UIGetBuff* page = Open<UIGetBuff>();
    ASSERT_NE(page, nullptr);
    // The badge number tells how many icons are shown, counted from the left: 1 shows only icon 0,
    // and 3 shows all of them.
    EXPECT_TRUE(Shown(page->m_badgeIcons[0].Get()));
    EXPECT_FALSE(Shown(page->m_badgeIcons[1].Get()));
    EXPECT_FALSE(Shown(page->m_badgeIcons[2].Get()));
    Press(page->m_btnClaim.Get());
    Settle();
    // The claim above used up the stars, so they are set again for the page with all three badges.
    SetStar(3);
    page = Open<UIGetBuff>();
    StepSeconds(2);  // the pulse, the burst and its looping star
    for (const auto& badge : page->m_badgeIcons)
        EXPECT_TRUE(Shown(badge.Get()));
    Press(page->m_btnClaim.Get());
    Settle();
    EXPECT_TRUE(page->m_effectList.empty()) << "the effects go back to their pool on close";
}

// ---- penalty page --------------------------------------------------------------------------

TEST_F(BoostPagesTest, EachPenaltyOfTheDayRaisesTheRatingMoreAndAVideoCancelsIt) {
    struct Step {
        bool video;
        int32_t rise;
    };
    // The rise is 1000 plus 1000 for each penalty of the day, counting this one, and stops growing
    // at the third: 2000, 3000, 4000, 4000. Accepting and cancelling alternate to show that the
    // choice does not affect it.
    const Step steps[] = {{false, 2000}, {true, 3000}, {false, 4000}, {true, 4000}};
    // The expected rises hold only if the day starts without a penalty.
    ASSERT_EQ(player().GetReduceRevenuesCount(), 0);
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(testing::Message() << "penalty " << i + 1 << (s.video ? ", cancelled" : ", accepted"));
        // Cleared for each step, so that a cancelled penalty can be recognised by the field still
        // being 0.
        boosts().ReduceRevenuesTime = 0;
        data().happy = 1000;
        ADMgr::GetInstance().lastAdTime = 0;
        const int32_t counted = HistoryMgr::GetInstance().GetHistoryCount(HistoryType::ReduceRevenueBuff);
        UIGetDebuff* page = Open<UIGetDebuff>();
        ASSERT_NE(page, nullptr);
        if (s.video) {
            EXPECT_EQ(TextOf(page->m_btnAdCancelText.Get()), Lang("h_haoping_07"));
            // The page has to survive a failed video, because the good answer that follows is
            // given to the same page.
            page->OnRewardAdResut(false);
            EXPECT_TRUE(page->isOpen) << "a failed video changes nothing";
            EXPECT_EQ(data().happy, 1000);
            page->OnRewardAdResut(true);
        } else {
            Press(page->m_btnOK.Get());
        }
        Settle();
        EXPECT_FALSE(page->isOpen);
        EXPECT_EQ(data().happy, 1000 + s.rise);
        // An accepted penalty sets an end time; a cancelled one must leave it at 0 although the
        // rating rises in both cases.
        EXPECT_EQ(boosts().ReduceRevenuesTime > 0, !s.video);
        if (!s.video) {
            EXPECT_EQ(MinutesLeft(boosts().ReduceRevenuesTime), 1);
        }
        // A cancelled penalty counts for the day too, which is why the next one raises the rating
        // more.
        EXPECT_EQ(player().GetReduceRevenuesCount(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(HistoryMgr::GetInstance().GetHistoryCount(HistoryType::ReduceRevenueBuff), counted + 1);
    }
}

TEST_F(BoostPagesTest, WithoutAVideoTheVideoButtonsSayBufferingAndOnlyToast) {
    StepSeconds(1);  // a video at game time 0 would read as none yet
    // Reporting a finished video starts the cool-down, which makes videos unavailable for the rest
    // of the test.
    ADMgr::GetInstance().PlayVideoFinish(true);
    ASSERT_FALSE(ADMgr::GetInstance().IsCanPlayVideo());
    data().happy = 10000;
    SetStar(1);
    UIGetBuff* buff = Open<UIGetBuff>();
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(TextOf(buff->m_btnDoubleText.Get()), Lang("Video_buffing_01"));
    EXPECT_EQ(SpriteOf(buff->m_btnDouble.Get()), "kq_button15");
    Press(buff->m_btnDouble.Get());
    EXPECT_TRUE(buff->isOpen);
    EXPECT_EQ(boosts().SpeedCureTime, 0);
    // The free choice still works during the cool-down, and it closes the page before the penalty
    // page is opened.
    Press(buff->m_btnClaim.Get());
    Settle();

    data().happy = 1000;
    UIGetDebuff* debuff = Open<UIGetDebuff>();
    ASSERT_NE(debuff, nullptr);
    EXPECT_EQ(TextOf(debuff->m_btnAdCancelText.Get()), Lang("Video_buffing_01"));
    EXPECT_EQ(SpriteOf(debuff->m_btnAdCancel.Get()), "kq_button15");
    Press(debuff->m_btnAdCancel.Get());
    EXPECT_TRUE(debuff->isOpen);
    EXPECT_EQ(data().happy, 1000);
    // One toast for each of the two video presses; the claim button adds none.
    EXPECT_EQ(ShownToasts(), (std::vector<std::string>{Lang("Video_buffing_02"), Lang("Video_buffing_02")}));
    Press(debuff->m_btnOK.Get());
    Settle();
}

// ---- boost speed-up page -------------------------------------------------------------------

TEST_F(BoostPagesTest, SpeedUpSellsFiveMinutesStackingAndShowsWhatIsLeft) {
    boosts().SpeedCureTime = 0;
    // Five minutes cost 5 diamonds. 12 pay for two purchases and leave 2, so the third press must
    // be refused.
    SetDiamonds(12);
    UISpeedUp* page = Open<UISpeedUp>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_timeTxt.Get()), "00:00");
    EXPECT_EQ(page->m_slider->value(), 0.0f);
    EXPECT_EQ(TextOf(page->m_btnVideoText.Get()), Lang("h_speedup_02"));
    Press(page->m_btnDiamond.Get());
    Press(page->m_btnDiamond.Get());
    EXPECT_EQ(data().diamond, 2);
    EXPECT_EQ(MinutesLeft(boosts().SpeedCureTime), 10);
    // The slider is full at twelve minutes, so ten minutes give 600 / 720, about 0.83. The
    // tolerance covers the time that passes during the presses.
    EXPECT_NEAR(page->m_slider->value(), 600.0f / 720.0f, 0.01f);
    Press(page->m_btnDiamond.Get());
    EXPECT_EQ(data().diamond, 2) << "too few diamonds: nothing is charged";
    EXPECT_EQ(MinutesLeft(boosts().SpeedCureTime), 10);
    // A failed video leaves the time alone and shows no toast: the list below holds two purchases,
    // the refusal and one watched video.
    page->RewardResut(false);
    EXPECT_EQ(MinutesLeft(boosts().SpeedCureTime), 10);
    page->RewardResut(true);
    EXPECT_EQ(MinutesLeft(boosts().SpeedCureTime), 15);
    // Fifteen minutes would be 900 / 720 = 1.25, so the value is cut to 1.
    EXPECT_EQ(page->m_slider->value(), 1.0f) << "full from twelve minutes up";
    EXPECT_EQ(TextOf(page->m_btnVideoText.Get()), Lang("Video_buffing_01")) << "the video cools down";
    EXPECT_EQ(SpriteOf(page->m_btnVideo.Get()), "kq_button15");
    EXPECT_TRUE(page->isOpen) << "the page stays open";
    EXPECT_EQ(ShownToasts(), (std::vector<std::string>{Lang("kq_tip10"), Lang("kq_tip10"),
                                                       Lang("Diamonds_insufficient"), Lang("kq_tip10")}));
    // Between the boost's end and its stop the countdown shows no negative time.
    boosts().SpeedCureTime = Now() - 3 * engine::TimeSpan::TicksPerSecond;
    // The refresh is called directly, so no frame runs that could stop the expired boost first.
    page->UpdateCdTime();
    EXPECT_EQ(TextOf(page->m_timeTxt.Get()), "00:00");
    EXPECT_EQ(page->m_slider->value(), 0.0f);
    boosts().SpeedCureTime = 0;
}

// ---- build speed-up page -------------------------------------------------------------------

class BuildSpeedUpTest : public BoostPagesTest {
  protected:
    static constexpr DepartmentType kBuilt = DepartmentType::Frog;
    // A department build of `length` seconds with `left` seconds left.
    DepartmentData& Build(int64_t length, int64_t left) {
        // The live record is changed and returned, so tests can read the speed-up from it after
        // using the page. Build(3600, 900) ends 15 minutes from now and began 45 minutes ago.
        DepartmentData& record = departments().GetDepartmentData(kBuilt);
        const int64_t now = player().GameClockSeconds();
        record.UnLockTime = now + left;
        record.StartUnLockTime = record.UnLockTime - length;
        // A speed-up left by an earlier case would count as time already passed.
        record.SpeedUpTime = 0;
        return record;
    }
    UIUnlockSpeedup* OpenFor() {
        return Open<UIUnlockSpeedup>(
            engine::Value::Record(UnLockSpeedData{false, static_cast<int32_t>(kBuilt)}));
    }
};

TEST_F(BuildSpeedUpTest, ProgressCountsSpeedUpsAsPassedTimeAndNeverDividesByZero) {
    struct Case {
        int64_t start, end, left;
        double progress;
        const char* what;
    };
    // Progress is 1 - left / (end - start), kept within 0 and 1: 2700 left of 3600 gives 0.25,
    // while 5000 left would give about -0.39 and becomes 0. A length of zero or less counts as
    // finished, which also avoids the division.
    const Case cases[] = {{0, 3600, 2700, 0.25, "a quarter built"},
                          {0, 3600, 3600, 0.0, "just started"},
                          {0, 3600, 0, 1.0, "nothing left"},
                          {0, 3600, -5, 1.0, "over"},
                          {100, 100, 40, 1.0, "a zero-length build"},
                          {100, 50, 40, 1.0, "a build ending before it starts"},
                          {0, 3600, 5000, 0.0, "more left than its length"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(UIUnlockSpeedup::BuildProgress(c.start, c.end, c.left), c.progress);
    }

    SetDiamonds(20);
    // 50 of 60 minutes are left, so the slider starts at 10 / 60. One speed-up of 20 minutes
    // brings it to 30 / 60, and half an hour remains, so the page must stay open.
    DepartmentData& record = Build(60 * 60, 50 * 60);
    UIUnlockSpeedup* page = OpenFor();
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->m_slider->value(), 10.0f / 60.0f, 0.01f);
    EXPECT_EQ(TextOf(page->m_txtDiamond.Get()), "x5");
    EXPECT_EQ(TextOf(page->m_txtViedoDesc.Get()), "Accelerate 20 minutes");
    // Position 0 means that the text begins with this sentence; what follows it is not checked.
    EXPECT_EQ(TextOf(page->m_txtUnlockDesc.Get()).find("Currently you are building"), 0u);
    Press(page->m_btnDiamondSpeed.Get());
    EXPECT_EQ(record.SpeedUpTime, 20 * 60);
    EXPECT_EQ(data().diamond, 15);
    EXPECT_NEAR(page->m_slider->value(), 30.0f / 60.0f, 0.01f) << "the speed-up counts as time passed";
    EXPECT_TRUE(page->isOpen);
    ui().ClosePage<UIUnlockSpeedup>();
    Settle();
}

TEST_F(BuildSpeedUpTest, ABuildWithFifteenMinutesLeftClosesAfterOneSpeedUp) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "diamonds");
        // Exactly the price of one speed-up: the diamond case ends at 0 and the video case keeps
        // all 5.
        SetDiamonds(5);
        ADMgr::GetInstance().lastAdTime = 0;
        // One speed-up of 20 minutes is longer than the 15 that are left, so either way of paying
        // finishes the build.
        DepartmentData& record = Build(60 * 60, 15 * 60);
        UIUnlockSpeedup* page = OpenFor();
        ASSERT_NE(page, nullptr);
        if (video) {
            page->RewardResut(false);
            EXPECT_EQ(record.SpeedUpTime, 0) << "a failed video changes nothing";
            page->OnBtnVideoSpeed("btn_video");  // no ads in tests: refused at once
            page->RewardResut(true);
        } else {
            Press(page->m_btnDiamondSpeed.Get());
        }
        Settle();
        // The full 20 minutes are recorded, not only the 15 that were needed.
        EXPECT_EQ(record.SpeedUpTime, 20 * 60);
        EXPECT_EQ(data().diamond, video ? 5 : 0);
        EXPECT_FALSE(page->isOpen) << "the build is done: the page closes";
    }
}

TEST_F(BuildSpeedUpTest, NothingIsChargedForABuildThatJustEnded) {
    SetDiamonds(10);
    DepartmentData& record = Build(60 * 60, 3);
    UIUnlockSpeedup* page = OpenFor();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isOpen);
    // Only the clock is moved. Stepping frames would let the page refresh and close before the
    // button is used.
    clock().Advance(engine::TimeSpan::FromSeconds(5));  // ends before the next refresh
    // The handler is called directly, because a press runs it only after an animation, and the
    // page could have noticed the finished build by then.
    page->OnBtnDiamondSpeed("btn_diamond");
    Settle();
    EXPECT_EQ(data().diamond, 10);
    EXPECT_EQ(record.SpeedUpTime, 0);
    EXPECT_FALSE(page->isOpen);
}

}  // namespace
