/*
 * Checks what the game manager makes in the scene and what it announces: patients within the
 * capacity, pay, thrown coins, the hammer and the two root objects it looks up or builds. All but
 * the last test start from a loaded player; where events matter they are compared as text, in
 * order. The root objects are destroyed on purpose to show that the next request finds or makes
 * them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/PoolMgr.h"
#include "core/player/PlayerFixture.h"
#include "engine/base/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "incidents/BeatHammerItem.h"
#include "patients/Patient.h"
#include "patients/PatientMoneyItem.h"
#include "progression/HistoryMgr.h"
#include "progression/HistoryType.h"
#include "support/GuideTestAccess.h"
#include "support/HospitalWorld.h"
#include "tutorial/GuideMgr.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class GameMgrTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
    }

    GameMgr& game() { return GameMgr::GetInstance(); }
};

// Below the capacity the registry makes a patient: the tutorial's guided one (at the tutorial's
// waiting point, the tutorial's target) for the first patient of a game, an ordinary arrival
// otherwise; the game manager then announces it.
TEST_F(GameMgrTest, APatientIsMadeOnlyBelowTheCapacity) {
    testing_support::HospitalWorld world;
    world.Add(SceneEventType::birth);
    // Kept for its position, the place where a guided patient is expected.
    RoleEventBehaviour& guideWait =
        world.Add(SceneEventType::PatientGuideWait, DepartmentType::Unkown, {5, 0, 5});
    world.Add(SceneEventType::talk, DepartmentType::Poor);
    world.Fill();
    testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
    RoleMgr& roles = RoleMgr::GetInstance();
    const int32_t capacity = roles.GetMaxPatientsCount();
    // At 1 or less, capacity - 1 would be no round with a patient already present.
    ASSERT_GT(capacity, 1);
    enum Made { None, Guided, Ordinary };
    struct Case {
        // Tried on both sides of the limit: with a capacity of 5, 4 present still leave room, 5
        // and 6 do not.
        int32_t present;
        bool tutorial;
        int32_t earlierPatients;
        Made made;
    };
    // The tutorial's own first patient (Guided) only for the first patient of a game with tutorials.
    for (const Case c :
         {Case{0, true, 0, Guided}, Case{capacity - 1, true, 0, Guided}, Case{0, false, 0, Ordinary},
          Case{capacity, true, 0, None}, Case{capacity + 1, true, 0, None}, Case{0, true, 1, Ordinary},
          Case{capacity - 1, false, 1, Ordinary}, Case{capacity, false, 1, None}}) {
        const std::string what = std::to_string(c.present) + " present of " + std::to_string(capacity) +
                                 (c.tutorial ? ", tutorials on, " : ", tutorials off, ") +
                                 std::to_string(c.earlierPatients) + " earlier";
        world.PatientsPresent(c.present);
        GameDefine::Current().EnableGuideStep = c.tutorial;
        HistoryMgr& history = HistoryMgr::GetInstance();
        // The wanted count is reached by adding the difference, whatever the rounds before left:
        // with 3 recorded and 1 wanted, -2 is added.
        history.AddHistoryCount(HistoryType::CreatePatient,
                                c.earlierPatients - history.GetHistoryCount(HistoryType::CreatePatient));
        events.clear();
        Listen({GameEvent::PromotePatient});
        // Read before the call, since the new patient takes this id; if none is made, the lookup
        // gives null and the cast passes it on.
        const int32_t nextId = roles.roleID;
        game().CreatePromotePatient();
        auto* patient = dynamic_cast<Patient*>(roles.GetRole(nextId));
        ASSERT_EQ(patient != nullptr, c.made != None) << what;
        if (patient) {
            EXPECT_EQ(patient->PatientData()->IsGuideRole(), c.made == Guided) << what;
            EXPECT_EQ(patient->transform().position() == guideWait.Pos(), c.made == Guided) << what;
            if (c.made == Guided) {
                EXPECT_EQ(GuideMgr::GetInstance().GetCurrentGuideItem(), &patient->transform()) << what;
            }
            EXPECT_EQ(events,
                      (std::vector<std::string>{"PromotePatient [Poor, " +
                                                std::to_string(patient->GetRoleData()->ConfigID()) + "]"}))
                << what;
            // Returned before the next round sets its own number of patients present.
            patient->Recycle();
        } else {
            EXPECT_TRUE(events.empty()) << what << ": no patient was made, so none is announced";
        }
        // Without this the next Listen would add a second listener and the event would be recorded
        // twice.
        QEventSystem::Clear();
    }
}

TEST_F(GameMgrTest, CurePayIsCreditedThenAnnounced) {
    const int32_t before = player().Gold();
    Listen({GameEvent::GoldChanged, GameEvent::GetCureReward});
    game().AddCureMoney(35);
    EXPECT_EQ(player().Gold(), before + 35);
    // The whole list is compared, so the order counts: the gold has changed before the reward is
    // announced.
    EXPECT_EQ(events, (std::vector<std::string>{"GoldChanged [35]", "GetCureReward [35]"}));
}

TEST_F(GameMgrTest, NoCoinIsThrownForLessThanOne) {
    EXPECT_EQ(game().ThrowMoney({0, 0, 0}, {3, 0, 3}, 0), nullptr);
    EXPECT_EQ(game().ThrowMoney({0, 0, 0}, {3, 0, 3}, -5), nullptr);
    EXPECT_FALSE(PoolMgr::GetInstance().ExistsPool("Effects/Fx_Money")) << "no coin was even loaded";
}

TEST_F(GameMgrTest, ACoinRisesAwayThenLandsNearItsTarget) {
    const Vector3 start(0, 0, 0);
    const Vector3 target(4, 0, 0);
    GameObject* coin = game().ThrowMoney(start, target, 1);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Fx_Money");
    EXPECT_EQ(coin->layer(), engine::LayerMask::NameToLayer("Money"));
    const PatientMoneyItem* item = coin->GetComponent<PatientMoneyItem>();
    ASSERT_NE(item, nullptr) << "the coin carries its pay";
    EXPECT_EQ(item->Money(), 1);
    EXPECT_EQ(coin->transform().parent(), &game().MoneyParent().transform());
    EXPECT_EQ(coin->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(glm::distance(coin->transform().position(), Vector3(0, 1, 0)), 0.0f, 1e-4f);

    // Starts at 0, the coin's own x, so it drops just when the coin goes to the far side from the
    // target at 4.
    float leastX = 0;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        leastX = std::min(leastX, coin->transform().position().x);
    }
    EXPECT_LT(leastX, -0.1f) << "the coin first moves away from the target";
    const Vector3 landed = coin->transform().position();
    EXPECT_NEAR(landed.y, 0.0f, 1e-4f);
    // The landing point is scattered, so the distance to the target is bounded rather than fixed.
    EXPECT_LE(glm::distance(landed, target), GameMgr::kCoinScatter + 1e-4f);
}

TEST_F(GameMgrTest, TheHammerStandsUnderMoneyParentWithItsCallbacks) {
    int beats = 0, grounds = 0;
    GameObject& hammer = game().ShowHammer(
        {2, 0, 5}, [&] { ++beats; }, [&] { ++grounds; });
    EXPECT_EQ(hammer.name(), "hammer");
    EXPECT_EQ(hammer.transform().parent(), &game().MoneyParent().transform());
    EXPECT_EQ(hammer.transform().position(), Vector3(2, 0, 5));
    EXPECT_EQ(hammer.layer(), engine::LayerMask::NameToLayer("Money"));
    const BeatHammerItem* item = hammer.GetComponent<BeatHammerItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->BeatCallBack() && item->BeatGroundCallBack());
    // The first pair of brackets fetches the stored callback, the second runs it; two beats show
    // that it is not used up by a call.
    item->BeatCallBack()();
    item->BeatCallBack()();
    item->BeatGroundCallBack()();
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(grounds, 1);
}

TEST_F(GameMgrTest, TheSceneRootIsFoundAgainOnceItIsGone) {
    EXPECT_EQ(GameMgr::SceneObj(), nullptr);
    GameObject& first = GameObject::Create("scene1");
    EXPECT_EQ(GameMgr::SceneObj(), &first);
    // A second root of the same name stands ready: it must not replace the living one, but is what
    // the lookup finds after the first is gone.
    GameObject::Create("scene1");
    EXPECT_EQ(GameMgr::SceneObj(), &first) << "the stored root while it lives";
    engine::DestroyImmediate(&first);
    GameObject* next = GameMgr::SceneObj();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, &first);
    EXPECT_EQ(next->name(), "scene1");
}

TEST_F(GameMgrTest, MoneyParentIsMadeOnceAndAgainWhenGone) {
    GameObject& parent = game().MoneyParent();
    EXPECT_EQ(parent.name(), "MoneyParent");
    EXPECT_EQ(&game().MoneyParent(), &parent);
    engine::DestroyImmediate(&parent);
    // Checked by name alone, because a new object could be given the address of the destroyed one.
    EXPECT_EQ(game().MoneyParent().name(), "MoneyParent");
}

// Stands on CoreTest directly, so that the vibration is looked at before the first request for the
// game manager; that request runs the preparation.
class GameMgrInitTest : public CoreTest {};

TEST_F(GameMgrInitTest, InitPreparesVibration) {
    EXPECT_FALSE(engine::Platform::Get().vibration().IsInitialized());
    GameMgr::GetInstance();
    EXPECT_TRUE(engine::Platform::Get().vibration().IsInitialized());
}

}  // namespace
