// The coin: what it pays under the boosts, when it collects itself, and the first coin's tutorial.
#include <gtest/gtest.h>

#include "core/GameMgr.h"
#include "core/PlayerMgr.h"
#include "core/SceneEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "patients/CureFixture.h"
#include "patients/PatientMoneyItem.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"

namespace {

// Base fixture boots the hospital and records events. This class adds a coin to throw and a way to
// ask whether it still lies there, and the tests measure pay as the change in Gold().
class CoinTest : public CureWorldTest {
  protected:
    // Throws when no coin comes back, because the helper hands out a reference. A further call
    // moves `thrown` to the newer coin, so Lying should be asked about the last one.
    PatientMoneyItem& Throw(int32_t money) {
        engine::GameObject* coin = GameMgr::GetInstance().ThrowMoney({0, 0, 0}, {2, 0, 0}, money);
        if (!coin) throw std::runtime_error("no coin");
        thrown = engine::ObjectLife(coin);
        return *coin->GetComponent<PatientMoneyItem>();
    }
    static int32_t Gold() { return PlayerMgr::GetInstance().Gold(); }
    // The coin thrown last still lies about: its life goes on. Once collected, its pooled object
    // may already be a new coin, thrown by whatever the pay set off.
    bool Lying(const PatientMoneyItem& coin) const {
        return thrown.Get() == &coin.gameObject() && coin.gameObject().activeInHierarchy();
    }

    engine::ObjectLife thrown;
};

TEST_F(CoinTest, TheBoostsDoubleThenHalveTheCoin) {
    struct Case {
        bool doubled;
        bool reduced;
        int32_t paid;
    };
    // The order of the two boosts shows in the rounding. Halving 7 gives 3.5, paid as 3. With both
    // on, 7 doubles to 14 and halves to 7, while halving first would give 3 and then 6.
    const Case cases[] = {{false, false, 7}, {true, false, 14}, {false, true, 3}, {true, true, 7}};
    EventRevenuesInfo& boosts = PlayerMgr::GetInstance().EventRevenuesInfo();
    for (const Case& c : cases) {
        // Both boosts are stored as tick times: one hour ahead counts as running, 0 as off.
        // Setting both on each pass keeps the previous case from leaking in.
        boosts.DoubleRevenuesTime =
            c.doubled ? engine::DateTime::Now().Ticks() + engine::TimeSpan::TicksPerHour : 0;
        boosts.ReduceRevenuesTime =
            c.reduced ? engine::DateTime::Now().Ticks() + engine::TimeSpan::TicksPerHour : 0;
        Events().clear();
        PatientMoneyItem& coin = Throw(7);
        const int32_t before = Gold();
        coin.Click();
        EXPECT_EQ(Gold() - before, c.paid) << "double " << c.doubled << ", reduced " << c.reduced;
        const auto rewards = EventsOf(GameEvent::GetCureReward);
        // A hard stop, since the next line indexes the first reward.
        ASSERT_EQ(rewards.size(), 1u) << "paid as cure pay";
        EXPECT_EQ(rewards[0].args[0].AsInt(), c.paid);
        EXPECT_FALSE(Lying(coin)) << "back in its pool";
        // The reference still reaches the pooled object after the coin is collected, with its
        // amount reset.
        EXPECT_EQ(coin.Money(), 0);
    }
}

TEST_F(CoinTest, AnUntappedCoinCollectsItselfAfterTenSecondsExceptDuringTheFirstCoinsTutorial) {
    for (const GuideType guide : {GuideType::None, GuideType::CuredFirstPatient}) {
        SCOPED_TRACE(engine::ToString(guide));
        GuideMgrTestAccess::Run(guide);
        PatientMoneyItem& coin = Throw(7);
        const auto* box = coin.gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << "a tap needs something to hit";
        EXPECT_EQ(box->size(), engine::Vector3(2, 0, 2));
        EXPECT_EQ(box->center(), engine::Vector3(0, 0.1f, 0));
        const int32_t before = Gold();
        // 9.9 s and then 0.2 s put the two looks at 9.9 s and 10.1 s, on either side of the
        // ten-second mark.
        StepSeconds(9.9);
        EXPECT_TRUE(Lying(coin));
        StepSeconds(0.2);
        if (guide == GuideType::None) {
            EXPECT_FALSE(Lying(coin));
            EXPECT_EQ(Gold() - before, 7);
            // This coin is already collected, so the tap below is for the tutorial pass.
            continue;
        }
        // Brings the total to 20.1 s, past a second ten-second round as well.
        StepSeconds(10);
        EXPECT_TRUE(Lying(coin)) << "the tutorial waits for the tap";
        EXPECT_EQ(Gold(), before);
        coin.Click();
        EXPECT_FALSE(Lying(coin));
        EXPECT_EQ(Gold() - before, 7);
    }
}

// The camera is still on its way to the first coin when the coin's own timer comes: the coin the
// tutorial is about to point at stays for the player's tap, and once it is nobody's target any more
// it collects itself after another round.
TEST_F(CoinTest, TheCoinTheTutorialTakesAsItsItemWaitsForTheTapBeforeTheTutorialStarts) {
    PatientMoneyItem& coin = Throw(7);
    StepSeconds(1.1);
    GuideMgr::GetInstance().SetCurrentGuideItem(&coin.transform());
    const int32_t before = Gold();
    // 1.1 s and 9.5 s make 10.6 s, so the timer came due at 10 s while the coin was the tutorial's
    // item.
    StepSeconds(9.5);
    EXPECT_TRUE(Lying(coin));
    EXPECT_EQ(Gold(), before);
    GuideMgr::GetInstance().SetCurrentGuideItem(nullptr);
    // Now at 20.7 s, just past the second round, which ends at 20 s.
    StepSeconds(10.1);
    EXPECT_FALSE(Lying(coin));
    EXPECT_EQ(Gold() - before, 7);
}

TEST_F(CoinTest, ATapOnTheLandedCoinCollectsIt) {
    PatientMoneyItem& coin = Throw(7);
    StepSeconds(0.5);
    // Read after half a second so that the ray starts above the resting place, not above a point
    // of the flight.
    const engine::Vector3 at = coin.transform().position();
    const engine::Ray down(at + engine::Vector3(0, 5, 0), engine::Vector3(0, -1, 0));
    const auto hit = engine::Physics::Raycast(down, 500, engine::LayerMask::GetMask({"Money"}));
    ASSERT_TRUE(hit.has_value()) << "the tap's ray on the coin layer finds the coin";
    ASSERT_EQ(hit->gameObject(), &coin.gameObject());
    const int32_t before = Gold();
    // The event carries the object the ray hit. The checks follow without a frame between, so
    // collecting happens inside the send.
    QEventSystem::SendEvent(SceneEvent::ClickUp, {engine::Value(&coin.gameObject())});
    EXPECT_FALSE(Lying(coin));
    EXPECT_EQ(Gold() - before, 7);
}

TEST_F(CoinTest, TheFirstCureShowsItsCoinToTheTutorialAndAFreeCureThrowsNone) {
    tutorials().Set(true);
    // The free cure goes first: once the paid one has set a guide item, the null check would no
    // longer prove anything.
    for (const int32_t pay : {0, 7}) {
        SCOPED_TRACE(pay);
        // Takes the total back to 0, so the second pass is again a first cure.
        CuredSoFar(0);
        Patient& patient = PatientOf(DepartmentType::BigHead);
        patient.PatientData()->AddPay(pay);
        Change<Patient_CureFinishState>(patient);
        StepSeconds(1.3);
        ASSERT_EQ(EventsOf(GameEvent::CurePatient).size(), 1u);
        ASSERT_EQ(HistoryMgr::GetInstance().GetTotalCurePatientsCount(), 1);
        std::vector<engine::Transform*> coins;
        // Collected coins are pooled, so inactive children are left out of the count.
        for (engine::Transform* t : GameMgr::GetInstance().MoneyParent().transform().children())
            if (t->gameObject().GetComponent<PatientMoneyItem>() && t->gameObject().activeSelf())
                coins.push_back(t);
        if (pay == 0) {
            EXPECT_TRUE(coins.empty()) << "no coin for nothing";
            EXPECT_EQ(GuideMgr::GetInstance().GetCurrentGuideItem(), nullptr) << "and no tutorial for it";
        } else {
            ASSERT_EQ(coins.size(), 1u);
            EXPECT_EQ(GuideMgr::GetInstance().GetCurrentGuideItem(), coins[0])
                << "the tutorial points at the coin";
            coins[0]->gameObject().GetComponent<PatientMoneyItem>()->Click();
        }
        // The next pass again expects exactly one CurePatient event.
        Events().clear();
        patient.Recycle();
    }
}

}  // namespace
