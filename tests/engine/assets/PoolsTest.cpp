/*
 * Checks how object pools reuse, limit and cull instances of a template. A spawn takes a spare or
 * makes a copy, a despawn turns the instance off and parks it under the persistent pool object,
 * and each of the two steps advances the object's life number. The tests follow this cycle through
 * the spare and spawned counts, the parent and the pose of an instance. Culling depends on engine
 * time, so those tests step seconds just short of a pass and then just past it.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Pools.h"
#include "engine/assets/TestComponents.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"

namespace {

using assets_test::Probe;
using engine::GameObject;
using engine::Json;
using engine::PoolSettings;
using engine::Ref;
using engine::Vector3;
using engine::log::Level;

class PoolsTest : public testing_support::EngineTest {
  protected:
    PoolsTest() {
        assets_test::RegisterTestComponents();
        Probe::Calls().clear();
        // Parsed from memory, so no asset file is needed. The local height of 1 tells the
        // template's pose apart from a zeroed one.
        coin_ = engine::Template::Parse(
            Json::parse(R"({ "name": "Fx_Money", "transform": { "position": [0, 1, 0] },
            "components": [ { "type": "TestProbe", "fields": { "label": "coin" } } ] })"),
            "Effects/Fx_Money", "coin");
    }
    engine::Pools& pools() { return engine().Service<engine::Pools>(); }
    GameObject& Spawn(const char* name = "Fx_Money") {
        GameObject* go = pools().Spawn(name);
        EXPECT_NE(go, nullptr);
        return *go;
    }
    engine::Transform& poolTransform() { return pools().PoolObject().transform(); }

    std::shared_ptr<engine::Template> coin_;
};

TEST_F(PoolsTest, SpawnHandsOutSparesAndEveryReuseIsANewLife) {
    ASSERT_TRUE(pools().CreatePool("Fx_Money", coin_, PoolSettings{.preloadAmount = 1}));
    EXPECT_FALSE(pools().CreatePool("Fx_Money", coin_));  // the first pool stays
    EXPECT_EQ(pools().CountOf("Fx_Money").spares, 1);
    EXPECT_EQ(Probe::Calls().size(), 1u);  // a spare has not woken yet

    GameObject& first = Spawn();
    EXPECT_EQ(first.name(), "Fx_Money");
    EXPECT_TRUE(first.activeInHierarchy());
    // The number goes up at both ends of a life: 1 after the first spawn, 2 after the despawn, 3
    // after the reuse. Anything that kept the number of an earlier life can tell that it has
    // ended.
    EXPECT_EQ(first.life(), 1u);
    EXPECT_EQ(first.transform().parent(), &poolTransform());
    EXPECT_EQ(first.transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(Probe::Calls().back(), "coin.OnEnable");
    // The only preloaded spare is already out, so the pool has to make another copy.
    GameObject& second = Spawn();
    EXPECT_NE(&first, &second);

    first.transform().SetLocalPosition({5, 5, 5});
    ASSERT_TRUE(pools().Despawn(first));
    EXPECT_EQ(first.life(), 2u) << "a despawn ends the life";
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(pools().IsSpawned(first));
    EXPECT_EQ(pools().CountOf("Fx_Money").spawned, 1);

    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    // The position is in world space: under a parent at x 10 the object must end at (10, 0, 3),
    // not at (20, 0, 3).
    GameObject* again = pools().Spawn("Fx_Money", &parent.transform(), Vector3(10, 0, 3));
    ASSERT_EQ(again, &first);
    EXPECT_EQ(first.life(), 3u);
    EXPECT_EQ(first.transform().parent(), &parent.transform());
    EXPECT_EQ(first.transform().position(), Vector3(10, 0, 3));
    // Without a position the template's local pose is taken again.
    ASSERT_TRUE(pools().Despawn(first));
    // Without the reset the object would keep the local (0, 0, 3) left over from its last life.
    EXPECT_EQ(pools().Spawn("Fx_Money", &parent.transform()), &first);
    EXPECT_EQ(first.transform().localPosition(), Vector3(0, 1, 0));

    EXPECT_EQ(pools().Spawn("Nothing"), nullptr);
}

TEST_F(PoolsTest, DespawnedInstancesKeepTheirLocalScaleUnderThePoolObject) {
    pools().CreatePool("Fx_Money", coin_);
    GameObject& big = GameObject::Create("big");
    big.transform().SetLocalScale({3, 3, 3});
    GameObject* coin = pools().Spawn("Fx_Money", &big.transform());
    // Local 2 under a parent of 3 is a world scale of 6. Preserving the world scale on return
    // would write 6 into an object under an unscaled pool object, and it would grow with every
    // round trip.
    coin->transform().SetLocalScale({2, 2, 2});
    pools().Despawn(*coin);
    EXPECT_EQ(coin->transform().parent(), &poolTransform());
    EXPECT_EQ(coin->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(pools().Spawn("Fx_Money"), coin);
    EXPECT_EQ(coin->transform().localScale(), Vector3(2, 2, 2));

    // Reopening renames the pool object and changes the settings while the coin is out; the pool
    // and its instance stay known. With matchPoolScale the next spawn sets the local scale to 1
    // instead of keeping 2.
    pools().Open({.name = "Game", .persistent = true, .matchPoolScale = true});
    EXPECT_EQ(pools().PoolObject().name(), "Game");
    pools().Despawn(*coin);
    EXPECT_EQ(pools().Spawn("Fx_Money", &big.transform()), coin);
    EXPECT_EQ(coin->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(PoolsTest, ADoubleReturnIsHarmless) {
    pools().CreatePool("Fx_Money", coin_);
    GameObject& coin = Spawn();
    EXPECT_TRUE(pools().Despawn(coin));
    EXPECT_FALSE(pools().Despawn(coin));
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "'Fx_Money' is already back in pool 'Fx_Money'"));
    EXPECT_EQ(pools().CountOf("Fx_Money").spares, 1);
    // One operand gets the spare and the other a new copy. Had the double return stored the coin
    // twice, both spawns would yield the same object.
    EXPECT_NE(&Spawn(), &Spawn());  // not the same spare twice

    GameObject& stranger = GameObject::Create("stranger");
    EXPECT_FALSE(pools().Despawn(stranger));
    // A foreign object is refused and left as it was, still active.
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "'stranger' was not spawned from a pool"));
}

TEST_F(PoolsTest, ThePoolLimitCountsOnlyLivingInstances) {
    pools().CreatePool("Fx_Money", coin_, PoolSettings{.limitAmount = 2});
    GameObject& a = Spawn();
    // The result is dropped on purpose: the instance still counts and fills the limit of 2.
    Spawn();
    EXPECT_EQ(pools().Spawn("Fx_Money"), nullptr);
    EXPECT_EQ(pools().Spawn("Fx_Money"), nullptr);
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "pool 'Fx_Money' is at its limit of 2"));

    // The count falls right away, with no frame stepped in between, so the place is free for the
    // next spawn.
    engine::Destroy(&a);  // destroyed while spawned: forgotten by the pool
    EXPECT_EQ(pools().CountOf("Fx_Money").spawned, 1);
    EXPECT_NE(pools().Spawn("Fx_Money"), nullptr);
    // Two instances are living again, so the limit leaves no room and a request for ten spares
    // adds none.
    pools().Preload("Fx_Money", 10);
    EXPECT_EQ(pools().CountOf("Fx_Money").spares, 0);
}

TEST_F(PoolsTest, SparesAboveTheCullCountAreDestroyedPassByPass) {
    pools().CreatePool(
        "Fx_Money", coin_,
        PoolSettings{.cullDespawned = true, .cullAbove = 1, .cullDelay = 10, .cullMaxPerPass = 2});
    std::vector<GameObject*> out;
    for (int i = 0; i < 5; ++i)
        out.push_back(&Spawn());
    // A Ref compares equal to null once its object is destroyed, where the plain pointer in the
    // list would dangle. The first one returned is the first one culled.
    Ref<GameObject> oldest(out[0]);
    for (GameObject* go : out)
        pools().Despawn(*go);

    // With two per pass every 10 s, five spares become three and then one. The count stops at
    // cullAbove however long it runs, as the 30 s step shows.
    StepSeconds(9.9);
    EXPECT_EQ(pools().CountOf("Fx_Money").spares, 5);
    StepSeconds(0.2);
    EXPECT_EQ(pools().CountOf("Fx_Money").spares, 3);
    EXPECT_TRUE(oldest == nullptr);
    StepSeconds(10);
    EXPECT_EQ(pools().CountOf("Fx_Money").spares, 1);
    StepSeconds(30);
    EXPECT_EQ(pools().CountOf("Fx_Money").spares, 1);
    EXPECT_EQ(engine().scenes().persistentScene().ObjectCount(), 2u);  // pool object and one spare
}

TEST_F(PoolsTest, EveryPoolCullsOnItsOwnDelay) {
    // The later pool's first pass comes before the earlier one's: each is culled when due.
    const auto settings = [](float delay) {
        return PoolSettings{.cullDespawned = true, .cullAbove = 0, .cullDelay = delay, .cullMaxPerPass = 1};
    };
    pools().CreatePool("Slow", coin_, settings(20));
    pools().CreatePool("Fast", coin_, settings(5));
    // Slow gets its spare at 0 s and is due at 20 s; Fast gets its own at 2 s and is due at 7 s.
    pools().Despawn(Spawn("Slow"));
    StepSeconds(2);
    pools().Despawn(Spawn("Fast"));

    // The seconds are steps, not absolute times. From 2 s on, the checks fall at 6.9, 7.1, 19.9
    // and 20.1 s, close on either side of both due times.
    struct Case {
        double seconds;
        int32_t slowSpares, fastSpares;
    };
    for (const Case& c : {Case{4.9, 1, 1}, Case{0.2, 1, 0}, Case{12.8, 1, 0}, Case{0.2, 0, 0}}) {
        StepSeconds(c.seconds);
        EXPECT_EQ(pools().CountOf("Slow").spares, c.slowSpares) << "at " << engine().time().time << " s";
        EXPECT_EQ(pools().CountOf("Fast").spares, c.fastSpares) << "at " << engine().time().time << " s";
    }
}

TEST_F(PoolsTest, ThePoolOutlivesSceneLoadsAndForgetsInstancesLostWithTheScene) {
    engine().Service<engine::Assets>();  // installs the scene loader
    pools().CreatePool("Fx_Money", coin_, PoolSettings{.preloadAmount = 2});
    GameObject& room = GameObject::Create("room");
    // One of the two preloaded instances goes under a scene object and is destroyed with it. The
    // other stays under the persistent pool object, which gives the counts of 0 and 1 below.
    Ref<GameObject> lost(pools().Spawn("Fx_Money", &room.transform()));
    ASSERT_TRUE(engine().scenes().LoadScene("Empty"));
    EXPECT_TRUE(lost == nullptr);
    EXPECT_EQ(pools().CountOf("Fx_Money").spawned, 0);
    EXPECT_EQ(pools().CountOf("Fx_Money").spares, 1);
    EXPECT_NE(pools().Spawn("Fx_Money"), nullptr);

    // A pool of copies of a live object.
    GameObject& icon = GameObject::Create("Icon");
    // An unusual scale shows that the pool copies the live object's state. The object itself is
    // never handed out.
    icon.transform().SetLocalScale({4, 4, 4});
    ASSERT_TRUE(pools().CreatePool("Icon", icon));
    GameObject* copy = pools().Spawn("Icon");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &icon);
    EXPECT_EQ(copy->transform().localScale(), Vector3(4, 4, 4));
}

}  // namespace
