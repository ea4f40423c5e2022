// The real start-up, headless: the boot scene "Login" loads the hospital scene "test03", the
// hospital comes up, a minute is played, quitting saves, and a second run continues the record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/FPSMonitor.h"
#include "core/GameMgr.h"
#include "core/GameRoot.h"
#include "core/GameStat.h"
#include "core/MainScene.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/SceneEvent.h"
#include "core/SceneManager.h"
#include "core/SoundMgr.h"
#include "core/startup/StartupFixture.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/platform/Platform.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentMgr.h"
#include "ui/UIManager.h"

namespace {

// The engine itself comes from the base fixture, which has also registered the assets, so a test
// here only has to load "Login" to start the game.
class StartupScenarioTest : public StartupTest {
  protected:
    // Asks for the engine that is current at the call, not the fixture's own, so the same helper
    // names the second run's scene while that engine exists.
    engine::Scene& Active() { return engine::Engine::Current().scenes().activeScene(); }
};

TEST_F(StartupScenarioTest, BootsIntoTheHospitalPlaysAMinuteAndSavesOnQuit) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    Game::SceneManager& loader = Game::SceneManager::GetInstance();
    EXPECT_FALSE(loader.m_bLoading) << "the loading page fills its bar first";
    EXPECT_EQ(engine().time().targetFrameRate, GameStat::kFrameRate);
    // At this point either answer is right: the load may still be under way, or it may already
    // have ended in the hospital scene.
    StepSeconds(2.5);
    EXPECT_TRUE(loader.m_bLoading || Active().name() == "test03") << "a full bar asks for the hospital";

    // Together with the 2.5 seconds above this makes 60, the play time checked further down with
    // one second of slack.
    StepSeconds(57.5);
    ASSERT_EQ(Active().name(), "test03");
    EXPECT_EQ(loader.GetCurSceneName(), "test03");
    EXPECT_EQ(loader.GetPreSceneName(), "Login");
    EXPECT_TRUE(FPSMonitor::GetInstance().runing) << "closing the loading page starts the watch";

    EXPECT_TRUE(UIManager::GetInstance().IsActive("UIMainMenu"));
    EXPECT_TRUE(UIManager::GetInstance().IsActive("UIMoneyGroup"))
        << "the main screen carries the resource bar";
    EXPECT_FALSE(UIManager::GetInstance().IsActive("UILoading"));

    GameRoot* root = GameRoot::Inst();
    ASSERT_NE(root, nullptr);
    // The root sits in the persistent scene, so it outlives the change from "Login" to "test03".
    EXPECT_EQ(root->RootObject()->scene(), &engine().scenes().persistentScene());
    EXPECT_NE(root->RootObject()->GetComponentInChildren<GameStat>(), nullptr);
    ASSERT_NE(SoundMgr::Inst(), nullptr);
    EXPECT_EQ(&SoundMgr::Inst()->gameObject(), root->RootObject()) << "the sound manager lives on the root";

    engine::GameObject* scene1 = GameMgr::SceneObj();
    ASSERT_NE(scene1, nullptr);
    EXPECT_NE(scene1->GetComponentInChildren<MainScene>(), nullptr);
    // The controller wakes after the rooms, whose markers and click boxes the start order walks.
    const DepartmentLock* reception =
        DepartmentMgr::GetInstance().GetDepartmentLock(DepartmentType::Reception);
    ASSERT_NE(reception, nullptr);
    EXPECT_NE(reception->DepartmentLockType(), LockStateType::NULL_) << "the start order set the marker";
    EXPECT_TRUE(DepartmentMgr::HasInstance() && FurnitureDataMgr::HasInstance() &&
                StaffConfigDataMgr::HasInstance())
        << "the start order built the department manager and both indexes";
    // There is no result to compare; the step passes if the listeners of the event cope with a
    // click that hits nothing.
    QEventSystem::SendEvent(SceneEvent::ClickUp);  // a tap on nothing

    engine::Platform& platform = engine::Platform::Get();
    EXPECT_TRUE(platform.crashReporter().IsReady());
    EXPECT_EQ(platform.crashReporter().UserId(), platform.device().LocalId());
    // The token arrives after the boot, so it reaches attribution only if the start-up has already
    // connected the two services.
    platform.push().DeliverToken("token-1");
    EXPECT_EQ(platform.attribution().UninstallTokens(), std::vector<std::string>{"token-1"});

    PlayerMgr& player = PlayerMgr::GetInstance();
    EXPECT_NEAR(player.GameRunTime(), 60, 1);
    // This must come before Quit, otherwise the key found afterwards would not prove that quitting
    // wrote it.
    EXPECT_FALSE(platform.store().HasKey(PlayerMgr::kStoreKey)) << "nothing asked for a save yet";
    engine().Quit();
    EXPECT_TRUE(platform.store().HasKey(PlayerMgr::kStoreKey)) << "quitting saves the record";
    // Checked last so that the captured log covers the boot, the minute of play and the quit.
    EXPECT_EQ(LogLines("Could not resolve"), 0);
}

TEST_F(StartupScenarioTest, ASecondRunContinuesFromTheSavedRecord) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(10);
    PlayerMgr::GetInstance().AddGold(123);
    // Both figures are read while the first run's manager is alive; DestroyAll below takes it
    // away.
    const int32_t gold = PlayerMgr::GetInstance().Gold();
    const int32_t played = PlayerMgr::GetInstance().GameRunTime();
    engine().Quit();
    // The record is copied out here and written back once the second engine stands, before "Login"
    // loads and the player data is wanted.
    const std::string saved = engine::Platform::Get().store().GetString(PlayerMgr::kStoreKey);
    ASSERT_FALSE(saved.empty());

    Strake::Common::SingletonRegistry::DestroyAll();  // the tables too: the first run emptied some
    {
        // The inner scope bounds the engine's life: the managers made during the second run are
        // destroyed at its end, while the engine still exists.
        engine::Engine second(engine::Engine::Options{true, 1.0 / 60.0, Seed()});
        second.Service<engine::Assets>();
        engine::Platform::Get().store().SetString(PlayerMgr::kStoreKey, saved);
        ASSERT_TRUE(second.scenes().LoadScene("Login"));
        second.StepSeconds(5);
        EXPECT_EQ(Active().name(), "test03");
        EXPECT_EQ(PlayerMgr::GetInstance().Gold(), gold);
        // The counter holds whole numbers, so the five seconds stepped above leave room for it to
        // pass the old value.
        EXPECT_GT(PlayerMgr::GetInstance().GameRunTime(), played) << "play time goes on from the record";
        Strake::Common::SingletonRegistry::DestroyAll();  // before this engine goes
    }
}

}  // namespace
