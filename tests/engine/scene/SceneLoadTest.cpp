/*
 * Runs the engine's scene manager against a fake loader that knows two scene names, and checks a
 * direct load, a refused name and a load spread over frames. The fixture's constructor installs
 * the loader, so the tests can load at once. Build makes a single root object whose name carries
 * the scene's name, and the tests look for that name to tell which scene was built.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Builds a scene holding one object named after the scene.
struct FakeLoader : engine::SceneLoader {
    std::set<std::string> known{"Login", "test03"};
    bool Exists(std::string_view name) const override { return known.count(std::string(name)) > 0; }
    bool Build(std::string_view name, engine::Scene&) override {
        GameObject::Create(std::string(name) + "Root");
        return true;
    }
};

class SceneLoad : public testing_support::EngineTest {
  protected:
    SceneLoad() { engine().scenes().SetLoader(std::make_shared<FakeLoader>()); }
    engine::SceneManager& scenes() { return engine().scenes(); }
};

TEST_F(SceneLoad, LoadingASceneDestroysTheOldOneButKeepsPersistentObjects) {
    ASSERT_TRUE(scenes().LoadScene("Login"));
    // Ref compares equal to nullptr once its object is destroyed, so it can be tested after the
    // load, when a plain reference to the old root would dangle.
    Ref<GameObject> loginRoot(scenes().activeScene().Find("LoginRoot"));
    GameObject& keeper = GameObject::Create("keeper");
    GameObject& keeperChild = GameObject::Create("child", &keeper.transform());
    engine::DontDestroyOnLoad(keeperChild);  // moves the whole root
    Ref<GameObject> keeperRef(keeper);

    ASSERT_TRUE(scenes().LoadScene("test03"));
    EXPECT_EQ(scenes().activeScene().name(), "test03");
    EXPECT_TRUE(loginRoot == nullptr);
    EXPECT_TRUE(keeperRef != nullptr);
    EXPECT_EQ(keeper.scene(), &scenes().persistentScene());
    EXPECT_NE(scenes().activeScene().Find("test03Root"), nullptr);
}

TEST_F(SceneLoad, AnUnknownSceneIsAnErrorAndChangesNothing) {
    ASSERT_TRUE(scenes().LoadScene("Login"));
    EXPECT_FALSE(scenes().LoadScene("Nowhere"));
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(scenes().activeScene().name(), "Login");
    ExpectError("Nowhere");
}

TEST_F(SceneLoad, AsynchronousLoadReportsProgressAndSwitchesInALaterFrame) {
    auto op = scenes().LoadSceneAsync("test03", 3);
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone);
    std::vector<float> progress;
    while (!op->isDone) {
        StepFrames(1);
        progress.push_back(op->progress);
        // Keeps a load that never finishes from hanging the test: the assertion fails at the tenth
        // recorded frame and leaves the loop.
        ASSERT_LT(progress.size(), 10u);
    }
    // The count passed to LoadSceneAsync was 3, so isDone must turn true in the third stepped
    // frame.
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(scenes().activeScene().name(), "test03");
}

}  // namespace
