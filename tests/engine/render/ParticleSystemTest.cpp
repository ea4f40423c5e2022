/*
 * Checks when particle systems count as playing, by stepping the fixture's clock and reading
 * isPlaying. MakeEffect builds a parent and child system that are both stopped, and Child finds
 * the lower one again, so a test can tell calls that reach the children from calls that do not.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
  protected:
    ParticleSystemTest() { engine::RegisterRenderComponents(); }

    // An effect with one child system; neither plays by itself.
    ParticleSystem& MakeEffect(float duration, bool loop) {
        GameObject& root = GameObject::Create("Fx");
        GameObject& child = GameObject::Create("Sparks", &root.transform());
        for (GameObject* go : {&root, &child}) {
            auto& p = go->AddComponent<ParticleSystem>();
            p.playOnAwake(false);
            // Passing false stops just this system; each one is stopped in its own turn of the
            // loop.
            p.Stop(false);  // it played on being added
            p.duration(duration);
            p.loop(loop);
        }
        return *root.GetComponent<ParticleSystem>();
    }
    static ParticleSystem& Child(ParticleSystem& p) {
        return *p.transform().Find("Sparks")->gameObject().GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, AnEffectPlaysForItsDurationOrUntilStopped) {
    ParticleSystem& once = MakeEffect(1.0f, false);
    ParticleSystem& looping = MakeEffect(1.0f, true);
    EXPECT_FALSE(once.isPlaying());

    once.Play();
    looping.Play();
    EXPECT_TRUE(Child(once).isPlaying()) << "Play starts the systems below too";
    StepSeconds(0.9);
    EXPECT_TRUE(once.isPlaying());
    // 0.9 and 0.2 seconds make 1.1, past the duration of 1.
    StepSeconds(0.2);
    EXPECT_FALSE(once.isPlaying()) << "a system that does not loop ends after its duration";
    EXPECT_FALSE(Child(once).isPlaying());
    EXPECT_TRUE(looping.isPlaying());

    once.Play();
    StepSeconds(0.5);
    EXPECT_TRUE(once.isPlaying()) << "a finished system starts again";
    once.Play();  // playing already: not started over
    // 0.5 and 0.6 seconds make 1.1, so it has ended. Had the second Play started it over, it would
    // be at 0.6 and still playing.
    StepSeconds(0.6);
    EXPECT_FALSE(once.isPlaying());

    looping.Stop(false);
    EXPECT_FALSE(looping.isPlaying());
    EXPECT_TRUE(Child(looping).isPlaying()) << "withChildren false leaves the child";
    looping.Clear();
    EXPECT_TRUE(Child(looping).isPlaying()) << "clearing does not stop it";
    looping.Stop();
    EXPECT_FALSE(Child(looping).isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnActivationAndDeactivationStops) {
    GameObject& go = GameObject::Create("Fx_Love");
    go.SetActive(false);
    ParticleSystem& p = go.AddComponent<ParticleSystem>();
    p.loop(false);
    p.duration(1.0f);
    EXPECT_FALSE(p.isPlaying());
    go.SetActive(true);
    EXPECT_TRUE(p.isPlaying());
    StepSeconds(0.5);
    go.SetActive(false);
    EXPECT_FALSE(p.isPlaying());
    go.SetActive(true);
    // Going on from 0.5 would give 1.2 seconds, past the duration; from the start it is at 0.7.
    StepSeconds(0.7);
    EXPECT_TRUE(p.isPlaying()) << "reactivated, it plays from its start";
}

}  // namespace
