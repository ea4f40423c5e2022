// The scene loader: a LoadingBar load starts one frame later, reports progress and calls back once;
// requests while loading or for the current scene are ignored; the pass through "Login"; a load
// that cannot start leaves the loader idle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameRoot.h"
#include "core/Login.h"
#include "core/SceneManager.h"
#include "core/startup/StartupFixture.h"
#include "engine/scene/GameObject.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {

using Game::LoadSceneType;

// Reads the loader's own fields next to the results of its callbacks, so a test sees both what was
// reported and the state left behind.
class SceneManagerTest : public StartupTest {
  protected:
    Game::SceneManager& loader() { return Game::SceneManager::GetInstance(); }
    std::string Active() { return engine().scenes().activeScene().name(); }
    // Both callbacks capture the fixture. loaded is not reset between loads, so a test with two
    // finished loads expects 2.
    void Load(const std::string& name, LoadSceneType type) {
        Game::SceneManager::LoadScene(
            name, type, [this] { ++loaded; }, [this](float p) { progress.push_back(p); });
    }

    int loaded = 0;
    std::vector<float> progress;
};

TEST_F(SceneManagerTest, LoadingBarStartsOneFrameLaterReportsProgressAndCallsBackOnce) {
    ASSERT_EQ(loader().GetCurSceneName(), "Test");
    Load("Empty", LoadSceneType::LoadingBar);
    EXPECT_TRUE(loader().m_bLoading);
    EXPECT_EQ(loader().m_async, nullptr) << "the load starts on the next frame";
    StepFrames(1);
    EXPECT_NE(loader().m_async, nullptr);

    // Ten frames leave room for the load to finish; the test does not fix the exact number.
    StepFrames(10);
    EXPECT_EQ(Active(), "Empty");
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(loader().m_bLoading);
    EXPECT_EQ(loader().GetCurSceneName(), "Empty");
    EXPECT_EQ(loader().GetPreSceneName(), "Test");
    EXPECT_EQ(loader().m_loadType, LoadSceneType::Direct);
    EXPECT_TRUE(loader().m_disposable.IsDisposed()) << "the per-frame watch ends with the load";
    // With fewer than two reports the loop below would compare nothing and pass.
    ASSERT_GE(progress.size(), 2u);
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]) << "progress never goes back";
    // The end of a load is told by the finish callback, not by a progress of 1.
    EXPECT_LT(progress.back(), 1.0f);
}

TEST_F(SceneManagerTest, RequestsWhileLoadingAndForTheCurrentSceneAreIgnored) {
    Load("Empty", LoadSceneType::Direct);
    int other = 0;
    // Sent with no frame in between, so it arrives while the first load is still under way. Its
    // own counter keeps a wrongly run callback apart from loaded.
    Game::SceneManager::LoadScene("NavTest", LoadSceneType::Direct, [&] { ++other; });
    StepFrames(10);
    EXPECT_EQ(Active(), "Empty");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(other, 0) << "the dropped request's callback never runs";

    Load("Empty", LoadSceneType::Direct);
    EXPECT_FALSE(loader().m_bLoading) << "the current scene is not loaded again";
    StepFrames(10);
    EXPECT_EQ(loaded, 1);
}

TEST_F(SceneManagerTest, LoadingScenePassesThroughLoginAndALoginTargetEndsThere) {
    Load("Empty", LoadSceneType::LoadingScene);
    StepFrames(20);
    EXPECT_EQ(Active(), "Empty");
    // The stop at Login does not count: the callback runs once, for the target.
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(GameRoot::Inst(), nullptr) << "the pass built the boot scene and its persistent root";

    Load("Login", LoadSceneType::LoadingScene);
    StepFrames(20);
    EXPECT_EQ(Active(), "Login");
    EXPECT_EQ(loaded, 2);
    EXPECT_FALSE(loader().m_bLoading) << "a Login target must not be loaded over and over";
}

TEST_F(SceneManagerTest, ALoadThatCannotStartLeavesTheLoaderIdle) {
    ExpectError("scene 'NoSuchScene' is not known");
    ExpectError("scene load of 'NoSuchScene' did not start");
    Load("NoSuchScene", LoadSceneType::Direct);
    // The flag must fall after a failed start, since requests made while it is set are ignored.
    EXPECT_FALSE(loader().m_bLoading);
    EXPECT_EQ(loader().GetCurSceneName(), "Test");

    // The deferred start is bound to the interface root: gone, the load does not start.
    engine::GameObject& root = UIManager::GetInstance().GetUiRoot()->gameObject();
    Load("Empty", LoadSceneType::LoadingBar);
    // Removed after the request was accepted but before the next frame, when the start is due.
    engine::DestroyImmediate(&root);
    ExpectError("scene load of 'Empty' did not start");
    StepFrames(5);
    EXPECT_EQ(Active(), "Test");
    EXPECT_FALSE(loader().m_bLoading);

    // A Direct load does not need the interface root destroyed above. The final count of 1 also
    // shows that neither failed request ran its callback.
    Load("Empty", LoadSceneType::Direct);
    StepFrames(10);
    EXPECT_EQ(Active(), "Empty") << "later requests still work";
    EXPECT_EQ(loaded, 1);
}

}  // namespace
