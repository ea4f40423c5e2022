// The timed offers on the main screen (when they fall due, which are shown, how the buttons make
// room) and the boost clock (expiry, resuming after a restart, extension, the countdowns).
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "characters/RoleMgr.h"
#include "core/SingletonRegistry.h"
#include "core/startup/StartupFixture.h"
#include "incidents/GameEventFixture.h"
#include "incidents/UIGameEvent.h"
#include "services/ADMgr.h"
#include "support/GuideTestAccess.h"
#include "ui/ButtonCtrl.h"
#include "ui/UIManager.h"

namespace {

using enum GameEventType;

// Ties together what belongs to one boost, so that a single loop can check all four: the field in
// the player's record, the manager's query and the two bus events. Both pointers are to members
// and need an object to be applied to.
struct BoostCase {
    const char* name;
    // The end of the boost in ticks of the game's time; 0 means that it is not running.
    int64_t EventRevenuesInfo::*end;
    bool (GameEventMgr::*running)() const;
    GameEvent start;
    GameEvent stop;
};
constexpr BoostCase kBoosts[] = {
    {"double revenues", &EventRevenuesInfo::DoubleRevenuesTime, &GameEventMgr::IsDoubleRevenues,
     GameEvent::StartDoubleRevenues, GameEvent::StopDoubleRevenues},
    {"auto click", &EventRevenuesInfo::AutoClickTime, &GameEventMgr::IsAutoClick, GameEvent::StartAutoClick,
     GameEvent::StopAutoClick},
    {"reduced revenues", &EventRevenuesInfo::ReduceRevenuesTime, &GameEventMgr::IsReduceRevenues,
     GameEvent::StartReduceRevenues, GameEvent::StopReduceRevenues},
    {"speed cure", &EventRevenuesInfo::SpeedCureTime, &GameEventMgr::IsSpeedCureTime,
     GameEvent::StartSpeedCureTime, GameEvent::StopSpeedCureTime},
};

// ---- the boost clock ----------------------------------------------------------------------

TEST_F(GameEventTest, EachBoostRunsWhileItsEndIsNotPastAndStopsAtTheFirstTickAfterIt) {
    // Ends 2, 4, 6 and 8 s from now: each stops on its own, one after the other.
    for (size_t i = 0; i < std::size(kBoosts); ++i)
        boosts().*kBoosts[i].end = Now() + Seconds(2.0 * static_cast<double>(i + 1));
    // The first check happens inside this call: the start events are expected below before any
    // frame has run.
    events().StartGameEvent();
    for (const BoostCase& boost : kBoosts) {
        EXPECT_TRUE((events().*boost.running)()) << boost.name;
        EXPECT_EQ(Sent(boost.start), 1u) << boost.name << " is announced on the first check";
    }
    // Nine seconds, one more than the longest boost, so that the stop of the last one is seen too.
    // The device clock and the frames move on together.
    for (int second = 1; second <= 9; ++second) {
        clock().Advance(engine::TimeSpan::FromSeconds(1));
        StepSeconds(1);
        for (size_t i = 0; i < std::size(kBoosts); ++i) {
            const BoostCase& boost = kBoosts[i];
            // An end equal to now still runs; the tick after it stops the boost.
            const bool over = second > 2 * static_cast<int>(i + 1);
            // For the first boost, which ends at 2 s: at second 2 the comparison 2 > 2 is false
            // and it still runs, at second 3 it is over.
            EXPECT_EQ((events().*boost.running)(), !over) << boost.name << " after " << second << " s";
            EXPECT_EQ(Sent(boost.stop), over ? 1u : 0u) << boost.name << " after " << second << " s";
            // Stopping also resets the stored end to 0, so that a later check does not stop the
            // same boost again.
            EXPECT_EQ(boosts().*boost.end == 0, over) << boost.name;
            EXPECT_EQ(Sent(boost.start), 1u) << boost.name << " is announced once, not at every tick";
        }
    }
}

TEST_F(GameEventTest, AfterARestartAnEndedBoostStopsAndARunningOneResumesWithItsTimeLeft) {
    // The last session bought both; the double revenue ended while the game was closed.
    boosts().DoubleRevenuesTime = Now() + Seconds(60);
    // An hour is bought, and 3300.1 s of it pass while the game is closed, which leaves the 299.9
    // s expected below.
    boosts().SpeedCureTime = Now() + Seconds(60 * 60);
    // The record has to be written before the singletons go, since the end times are read back
    // from it afterwards.
    player().SaveDataNow();
    // Plays the part of closing the game: what the managers held in memory is gone, and only the
    // saved record links the two sessions.
    Strake::Common::SingletonRegistry::DestroyAll();
    clock().Advance(engine::TimeSpan::FromSeconds(60 * 60 - 299.9));

    player().InitOrLoadData();
    player().GetData().guide = GuideType::Finish;
    ASSERT_GT(boosts().SpeedCureTime, 0) << "the end times come back with the record";
    Bus::events().clear();
    // The registrations from SetUp were made before the singletons were destroyed, so the recorder
    // signs up again, and does so before StartGameEvent sends its first events.
    for (GameEvent key : kRecorded)
        QEventSystem::RegisterEvent(key, &Bus::Record);
    HandOverControls();
    events().StartGameEvent();
    EXPECT_EQ(boosts().DoubleRevenuesTime, 0);
    // A boost that ran out in the meantime is announced as stopped without having been announced
    // as started in this session.
    EXPECT_EQ(Sent(GameEvent::StopDoubleRevenues), 1u);
    EXPECT_EQ(Sent(GameEvent::StartDoubleRevenues), 0u);
    EXPECT_EQ(Sent(GameEvent::StartSpeedCureTime), 1u) << "the effect is taken up again";
    EXPECT_TRUE(events().IsSpeedCureTime());
    EXPECT_TRUE(speedCureWidget->activeSelf());
    // The countdown drops fractions of a second; rounding to the nearest would show 05:00.
    EXPECT_EQ(Countdown(speedCureWidget), "04:59") << "299.9 s left";
    EXPECT_FALSE(doubleWidget->activeSelf());
}

TEST_F(GameEventTest, TheDoubleRevenueOfferAddsFiveMinutesToWhatIsLeft) {
    HandOverControls();
    events().StartGameEvent();
    struct Case {
        std::optional<double> leftSeconds;
        double expectedSeconds;
    };
    // With nothing left the five minutes count from now; with three minutes left they are added to
    // the old end, which gives eight.
    for (const Case& c : {Case{std::nullopt, 5 * 60}, Case{3 * 60, 8 * 60}}) {
        boosts().DoubleRevenuesTime = c.leftSeconds ? Now() + Seconds(*c.leftSeconds) : 0;
        // Hidden again for each case, so that an active widget afterwards is the work of
        // AddRevenues and not left from the case before.
        doubleWidget->SetActive(false);
        // The number passed is 0 and five minutes are still added, so the length of the boost does
        // not come from this argument.
        events().AddRevenues(GameEventMgr::GetGameEventTypeID(DoubleRevenues), 0);
        EXPECT_EQ(boosts().DoubleRevenuesTime, Now() + Seconds(c.expectedSeconds));
        EXPECT_TRUE(doubleWidget->activeSelf()) << "the widget shows as soon as the boost starts";
    }
    // No frame has run since the second purchase, so the full eight minutes still show.
    EXPECT_EQ(Countdown(doubleWidget), "08:00");
    // Each purchase is counted once, under the offer's key 2, whether it starts the boost or
    // extends it.
    EXPECT_EQ(Bus::IndexesOf(GameEvent::ProcessGameEvent), (std::vector<int32_t>{2, 2}));

    // The speed-cure and penalty widgets wait for the next tick.
    player().AddSpeedCureTime(65);
    EXPECT_FALSE(speedCureWidget->activeSelf());
    StepSeconds(1);
    EXPECT_TRUE(speedCureWidget->activeSelf());
    // 65 minutes less one second. The minutes run on past 59 and are not turned into hours.
    EXPECT_EQ(Countdown(speedCureWidget), "64:59") << "a second of play later";
}

TEST_F(GameEventTest, AClockSetBackGivesARunningBoostNoExtraTime) {
    HandOverControls();
    events().StartGameEvent();
    events().AddRevenues(GameEventMgr::GetGameEventTypeID(DoubleRevenues), 0);
    // If the time left were taken from the device clock, the countdown would now jump to more than
    // an hour.
    clock().Advance(-engine::TimeSpan::FromSeconds(60 * 60));
    StepSeconds(1);
    EXPECT_EQ(Countdown(doubleWidget), "04:59") << "a second of play, not an hour more";
    // Bought again with the clock behind, the time counts from the game's time: the boost is not
    // stopped at the next tick.
    events().AddRevenues(GameEventMgr::GetGameEventTypeID(AutoClick), 0);
    StepSeconds(1);
    EXPECT_TRUE(events().IsAutoClick());
    EXPECT_EQ(Countdown(autoClickWidget), "04:59");
    // Back to the right time, and the five minutes pass (the device clock in step with the game).
    clock().Set(PlayerMgr::GetInstance().GameClockNow() + engine::TimeSpan::FromSeconds(5 * 60 + 1));
    // The clock was moved 301 s ahead, more than either boost has left (under 300 s each), so a
    // single tick has to end both.
    StepSeconds(1);
    EXPECT_FALSE(events().IsDoubleRevenues());
    EXPECT_FALSE(events().IsAutoClick());
}

// ---- offers -------------------------------------------------------------------------------

TEST_F(GameEventTest, OffersFallDueByTheirPeriodAndAreTriedOneEveryFiveSeconds) {
    HandOverControls();
    events().StartGameEvent();
    // AddMoney every 2.1 minutes, AddPatient every 3.1; the dequeue ticks every 5 s from the start.
    StepSeconds(125.5);
    EXPECT_TRUE(events().QueuedEvents().empty());
    // AddMoney falls due at 126 s, just after the dequeue tick at 125 s. At 126.5 s it therefore
    // sits in the queue, and the tick at 130 s turns it into an offer.
    StepSeconds(1);
    EXPECT_EQ(events().QueuedEvents(), std::deque<GameEventType>{AddMoney});
    EXPECT_TRUE(LiveOffers().empty());
    StepSeconds(4);  // 130.5 s
    EXPECT_EQ(LiveOffers(), std::vector<GameEventType>{AddMoney});
    EXPECT_TRUE(events().QueuedEvents().empty());
    // AddPatient falls due at 186 s and is taken up by the tick at 190 s.
    StepSeconds(60);  // 190.5 s
    EXPECT_EQ(LiveOffers(), (std::vector<GameEventType>{AddMoney, AddPatient}));

    // The offline earnings row has no period: it never falls due.
    bool offlineDue = false;
    for (int second = 0; second < 400 && !offlineDue; ++second) {
        StepSeconds(1);
        for (GameEventType type : events().QueuedEvents())
            offlineDue |= type == OffLineRewards;
    }
    EXPECT_FALSE(offlineDue);
    // Later due offers do not raise the count: one whose kind is live is dropped, and a third kind
    // retires the oldest.
    EXPECT_EQ(LiveOffers().size(), 2u);
}

TEST_F(GameEventTest, AThirdOfferRetiresTheOldestAndTheOthersMoveUpIntoItsSlot) {
    HandOverControls();
    events().StartGameEvent();
    events().AddActiveEvent(AddMoney);
    // Long enough for the button to slide in (0.4 s) and grow (1.5 s), so each offer is at rest
    // when the next one arrives.
    StepSeconds(2);
    events().AddActiveEvent(AddDiamond);
    StepSeconds(2);
    // Fetched now because the retired offer leaves the list, and its button could no longer be
    // reached through it.
    const engine::Button* first = events().ActiveEvents().front()->Btn.Get();
    events().AddActiveEvent(AddPatient);
    // The oldest offer stops being live at once, but its entry stays in the list until its button
    // has gone; hence the wait before the list itself is checked.
    EXPECT_EQ(LiveOffers(), (std::vector<GameEventType>{AddDiamond, AddPatient}));
    StepSeconds(3);
    ASSERT_EQ(events().ActiveEvents().size(), 2u) << "the retired offer left the list";
    EXPECT_EQ(events().FreeEventBtns().size(), 2u) << "and gave its button back";
    EXPECT_EQ(first->transform().localScale().x, 0.0f);
    // A button that was given back waits at scale 0 and to the side of the column; shown offers
    // stand at x = 0.
    EXPECT_EQ(first->transform().localPosition().x, 266.0f);
    for (size_t slot = 0; slot < 2; ++slot) {
        const auto& info = events().ActiveEvents()[slot];
        EXPECT_EQ(info->EventBtnState, EventBtnState::Show);
        // The slots are 223 apart: slot 0 is at y = -108, slot 1 at -331. The survivors must have
        // closed the gap in list order.
        EXPECT_NEAR(info->Btn->transform().localPosition().y, -108.0f - 223.0f * static_cast<float>(slot),
                    0.1f)
            << engine::ToString(info->GameEventType) << " in slot " << slot;
        EXPECT_NEAR(info->Btn->transform().localPosition().x, 0.0f, 0.01f);
        EXPECT_NEAR(info->Btn->transform().localScale().x, 1.0f, 0.01f);
    }
}

TEST_F(GameEventTest, AThirdOfferThatComesWhileTheSecondStillGrowsEndsInItsOwnSlot) {
    HandOverControls();
    events().StartGameEvent();
    // The second offer slides in (0.4 s) and grows (1.5 s); the third retires the first meanwhile.
    for (const double delay : {0.1, 0.5, 1.0, 1.7, 2.5}) {
        // With the second offer's animation ending at 1.9 s, a delay of 0.1 falls into its slide,
        // 0.5 to 1.7 into its grow, and 2.5 after it has come to rest.
        events().AddActiveEvent(AddMoney);
        StepSeconds(3);
        events().AddActiveEvent(AddDiamond);
        StepSeconds(delay);
        events().AddActiveEvent(AddPatient);
        StepSeconds(4);
        ASSERT_EQ(LiveOffers(), (std::vector<GameEventType>{AddDiamond, AddPatient})) << "after " << delay;
        for (size_t slot = 0; slot < 2; ++slot) {
            const auto& info = events().ActiveEvents()[slot];
            EXPECT_EQ(info->EventBtnState, EventBtnState::Show) << "after " << delay;
            EXPECT_NEAR(info->Btn->transform().localPosition().y, -108.0f - 223.0f * static_cast<float>(slot),
                        0.1f)
                << engine::ToString(info->GameEventType) << " is not in slot " << slot << " (third offer "
                << delay << " s after the second)";
        }
        // Both offers are removed and given time to leave, so that each delay starts from an empty
        // list; a kind still live would be refused.
        events().RemoveActiveEvent(AddDiamond);
        events().RemoveActiveEvent(AddPatient);
        StepSeconds(3);
        ASSERT_TRUE(events().ActiveEvents().empty());
    }
}

TEST_F(GameEventTest, AnOfferDeclinedWhileItsButtonStillGrowsLeavesOnceTheGrowEnds) {
    HandOverControls();
    events().StartGameEvent();
    events().AddActiveEvent(AddMoney);
    const engine::Button* button = events().ActiveEvents().front()->Btn.Get();
    StepSeconds(1);
    // One second in, the button is in its grow, which runs from 0.4 to 1.9 s. The removal has to
    // be remembered until then, and the check at 3 s leaves time for the button to shrink.
    events().RemoveActiveEvent(AddMoney);
    StepSeconds(2);
    EXPECT_TRUE(events().ActiveEvents().empty()) << "the declined offer's button stayed on the main screen";
    EXPECT_EQ(events().FreeEventBtns().size(), 4u);
    EXPECT_EQ(button->transform().localScale().x, 0.0f);
}

TEST_F(GameEventTest, AnOfferDeclinedWhileItsButtonMovesUpLeavesOnceTheMoveEnds) {
    HandOverControls();
    events().StartGameEvent();
    events().AddActiveEvent(AddMoney);
    StepSeconds(3);
    events().AddActiveEvent(AddDiamond);
    // The first offer leaves just before the second's grow ends (1.9 s): the second then moves up
    // into slot 0, and is declined during that move.
    StepSeconds(1.6);
    events().RemoveActiveEvent(AddMoney);
    // Now 2.0 s after the second offer came: its grow ended at 1.9 s and the move into slot 0 is
    // under way. Changing either wait would miss that moment.
    StepSeconds(0.4);
    events().RemoveActiveEvent(AddDiamond);
    StepSeconds(3);
    EXPECT_TRUE(events().ActiveEvents().empty()) << "the declined offer's button stayed on the main screen";
    EXPECT_EQ(events().FreeEventBtns().size(), 4u);
}

TEST_F(GameEventTest, ADueOfferIsDroppedWhileItsKindIsLiveItsBoostRunsOrNoVideoCanPlay) {
    HandOverControls();
    events().StartGameEvent();
    events().AddActiveEvent(AddMoney);
    events().AddActiveEvent(AddMoney);
    EXPECT_EQ(LiveOffers(), std::vector<GameEventType>{AddMoney}) << "one button per kind";
    events().RemoveActiveEvent(AddMoney);
    // Lets the removed offer's button go before the next condition is tried.
    StepSeconds(3);

    player().AddDoubleRevenues(5);
    events().AddActiveEvent(DoubleRevenues);
    EXPECT_TRUE(LiveOffers().empty()) << "the boost runs already";

    // A finished video starts the cool-down during which offers that need a video are refused.
    ADMgr::GetInstance().PlayVideoFinish(true);
    events().AddActiveEvent(AddDiamond);
    EXPECT_TRUE(LiveOffers().empty()) << "dropped during the video cool-down, not kept";
    // Outlasts the cool-down: a kept offer would appear by now. The test is still only about a
    // minute old, so no periodic offer (the first is due at 126 s) can disturb the list.
    StepSeconds(60);
    EXPECT_TRUE(LiveOffers().empty());
    events().AddActiveEvent(AddDiamond);
    EXPECT_EQ(LiveOffers(), std::vector<GameEventType>{AddDiamond});
}

TEST_F(GameEventTest, DuringATutorialDueOffersWaitAndAreThenTriedOneByOne) {
    HandOverControls();
    events().StartGameEvent();
    GuideMgrTestAccess::Run(GuideType::CleanTrash);
    // 253 s: AddMoney falls due at 126 and 252 s, AddPatient at 186 s in between, which gives the
    // queue order below.
    StepSeconds(2 * 2.1 * 60 + 1);  // AddMoney twice
    EXPECT_EQ(events().QueuedEvents(), (std::deque<GameEventType>{AddMoney, AddPatient, AddMoney}));
    EXPECT_TRUE(LiveOffers().empty());
    GuideMgrTestAccess::Stop();
    // Three dequeue ticks, at 255, 260 and 265 s, one for each waiting entry; the third one uses
    // up its entry without showing anything.
    StepSeconds(15);
    EXPECT_EQ(LiveOffers(), (std::vector<GameEventType>{AddMoney, AddPatient}))
        << "the second AddMoney is dropped while the first is live";
    EXPECT_TRUE(events().QueuedEvents().empty());
}

TEST_F(GameEventTest, EachRewardGrantsItsRowAndIsCounted) {
    struct Case {
        const char* name;
        int32_t key;
        int32_t num;
        int32_t averagePay;
        int32_t gold;
        int32_t diamonds;
        int32_t owedPatients;
        std::vector<int32_t> counted;
    };
    // The number passed counts for the offline earnings, where 1234 is paid out as it is. The gold
    // row ignores its 999 and follows the average pay: 800 at 40, nothing when no clinic is open.
    const Case cases[] = {
        {"offline earnings again", 1, 1234, 40, 1234, 0, 0, {1}},
        {"gold", 4, 999, 40, 800, 0, 0, {4}},
        {"gold with no open clinic", 4, 999, 0, 0, 0, 0, {4}},
        {"diamonds", 5, 0, 40, 0, 5, 0, {5}},
        {"patients", 6, 0, 40, 0, 0, 20, {6}},
        {"a key without a row", 99, 50, 40, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SetAveragePay(c.averagePay);
        Bus::events().clear();
        // The player and the patients' queue carry over from case to case, so each reward is
        // measured as a difference from the state just before it.
        const int32_t gold = player().Gold();
        const int32_t diamonds = player().Diamond();
        const int32_t owed = RoleMgr::GetInstance().QueuePatientNum;
        events().AddRevenues(c.key, c.num);
        EXPECT_EQ(player().Gold() - gold, c.gold) << c.name;
        EXPECT_EQ(player().Diamond() - diamonds, c.diamonds) << c.name;
        EXPECT_EQ(RoleMgr::GetInstance().QueuePatientNum - owed, c.owedPatients) << c.name;
        // The key of a paid reward is reported even when the amount came to 0; a key without a row
        // pays nothing and is not reported.
        EXPECT_EQ(Bus::IndexesOf(GameEvent::ProcessGameEvent), c.counted) << c.name;
    }
    EXPECT_EQ(GameEventMgr::GetGameEventTypeID(ReduceRevenues), -1) << "the penalty is never offered";
    EXPECT_EQ(GameEventMgr::GetGameEventTypeEventCell(SpeedCureTime), nullptr);
}

}  // namespace

// ---- on the real main screen --------------------------------------------------------------

class MainScreenOffersTest : public StartupTest {};

TEST_F(MainScreenOffersTest, TheFirstOfferSlidesInOnTheMainScreenAndItsTapOpensTheOfferPage) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    // Leaves time for the login scene to pass on to the main scene, which is checked next by its
    // name.
    StepSeconds(8);
    ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    GameEventMgr& offers = GameEventMgr::GetInstance();
    ASSERT_TRUE(offers.IsStarted()) << "the main screen's first refresh starts the offers";
    ASSERT_EQ(offers.FreeEventBtns().size(), 4u);
    // 126 s until AddMoney falls due, up to 5 s until a dequeue tick takes it up, and about 2 s
    // for the button to slide in and grow.
    StepSeconds(2.1 * 60 + 5 + 2);
    ASSERT_EQ(offers.ActiveEvents().size(), 1u) << "AddMoney falls due first";
    const auto& offer = *offers.ActiveEvents().front();
    EXPECT_EQ(offer.GameEventType, AddMoney);
    EXPECT_EQ(offer.EventBtnState, EventBtnState::Show);
    engine::Button* button = offer.Btn.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform().parent()->gameObject().name(), "node_evts");
    EXPECT_NEAR(button->transform().localPosition().y, -108.0f, 0.1f);

    ButtonCtrl::GetInstance().lastClick = -1;
    button->Press();
    StepSeconds(1);
    UIManager& ui = UIManager::GetInstance();
    ASSERT_TRUE(ui.IsActive<UIGameEvent>());
    // 4 is the key of the gold reward, the same one that AddRevenues is given for it in the reward
    // test above.
    EXPECT_EQ(ui.GetPage<UIGameEvent>()->m_eventID, 4);
}
