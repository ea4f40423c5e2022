/*
 * Checks the asset service through a fixture engine: one path gives one shared object, a miss is
 * remembered and logged once, and a generated template stands in only where no file exists. The
 * tests read two shared records: the captured log lines and the static call list of Probe, which
 * the fixture empties before each test. Asynchronous loads make progress only when a test steps
 * frames. The scene tests move the asset root into the test folder first, because scene names are
 * resolved against that root.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/TestComponents.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"

namespace {

using assets_test::Door;
using assets_test::Knob;
using assets_test::Probe;
using engine::GameObject;
using engine::Json;
using engine::Template;
using engine::log::Level;

// Counts captured lines of exactly this level whose text contains the fragment. It stands beside
// ExpectError where the number of reports matters, such as one line for two failed loads.
size_t LinesWith(Level level, std::string_view text) {
    const auto& lines = engine::log::Captured();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const engine::log::Line& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    }));
}

class AssetsTest : public testing_support::EngineTest {
  protected:
    AssetsTest() {
        assets_test::RegisterTestComponents();
        // The call list is static and outlives a fixture, so calls recorded by an earlier test
        // would otherwise show up in the order checks.
        Probe::Calls().clear();
    }
    engine::Assets& assets() { return engine().Service<engine::Assets>(); }
};

TEST_F(AssetsTest, LoadsAreCachedAndAnUnknownPathIsNoneLoggedOnce) {
    auto door = assets().Load("Test/Door");
    ASSERT_NE(door, nullptr);
    // Comparing shared pointers compares identity, so this proves that the second load returned
    // the cached object and not an equal copy.
    EXPECT_EQ(assets().Load("Test/Door"), door);
    EXPECT_EQ(door->path(), "Test/Door");

    EXPECT_EQ(assets().Load("Test/Nope"), nullptr);
    EXPECT_EQ(assets().Load("Test/Nope"), nullptr);
    ExpectError("'Test/Nope' not found");
    // Two failed loads, one line: the miss itself is cached, and the second call returns null
    // silently.
    EXPECT_EQ(LinesWith(Level::Error, "'Test/Nope' not found"), 1u);
    EXPECT_FALSE(assets().Exists("Test/Nope"));
    EXPECT_TRUE(assets().Exists("Test/Door"));

    // Load paths stay inside the asset folder.
    for (const char* path : {"../CMakeLists", "/etc/passwd", "Test/../../CMakeLists", ""}) {
        // The paths cover a leading parent step, an absolute path, a parent step in the middle
        // that climbs out, and an empty path. LoadJson and Exists both see each path, yet four
        // lines are expected below, so the two calls together report a bad path once.
        EXPECT_EQ(assets().LoadJson(path), nullptr) << path;
        EXPECT_FALSE(assets().Exists(path)) << path;
    }
    ExpectError("is not valid: it must be relative");
    EXPECT_EQ(LinesWith(Level::Error, "is not valid: it must be relative"), 4u);
}

TEST_F(AssetsTest, AsynchronousLoadsCompleteInTheNextFrame) {
    std::vector<std::string> done;
    // Makes a completion callback that notes its label, with ":none" added when the template is
    // null. It writes to done by reference, so done must outlive the frames stepped below.
    auto record = [&](const char* what) {
        return [&done, what](std::shared_ptr<const Template> t) {
            done.push_back(std::string(what) + (t ? "" : ":none"));
        };
    };
    assets().LoadAsync("Test/Door", record("door"));
    assets().LoadAsync("Test/Nope", record("nope"));
    ExpectError("asset 'Test/Nope' not found");
    // A load requested inside a completion callback has to wait for the following frame. Were it
    // served in the same pass, "later" would already be in the list after the first step.
    assets().LoadAsync("Test/Door", [&](std::shared_ptr<const Template>) {
        done.push_back("chained");
        assets().LoadAsync("Test/Door", record("later"));
    });
    // Even a path that could be loaded at once must not call back from inside LoadAsync; callers
    // may rely on finishing their own setup first.
    EXPECT_TRUE(done.empty());
    StepFrames(1);
    // Callbacks run in the order of the requests, and a failed load still calls back, with null.
    EXPECT_EQ(done, (std::vector<std::string>{"door", "nope:none", "chained"}));
    StepFrames(1);
    EXPECT_EQ(done.back(), "later");
    EXPECT_EQ(assets().PendingLoads(), 0u);
}

TEST_F(AssetsTest, RulesMakeFamiliesOfPlaceholderTemplates) {
    // Furniture models "f_<n>" are a box whose handle grip is n; other names are unknown.
    assets().AddRule("Prefab/Furniture/", [](std::string_view path) -> std::optional<Json> {
        // For "Prefab/Furniture/f_12" the name is "f_12" and the text after the first two
        // characters gives a grip of 12. For "sofa" the rule returns nullopt, which leaves the
        // path unknown.
        const std::string name = engine::FileNameOf(path);
        if (!name.starts_with("f_")) return std::nullopt;
        return Json{
            {"name", name},
            {"components", {{{"type", "TestKnob"}, {"fields", {{"grip", std::stof(name.substr(2))}}}}}}};
    });
    ExpectError("asset 'Prefab/Lorry/lorry_low_01' not found");
    // This miss comes before the matching rule exists. Adding the rule must also drop the
    // remembered miss, or the later load of the same path would still return null.
    EXPECT_EQ(assets().Load("Prefab/Lorry/lorry_low_01"), nullptr);
    assets().AddRule([](std::string_view path) { return path.starts_with("Prefab/Lorry/lorry_low_"); },
                     [](std::string_view path) -> std::optional<Json> {
                         return Json{{"name", engine::FileNameOf(path)}};
                     });
    // A file wins over a rule.
    assets().AddRule("Test/", [](std::string_view) -> std::optional<Json> {
        return Json{{"name", "FromRule"}};
    });

    auto f = assets().Load("Prefab/Furniture/f_12");
    ASSERT_NE(f, nullptr);
    GameObject& model = assets().Instantiate(*f);
    EXPECT_EQ(model.name(), "f_12");
    EXPECT_FLOAT_EQ(model.GetComponent<Knob>()->grip, 12.0f);
    // Templates made by a rule are cached like those read from files.
    EXPECT_EQ(assets().Load("Prefab/Furniture/f_12"), f);
    ExpectError("asset 'Prefab/Furniture/sofa' not found");
    EXPECT_EQ(assets().Load("Prefab/Furniture/sofa"), nullptr);
    ASSERT_NE(assets().Load("Prefab/Lorry/lorry_low_01"), nullptr);  // unknown before its rule, known after
    EXPECT_EQ(assets().Load("Prefab/Lorry/lorry_low_01")->name(), "lorry_low_01");
    EXPECT_EQ(assets().Load("Test/Door")->name(), "DoorRoot");
    EXPECT_EQ(assets().Load("Test/Other")->name(), "FromRule");
}

TEST_F(AssetsTest, AtlasesAndPlainJsonAreLoadedOnce) {
    auto atlas = assets().LoadAtlas("Test/Atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(assets().LoadAtlas("Test/Atlas"), atlas);
    EXPECT_EQ(atlas->name(), "Atlas");
    ASSERT_EQ(atlas->sprites().size(), 2u);  // the broken entry is left out, and reported
    ExpectError("Test/Atlas.json: /sprites/1");
    const engine::Sprite* hand = atlas->Find("h_guide_hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->size, engine::Vector2(64, 48));
    EXPECT_EQ(hand->color, (engine::Color{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(atlas->Find("map_icon_death")->color.a, 1.0f);
    EXPECT_EQ(atlas->Find("nothing"), nullptr);
    EXPECT_EQ(assets().LoadAtlas("Test/NoAtlas"), nullptr);
    EXPECT_EQ(assets().LoadAtlas("Test/NoAtlas"), nullptr);
    ExpectError("'Test/NoAtlas' not found");
    EXPECT_EQ(LinesWith(Level::Error, "'Test/NoAtlas' not found"), 1u);

    auto clip = assets().LoadJson("Test/Clip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ((*clip)["name"], "Ani_Walk");
    EXPECT_EQ(assets().LoadJson("Test/Clip"), clip);
}

class SceneFiles : public AssetsTest {
  protected:
    // With the root moved into the test folder, the plain scene name "Hall" finds its file there.
    SceneFiles() { assets().SetRoot(engine::Assets::DefaultRoot() + "/Test"); }
    engine::SceneManager& scenes() { return engine().scenes(); }
};

TEST_F(SceneFiles, TheSceneManagerBuildsScenesFromTemplateFiles) {
    GameObject& keeper = GameObject::Create("keeper");
    // Moves the object into the persistent scene, so that loading Hall does not destroy it with
    // the scene it was created in.
    engine::DontDestroyOnLoad(keeper);
    ASSERT_TRUE(scenes().LoadScene("Hall"));
    engine::Scene& hall = scenes().activeScene();
    EXPECT_EQ(hall.name(), "Hall");
    ASSERT_EQ(hall.roots().size(), 2u);
    EXPECT_EQ(hall.roots()[0]->name(), "Floor");
    // References across root objects: paths start with the root's name.
    const Door& door = *hall.Find("Lobby")->GetComponent<Door>();
    EXPECT_EQ(door.target.Get(), hall.Find("Floor/Desk"));
    EXPECT_FLOAT_EQ(door.knob->grip, 3.0f);
    // Both roots are deserialized before either wakes, so an Awake can already use references into
    // another root. After that each object gets Awake and OnEnable together before the next one
    // wakes.
    EXPECT_EQ(Probe::Calls(),
              (std::vector<std::string>{"floor.OnDeserialized", "lobby.OnDeserialized", "floor.Awake(1)",
                                        "floor.OnEnable", "lobby.Awake(0)", "lobby.OnEnable"}));
    EXPECT_EQ(keeper.scene(), &scenes().persistentScene());

    ExpectError("scene 'Nowhere' is not known");
    EXPECT_FALSE(scenes().LoadScene("Nowhere"));
    auto op = scenes().LoadSceneAsync("Hall", 2);
    ASSERT_NE(op, nullptr);
    StepFrames(2);
    EXPECT_TRUE(op->isDone);
    // Still two roots: loading Hall again replaces the old scene instead of adding to it.
    EXPECT_EQ(scenes().activeScene().roots().size(), 2u);
}

TEST_F(SceneFiles, TheEmptySceneShipsWithTheGame) {
    // Undoes the root set by the fixture, because this test wants the scene from the regular asset
    // folder.
    assets().SetRoot(engine::Assets::DefaultRoot());
    GameObject::Create("left over");
    ASSERT_TRUE(scenes().LoadScene("Empty"));
    EXPECT_TRUE(scenes().activeScene().roots().empty());
}

}  // namespace
