#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/OpenCalls.h"
#include "core/PoolMgr.h"
#include "core/player/PlayerFixture.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "progression/HistoryType.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A game manager whose character registry is a fake: a count of patients present, a capacity,
// and patients made on request, each counted in the history as the history manager does.
class GameMgrTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
        GameMgrOpenCalls& calls = game().openCalls;
        calls.PatientCount = [this] { return present; };
        calls.GetMaxPatientsCount = [this] { return capacity; };
        calls.CreateCameraFollowPatient = [this] { return Make("guided", DepartmentType::Poor, 100002); };
        calls.ClickCreatePatient = [this] { return Make("ordinary", DepartmentType::Phone, 100010); };
        calls.SetCurrentGuideItem = [this](engine::Transform& t) { guideItem = &t; };
        calls.SetCoinMoney = [this](GameObject&, int32_t money) { coinMoney.push_back(money); };
    }

    GameMgr& game() { return GameMgr::GetInstance(); }

    std::optional<GameMgrOpenCalls::Patient> Make(const std::string& kind, DepartmentType department,
                                                  int32_t configId) {
        made.push_back(kind);
        if (!registryMakes) return std::nullopt;
        OpenCalls::AddHistoryCount(HistoryType::CreatePatient, 1);
        ++present;
        GameObject& patient = GameObject::Create(kind);
        return GameMgrOpenCalls::Patient{&patient.transform(), department, configId};
    }

    int32_t present = 0;
    int32_t capacity = 4;
    bool registryMakes = true;
    std::vector<std::string> made;
    engine::Transform* guideItem = nullptr;
    std::vector<int32_t> coinMoney;
};

TEST_F(GameMgrTest, ThePatientCountIsHeldBelowTheCapacity) {
    struct Case {
        int32_t present, capacity;
        bool asked;
    };
    for (const Case c :
         {Case{0, 4, true}, Case{3, 4, true}, Case{4, 4, false}, Case{5, 4, false}, Case{0, 0, false}}) {
        present = c.present;
        capacity = c.capacity;
        made.clear();
        events.clear();
        Listen({GameEvent::PromotePatient});
        game().CreatePromotePatient();
        EXPECT_EQ(!made.empty(), c.asked) << c.present << " present of " << c.capacity;
        EXPECT_EQ(!events.empty(), c.asked) << "an event only for a patient made";
        QEventSystem::Clear();
    }
}

TEST_F(GameMgrTest, TheFirstPatientOfAGameIsTheGuidedOne) {
    Listen({GameEvent::PromotePatient});
    game().CreatePromotePatient();
    game().CreatePromotePatient();
    EXPECT_EQ(made, (std::vector<std::string>{"guided", "ordinary"}));
    ASSERT_NE(guideItem, nullptr);
    EXPECT_EQ(guideItem->gameObject().name(), "guided") << "the guided patient is the tutorial's target";
    EXPECT_EQ(events,
              (std::vector<std::string>{"PromotePatient [Poor, 100002]", "PromotePatient [Phone, 100010]"}));
}

TEST_F(GameMgrTest, WithoutTheTutorialTheFirstPatientIsOrdinary) {
    GameDefine::Current().EnableGuideStep = false;
    game().CreatePromotePatient();
    EXPECT_EQ(made, std::vector<std::string>{"ordinary"});
    EXPECT_EQ(guideItem, nullptr);
}

TEST_F(GameMgrTest, ARequestThatMakesNoPatientSendsNothing) {
    registryMakes = false;
    Listen({GameEvent::PromotePatient});
    game().CreatePromotePatient();
    EXPECT_EQ(made.size(), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(guideItem, nullptr);
}

TEST_F(GameMgrTest, CurePayIsCreditedThenAnnounced) {
    const int32_t before = player().Gold();
    Listen({GameEvent::GoldChanged, GameEvent::GetCureReward});
    game().AddCureMoney(35);
    EXPECT_EQ(player().Gold(), before + 35);
    EXPECT_EQ(events, (std::vector<std::string>{"GoldChanged [35]", "GetCureReward [35]"}));
}

TEST_F(GameMgrTest, NoCoinIsThrownForLessThanOne) {
    EXPECT_EQ(game().ThrowMoney({0, 0, 0}, {3, 0, 3}, 0), nullptr);
    EXPECT_EQ(game().ThrowMoney({0, 0, 0}, {3, 0, 3}, -5), nullptr);
    EXPECT_FALSE(PoolMgr::GetInstance().ExistsPool("Effects/Fx_Money")) << "no coin was even loaded";
    EXPECT_TRUE(coinMoney.empty());
}

TEST_F(GameMgrTest, ACoinRisesAwayThenLandsNearItsTarget) {
    const Vector3 start(0, 0, 0);
    const Vector3 target(4, 0, 0);
    GameObject* coin = game().ThrowMoney(start, target, 1);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Fx_Money");
    EXPECT_EQ(coin->layer(), engine::LayerMask::NameToLayer("Money"));
    EXPECT_EQ(coinMoney, std::vector<int32_t>{1});
    EXPECT_EQ(coin->transform().parent(), &game().MoneyParent().transform());
    EXPECT_EQ(coin->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(glm::distance(coin->transform().position(), Vector3(0, 1, 0)), 0.0f, 1e-4f);

    float leastX = 0;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        leastX = std::min(leastX, coin->transform().position().x);
    }
    EXPECT_LT(leastX, -0.1f) << "the coin first moves away from the target";
    const Vector3 landed = coin->transform().position();
    EXPECT_NEAR(landed.y, 0.0f, 1e-4f);
    EXPECT_LE(glm::distance(landed, target), GameMgr::kCoinScatter + 1e-4f);
}

TEST_F(GameMgrTest, TheHammerStandsUnderMoneyParentWithItsCallbacks) {
    int beats = 0, grounds = 0;
    game().openCalls.AddBeatHammerItem = [](GameObject&, std::function<void()> beat,
                                            std::function<void()> ground) {
        beat();
        beat();
        ground();
    };
    GameObject& hammer = game().ShowHammer(
        {2, 0, 5}, [&] { ++beats; }, [&] { ++grounds; });
    EXPECT_EQ(hammer.name(), "hammer");
    EXPECT_EQ(hammer.transform().parent(), &game().MoneyParent().transform());
    EXPECT_EQ(hammer.transform().position(), Vector3(2, 0, 5));
    EXPECT_EQ(hammer.layer(), engine::LayerMask::NameToLayer("Money"));
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(grounds, 1);
}

TEST_F(GameMgrTest, TheSceneRootIsFoundAgainOnceItIsGone) {
    EXPECT_EQ(GameMgr::SceneObj(), nullptr);
    GameObject& first = GameObject::Create("scene1");
    EXPECT_EQ(GameMgr::SceneObj(), &first);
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
    EXPECT_EQ(game().MoneyParent().name(), "MoneyParent");
}

class GameMgrInitTest : public CoreTest {};

TEST_F(GameMgrInitTest, InitPreparesVibration) {
    EXPECT_FALSE(engine::Platform::Get().vibration().IsInitialized());
    GameMgr::GetInstance();
    EXPECT_TRUE(engine::Platform::Get().vibration().IsInitialized());
}

}  // namespace
