// The offer page: what it shows of its row, and its buttons: diamonds, a rewarded video, decline
// and close, each with what it grants and what it leaves on the main screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "incidents/GameEventFixture.h"
#include "incidents/UIGameEvent.h"
#include "localisation/LanguageId.h"
#include "services/ADMgr.h"
#include "services/ThirdPartAds.h"
#include "services/VessaSdk.h"
#include "support/GuideTestAccess.h"

namespace {

using enum GameEventType;

// TapOffer brings an offer to the main screen and opens its page, Press plays a button on it, and
// Page and LiveOffers then tell whether the page closed and whether the offer is still there.
// Those two outcomes are separate, since a page can close and leave its offer behind.
class OffersPageTest : public GameEventTest {
  protected:
    void SetUp() override {
        GameEventTest::SetUp();
        HandOverControls();
        events().StartGameEvent();
        SetAveragePay(40);
    }
    // The offer of that kind on the main screen, tapped once its button is in place.
    UIGameEvent* TapOffer(GameEventType type) {
        // Also works for an offer that is still live after its page was closed, which the test of
        // declining relies on.
        events().AddActiveEvent(type);
        StepSeconds(2);
        for (const auto& info : events().ActiveEvents())
            if (info->GameEventType == type) events().EventBtnClick(info->Btn->gameObject().name());
        StepSeconds(1);
        return Page();
    }
    // Null stands for a page that isn't open, so the tests use it as the check for closing;
    // callers of TapOffer assert on it before reading the page.
    UIGameEvent* Page() { return ui().IsActive<UIGameEvent>() ? ui().GetPage<UIGameEvent>() : nullptr; }
    void Press(const engine::Ref<engine::Button>& button) {
        // The callback is invoked directly, which would work on a hidden button too, so it must be
        // shown first. A failed assertion here ends Press but not the test that called it.
        ASSERT_TRUE(button && Shown(button.Get())) << "the button is not on the page";
        button->onClick.Invoke();
        StepSeconds(1);
    }
    static engine::AdsBackend& Ads() { return engine::Platform::Get().ads(); }
    // Long enough for any video to play to its end and close.
    static constexpr double kVideoSeconds = 40;
    // The ads start on the start-up object, with a rewarded unit, and fetch their first video.
    void StartAds() {
        // The unit ids are filled in before Init, and the frames after it give the first video
        // time to be fetched.
        engine::GameObject& object = engine::GameObject::Create("GameStat");
        object.AddComponent<SDK::VessaSdk>().rewardedVideoAdUnitIds_android = {"unit-rewarded", ""};
        ThirdPartAds::Init(object.transform());
        StepFrames(3);
    }
};

TEST_F(OffersPageTest, ThePageShowsItsRowsRewardPictureAndButtons) {
    struct Case {
        GameEventType type;
        std::string amount;
        bool diamond, video, cancel;
        bool secondBadge;
    };
    // The last column is the second badge, which the two timed boosts carry; the other offers show
    // a plain amount.
    const Case cases[] = {
        {DoubleRevenues, "x300s", true, true, false, true}, {AutoClick, "x300s", true, true, false, true},
        {AddMoney, "x800", false, true, true, false},       {AddDiamond, "x5", false, true, true, false},
        {AddPatient, "x20", true, true, false, false},
    };
    for (const Case& c : cases) {
        UIGameEvent* page = TapOffer(c.type);
        ASSERT_NE(page, nullptr) << engine::ToString(c.type);
        SCOPED_TRACE(engine::ToString(c.type));
        const Config::EventCell& row = *GameEventMgr::GetGameEventTypeEventCell(c.type);
        EXPECT_EQ(TextOf(page->m_itemNum.Get()), c.amount);
        EXPECT_EQ(TextOf(page->m_titleText.Get()), Lang(row.name_lan()));
        EXPECT_EQ(page->m_itemIcon->spriteName, row.icon());
        EXPECT_EQ(Shown(page->m_miniIcon2.Get()), c.secondBadge);
        EXPECT_EQ(Shown(page->m_diamondBtn.Get()), c.diamond);
        EXPECT_EQ(Shown(page->m_videoBtn.Get()), c.video);
        EXPECT_EQ(Shown(page->m_cancelBtn.Get()), c.cancel);
        if (c.diamond) {
            EXPECT_EQ(TextOf(page->m_diamondNum.Get()), "x5");
        }
        // The video button's caption depends on whether it stands beside a diamond button (1) or
        // is the way to take the offer without one (0).
        EXPECT_EQ(TextOf(page->m_videoBtnText.Get()), Lang(page->GetBtnName(c.diamond ? 1 : 0)));
        page->OnClose("");
        StepSeconds(1);
        // Closing the page leaves its offer live, so it is withdrawn here before the next row puts
        // out its own.
        events().RemoveActiveEvent(c.type);
        StepSeconds(2);
    }
    // The page is opened after the language changes; the number stays at 300 and the unit after it
    // is translated.
    player().GetData().curLanguage = static_cast<int32_t>(LanguageId::ChineseSimplified);
    EXPECT_EQ(TextOf(TapOffer(DoubleRevenues)->m_itemNum.Get()), "x300秒");
}

TEST_F(OffersPageTest, PayingDiamondsGrantsTheBoostWithdrawsTheOfferAndStartsTheVideoCoolDown) {
    // Seven pays the price of five once and leaves two, too few for the second purchase below.
    SetDiamonds(7);
    UIGameEvent* page = TapOffer(DoubleRevenues);
    ASSERT_NE(page, nullptr);
    Press(page->m_diamondBtn);
    EXPECT_EQ(player().Diamond(), 2);
    // Five minutes from the payment, made while the press played.
    EXPECT_LE(boosts().DoubleRevenuesTime, Now() + Seconds(5 * 60));
    EXPECT_GT(boosts().DoubleRevenuesTime, Now() + Seconds(5 * 60 - 1));
    EXPECT_EQ(Page(), nullptr) << "the page closed";
    EXPECT_TRUE(LiveOffers().empty()) << "the offer left the main screen";
    EXPECT_FALSE(ADMgr::GetInstance().IsCanPlayVideo()) << "a purchase counts as a video";
    // A different kind of offer is tried, so its absence comes from the cool-down and not from
    // this boost having just been bought.
    events().AddActiveEvent(AddDiamond);
    EXPECT_TRUE(LiveOffers().empty()) << "no new offer during the cool-down";

    // Too few diamonds: the toast, nothing granted, the page stays.
    StepSeconds(61);
    // The 61 seconds before this outlast the cool-down; during it no offer would appear and there
    // would be no page to open.
    page = TapOffer(AddPatient);
    ASSERT_NE(page, nullptr);
    const int32_t owed = RoleMgr::GetInstance().QueuePatientNum;
    Press(page->m_diamondBtn);
    EXPECT_EQ(player().Diamond(), 2);
    EXPECT_EQ(RoleMgr::GetInstance().QueuePatientNum, owed);
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang("Diamonds_insufficient")});
}

TEST_F(OffersPageTest, DecliningWithdrawsTheOfferAndClosingKeepsIt) {
    UIGameEvent* page = TapOffer(AddMoney);
    ASSERT_NE(page, nullptr);
    Press(page->m_closeBtn);
    EXPECT_EQ(Page(), nullptr);
    // Closing is no answer to the offer, so it stays and can be tapped again below.
    EXPECT_EQ(LiveOffers(), std::vector<GameEventType>{AddMoney});

    page = TapOffer(AddMoney);
    ASSERT_NE(page, nullptr);
    const int32_t gold = player().Gold();
    Press(page->m_cancelBtn);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(LiveOffers().empty());
    EXPECT_EQ(player().Gold(), gold) << "declining grants nothing";
}

TEST_F(OffersPageTest, ARewardedVideoGrantsTheShownAmountAndACancelledOneLeavesThePageOpen) {
    StartAds();
    UIGameEvent* page = TapOffer(AddMoney);
    ASSERT_NE(page, nullptr);
    // Read while the page is open, since the page is gone by the time the gold arrives.
    const std::string shown = TextOf(page->m_itemNum.Get());

    // The script names a reward, yet the viewer leaves early, so the game must go by how the video
    // ended and not by a reward being set.
    Ads().SetRewardedScript({.load = engine::RewardedLoad::Ready,
                             .readyAfterFrames = 1,
                             .show = engine::RewardedShow::CloseEarly,
                             .reward = {"reward", 1}});
    const int32_t gold = player().Gold();
    Press(page->m_videoBtn);
    StepSeconds(kVideoSeconds);
    EXPECT_EQ(Page(), page) << "a video closed early grants nothing";
    EXPECT_EQ(player().Gold(), gold);

    // The empty script puts the defaults back, under which the video runs to its end and pays.
    Ads().SetRewardedScript({});
    Press(page->m_videoBtn);
    StepSeconds(kVideoSeconds);
    EXPECT_EQ(Page(), nullptr);
    std::string granted = "x";
    // The gold was read before the first video, so a grant from the cancelled one would show up
    // here as well. to_string writes no thousands separator while the page does, as in x4,321, so
    // this comparison suits amounts below 1,000.
    granted += std::to_string(player().Gold() - gold);
    EXPECT_EQ(granted, shown) << "the gold granted is the amount shown";
    EXPECT_TRUE(LiveOffers().empty());
    EXPECT_FALSE(ADMgr::GetInstance().IsCanPlayVideo());
}

TEST_F(OffersPageTest, TheOfflineEarningsAreOfferedOnceMoreForFiveDiamonds) {
    SetDiamonds(5);
    // The event without an argument comes first, to show that a missing amount opens nothing.
    QEventSystem::SendEvent(GameEvent::DoubleOfflineReward, {});
    StepSeconds(1);
    EXPECT_EQ(Page(), nullptr) << "no amount, no page";
    QEventSystem::SendEvent(GameEvent::DoubleOfflineReward, {engine::Value(4321)});
    StepSeconds(1);
    UIGameEvent* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_itemNum.Get()), "x4,321");
    EXPECT_EQ(TextOf(page->m_diamondNum.Get()), "x5");
    // Read with the page already open, so the difference is what the second payment of the
    // earnings brings.
    const int32_t gold = player().Gold();
    Press(page->m_diamondBtn);
    EXPECT_EQ(player().Gold() - gold, 4321);
    // A balance equal to the price is enough: 5 - 5 leaves 0.
    EXPECT_EQ(player().Diamond(), 0);
}

TEST_F(OffersPageTest, DuringATutorialThePageClosesWithoutGranting) {
    GuideMgrTestAccess::Run(GuideType::CleanTrash);
    // The page is opened directly, without an offer on the main screen, so what closes it again is
    // the running tutorial.
    ui().ShowPage<UIGameEvent>(engine::Value::Record(std::vector<engine::Value>{engine::Value(5)}));
    StepSeconds(1);
    EXPECT_EQ(Page(), nullptr);
    // ProcessGameEvent must not be sent, so the closing page can't set off a grant through it.
    EXPECT_EQ(Sent(GameEvent::ProcessGameEvent), 0u);
}

}  // namespace
