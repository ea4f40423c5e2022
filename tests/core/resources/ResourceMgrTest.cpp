/*
 * Checks how loading, pooling and recycling work together: a path given to ResourceMgr comes back
 * as an instance from a pool keyed by the last part of the path, and Recycle returns that instance
 * as a spare for the next load. The results are watched from three sides: the pools PoolMgr knows,
 * the spawn counts of engine::Pools, and the captured log. Failed loads return null and log
 * errors, which a test announces with ExpectError and counts with ErrorsWith. Atlases go another
 * way: ResourceMgr stores them by type, without a pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "core/CoreFixture.h"
#include "core/PoolMgr.h"
#include "core/ResourceMgr.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Pools.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::log::Level;

// Counts lines of level Error that contain the text; warnings do not count. A result of 1
// therefore shows both that the error was logged and that it was not repeated.
size_t ErrorsWith(std::string_view text) {
    const auto& lines = engine::log::Captured();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const engine::log::Line& l) {
        return l.level == Level::Error && l.text.find(text) != std::string::npos;
    }));
}

class ResourceMgrTest : public CoreTest {
  protected:
    ResourceMgr& resources() { return ResourceMgr::GetInstance(); }
    PoolMgr& pools() { return PoolMgr::GetInstance(); }
    // Takes the pool's key, not the path: "Fx_Money" for "Effects/Fx_Money".
    engine::Pools::Counts Count(std::string_view key) {
        return engine().Service<engine::Pools>().CountOf(key);
    }
    GameObject* Load(const std::string& path) { return resources().LoadPrefabFromRes<GameObject>(path); }
};

TEST_F(ResourceMgrTest, AnEffectIsPooledOnceAndItsInstancesReused) {
    GameObject* first = resources().LoadEffect(EffectName::Fx_Money);
    // The first load goes by the enum, this one by the path. Both must reach the same pool, which
    // the count of two spawned instances below confirms.
    GameObject* second = Load("Effects/Fx_Money");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Fx_Money");
    EXPECT_TRUE(pools().ExistsPool("Effects/Fx_Money"));
    EXPECT_TRUE(pools().ExistsPool("Fx_Money")) << "the key is the file name";
    EXPECT_EQ(Count("Fx_Money").spawned, 2);
    EXPECT_EQ(Count("Fx_Money").spares, 0) << "the one preloaded instance was handed out first";

    const engine::Ref<GameObject> kept(first);
    // The second instance stays out, so this one becomes the sole spare and the next load has to
    // return exactly it.
    resources().Recycle(first, false);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(Load("Effects/Fx_Money"), kept.Get()) << "a recycled coin is handed out again";
    // The pool errors expected elsewhere in these tests all contain "Pool", so zero means that
    // reuse logged none of them.
    EXPECT_EQ(ErrorsWith("Pool"), 0u);
}

TEST_F(ResourceMgrTest, TheSpawnPoolIsThePersistentGamePool) {
    GameObject* fx = resources().LoadEffect(EffectName::Fx_Die);
    ASSERT_NE(fx, nullptr);
    GameObject* pool = pools().GetPoolGameObject();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->name(), "Game");
    // Compares addresses: the pool object must sit in the persistent scene itself.
    EXPECT_EQ(pool->scene(), &engine().scenes().persistentScene());
    EXPECT_EQ(fx->transform().parent(), &pool->transform());
}

TEST_F(ResourceMgrTest, AComponentTypeLoadsTheInstancesComponent) {
    // With a component as the type argument, the load returns that component of the spawned
    // instance instead of the GameObject. The name check ties it back to the prefab asked for.
    auto* particles = resources().LoadPrefabFromRes<engine::ParticleSystem>("Effects/Fx_Clean");
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->gameObject().name(), "Fx_Clean");
}

TEST_F(ResourceMgrTest, AMissingResourceLogsBothErrorsAndLoadsNone) {
    // The first three errors come from one failed load: the asset is not found, the template is
    // null, and no pool exists for the path (不存在 means "does not exist"). The fourth belongs to
    // the direct GetObject call further down.
    for (const char* error : {"asset 'Prefab/Nope/Missing' not found", "obj == nullPrefab/Nope/Missing",
                              "Pool不存在Prefab/Nope/Missing", "Pool不存在Prefab/Never/Pooled"})
        ExpectError(error);
    EXPECT_EQ(Load("Prefab/Nope/Missing"), nullptr);
    EXPECT_EQ(ErrorsWith("obj == nullPrefab/Nope/Missing"), 1u);
    EXPECT_EQ(ErrorsWith("Pool不存在Prefab/Nope/Missing"), 1u);
    // A failed load must not leave a pool behind under its key.
    EXPECT_FALSE(pools().ExistsPool("Prefab/Nope/Missing"));

    // Asking PoolMgr directly for an unknown path does not try to load it: the one expected error
    // is the pool's, with no "asset not found" beside it.
    EXPECT_EQ(pools().GetObject("Prefab/Never/Pooled"), nullptr);
    EXPECT_EQ(ErrorsWith("Pool不存在Prefab/Never/Pooled"), 1u);
}

TEST_F(ResourceMgrTest, TemplatesOfOneFileNameShareAPool) {
    GameObject* model = Load("Test/Core/Furniture");
    ASSERT_NE(model, nullptr);
    // The key is the file name without its folders, so this path finds the pool made by the load
    // before it and gets an instance of that first template.
    GameObject* other = Load("Test/Core/Other/Furniture");
    ASSERT_NE(other, nullptr);
    // The templates differ in the name of a child, "Model" or "OtherModel", which shows which of
    // them an instance was made from.
    EXPECT_NE(other->transform().Find("Model"), nullptr) << "the key 'Furniture' serves the first template";
    EXPECT_EQ(other->transform().Find("OtherModel"), nullptr);

    // Loaded straight from Assets, past the pools, to have the second template in hand for
    // CreatePool.
    auto otherTemplate = engine().Service<engine::Assets>().Load("Test/Core/Other/Furniture");
    ExpectError("FurniturePool已存在");
    // Creating a pool under a key already taken is refused with one error (已存在 means "already
    // exists").
    pools().CreatePool(otherTemplate, "Test/Core/Other/Furniture");
    EXPECT_EQ(ErrorsWith("FurniturePool已存在"), 1u);
}

TEST_F(ResourceMgrTest, RecyclingKeepsTheLocalScaleUnderThePoolObject) {
    GameObject& parent = GameObject::Create("Department");
    parent.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    parent.transform().SetPosition({4, 0, 4});
    GameObject* model = Load("Test/Core/Furniture");
    ASSERT_NE(model, nullptr);
    model->transform().SetParent(&parent.transform(), false);
    // Under the parent's 0.5 this local scale of 2 gives a world scale of 1. If recycling kept the
    // world scale, the local scale would change under the pool object; the test demands that it
    // stays 2.
    model->transform().SetLocalScale({2, 2, 2});
    const Vector3 world = model->transform().position();

    resources().Recycle(&model->transform(), true);
    EXPECT_EQ(model->transform().parent(), &pools().GetPoolGameObject()->transform());
    EXPECT_EQ(model->transform().localScale(), Vector3(2, 2, 2));
    // The position is worked out again through the new parent, so it is compared with a small
    // tolerance.
    EXPECT_NEAR(glm::distance(model->transform().position(), world), 0.0f, 1e-5f);

    resources().Recycle(static_cast<engine::Transform*>(nullptr), false);  // nothing for none
    GameObject* again = Load("Test/Core/Furniture");
    // The recycled model is the one spare, so it comes back, with its scale of 2 set to 1 again.
    EXPECT_EQ(again, model);
    EXPECT_EQ(again->transform().localScale(), Vector3(1, 1, 1)) << "spawns take the pool's scale";
}

TEST_F(ResourceMgrTest, RecyclePoolForgetsTheKeyAndTheNextLoadMakesANewEntry) {
    GameObject* model = Load("Test/Core/Furniture");
    ASSERT_NE(model, nullptr);
    // Two layers are involved: PoolMgr drops its entry for the key, while the spawn pool beneath
    // keeps the instance, now inactive.
    resources().RecyclePool(model);
    EXPECT_FALSE(pools().ExistsPool("Furniture"));
    EXPECT_FALSE(model->activeSelf());

    // This load has to enter the key again without raising the "already exists" error, and it
    // receives the same object as before.
    GameObject* next = Load("Test/Core/Furniture");
    EXPECT_TRUE(pools().ExistsPool("Furniture"));
    EXPECT_EQ(next, model) << "the spawn pool kept its instances";
    EXPECT_EQ(ErrorsWith("Pool"), 0u);
}

TEST_F(ResourceMgrTest, SparesAreCulledDownToOneEvery120Seconds) {
    std::vector<GameObject*> fx;
    // All four are taken out before any is returned; recycling inside this loop would hand out the
    // same instance again and leave a single spare.
    for (int i = 0; i < 4; ++i)
        fx.push_back(resources().LoadEffect(EffectName::Fx_Love));
    for (GameObject* f : fx)
        resources().Recycle(f, false);
    EXPECT_EQ(Count("Fx_Love").spares, 4);
    // At 119 seconds the cull is not yet due and the four spares remain; the two further seconds
    // pass the 120 mark and three of them go.
    StepSeconds(119);
    EXPECT_EQ(Count("Fx_Love").spares, 4);
    StepSeconds(2);
    EXPECT_EQ(Count("Fx_Love").spares, 1);
}

TEST_F(ResourceMgrTest, ALiveObjectAsTemplateIsPooledByItsName) {
    GameObject& cell = GameObject::Create("TitleCell");
    cell.transform().SetLocalScale({3, 3, 3});
    GameObject* a = resources().Instantiate(cell);
    // Asks by the template's transform. It must reach the pool that Instantiate made from the
    // object's name, and both calls give copies, not the template.
    GameObject* b = pools().GetObject(cell.transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, &cell);
    EXPECT_TRUE(pools().ExistsPool("TitleCell"));
}

TEST_F(ResourceMgrTest, AsynchronousLoadsFinishInALaterFrame) {
    std::vector<std::string> got;
    // The callback also runs for a failed load, with null, so it has to allow for that; the
    // failure is recorded as "none".
    auto record = [&](GameObject* go) { got.push_back(go ? go->name() : "none"); };
    resources().LoadPrefabFromResObservable<GameObject>("Test/Core/Furniture", record);
    resources().LoadPrefabFromResObservable<GameObject>("Prefab/Nope/Page", record);
    for (const char* error :
         {"asset 'Prefab/Nope/Page' not found", "obj == nullPrefab/Nope/Page", "Pool不存在Prefab/Nope/Page"})
        ExpectError(error);
    EXPECT_TRUE(got.empty());
    // The results arrive in the order of the requests, the failed one included.
    StepFrames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"Furniture", "none"}));
    EXPECT_EQ(ErrorsWith("obj == nullPrefab/Nope/Page"), 1u);

    // The pool exists by now, so the callback runs inside the call itself. Callers must cope with
    // both timings.
    resources().LoadPrefabFromResObservable<GameObject>("Test/Core/Furniture", record);
    EXPECT_EQ(got.size(), 3u) << "a pooled path finishes at once";
}

TEST_F(ResourceMgrTest, AtlasesLoadOnceAndAreNotPooled) {
    auto atlas = resources().LoadPrefabFromRes<engine::SpriteAtlas>("Test/Core/Atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_FALSE(pools().ExistsPool("Atlas"));

    // The process id in the folder name keeps test runs at the same time from sharing it.
    const auto dir = std::filesystem::temp_directory_path() / ("core3-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "UIAtlas");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the atlas is loaded.
    std::ofstream(dir / "UIAtlas" / "item.json") << R"({ "sprites": [ { "name": "icon_gold" } ] })";
    // From here on assets are looked for in the temporary folder, which holds the item atlas and
    // nothing else. The load of "Test/Core/Atlas" has to come before this.
    engine().Service<engine::Assets>().SetRoot(dir.string());

    const auto item = resources().GetAtlas(AtlasType::item);
    ASSERT_NE(item, nullptr);
    // With the file gone, a second GetAtlas can succeed only from the stored atlas.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(resources().GetAtlas(AtlasType::item), item) << "the stored atlas, not a new load";
    ASSERT_NE(resources().LoadSprite(AtlasType::item, "icon_gold"), nullptr);
    EXPECT_EQ(resources().LoadSprite(AtlasType::item, "icon_gold")->name, "icon_gold");

    // A missing atlas is stored as none and not looked for again.
    for (const char* error :
         {"atlas 'UIAtlas/emoji' not found", "obj == nullUIAtlas/emoji", "Pool不存在UIAtlas/emoji"})
        ExpectError(error);
    // GetAtlas and the two LoadSprite calls after it all need this atlas, yet each load error is
    // logged once, because the failed result is stored too.
    EXPECT_EQ(resources().GetAtlas(AtlasType::emoji), nullptr);
    EXPECT_EQ(resources().LoadSprite(AtlasType::emoji, "smile"), nullptr);
    EXPECT_EQ(resources().LoadSprite(AtlasType::emoji, "smile"), nullptr);
    EXPECT_EQ(ErrorsWith("obj == nullUIAtlas/emoji"), 1u);
    EXPECT_EQ(ErrorsWith("Pool不存在UIAtlas/emoji"), 1u);
    // Counted by hand, since ErrorsWith looks at errors and this line is a warning.
    size_t warnings = 0;
    for (const auto& line : engine::log::Captured())
        if (line.level == Level::Warning && line.text.find("'smile'") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u) << "a missing sprite is logged once";
}

TEST_F(ResourceMgrTest, CarPathsAreTheTwelveCarsWithTwoDigits) {
    const std::string prefix = "Prefab/Car/car_low_";
    std::set<std::string> seen;
    // If the twelve cars are drawn evenly, the chance that 400 draws leave one out is about 1 in
    // 10^14, so the count of twelve below does not fail by luck.
    for (int i = 0; i < 400; ++i) {
        const std::string path = resources().GetCarPath();
        // The length is checked first, so that exactly two characters remain after the prefix:
        // "Prefab/Car/car_low_07" is read as 7.
        ASSERT_EQ(path.size(), prefix.size() + 2) << path;
        ASSERT_EQ(path.substr(0, prefix.size()), prefix) << path;
        const int number = std::stoi(path.substr(prefix.size()));
        ASSERT_TRUE(number >= 1 && number <= 12) << path;
        seen.insert(path);
    }
    EXPECT_EQ(seen.size(), 12u) << "every car from 01 to 12 comes up";
    EXPECT_EQ(resources().GetPoliceCarPath(), "Prefab/Car/car_low_06_jingche");
}

}  // namespace
