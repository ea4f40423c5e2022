/*
 * Checks how renderers share or copy materials, and that a template keeps its component settings
 * through instantiation. The fixture registers the animation, audio and render components before a
 * test body runs. The first test changes one material through several handles and compares what
 * each renderer sees; the second loads a rig, instantiates it, instantiates the result again, and
 * holds both objects to the same expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::log::Level;

// Counts captured log lines of one level that contain the text, for checks where logging once
// differs from logging twice.
size_t LinesWith(Level level, std::string_view text) {
    const auto& lines = engine::log::Captured();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const engine::log::Line& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    }));
}

class RendererTest : public testing_support::EngineTest {
  protected:
    // The rig holds an Animator, an AudioSource and renderers, so all three groups are registered
    // before it is loaded.
    RendererTest() {
        engine::RegisterAnimComponents();
        engine::RegisterAudioComponents();
        engine::RegisterRenderComponents();
    }
    std::shared_ptr<engine::Material> Flash() {
        return engine::MaterialLibrary::Get().Load("Test/Anim/Flash");
    }
};

TEST_F(RendererTest, SharedMaterialsAreOneInstanceAndMaterialGivesARendererItsOwnCopy) {
    auto flash = Flash();
    ASSERT_NE(flash, nullptr);
    // Compares pointers: a second load returns the same instance, which is why a change to it
    // shows in each renderer that shares it.
    EXPECT_EQ(Flash(), flash);
    EXPECT_EQ(flash->name(), "Flash");
    EXPECT_EQ(flash->shader(), "Custom/Flash");
    EXPECT_FLOAT_EQ(flash->GetFloat("_Transparency"), 0.4f);
    EXPECT_EQ(flash->color(), (Color{0.83f, 0.83f, 0.83f, 1}));

    auto& a = GameObject::Create("a").AddComponent<MeshRenderer>();
    // The second renderer is a skinned one, so both kinds take the same material, one through the
    // single setter and one through the list.
    auto& b = GameObject::Create("b").AddComponent<engine::SkinnedMeshRenderer>();
    a.sharedMaterial(flash);
    b.sharedMaterials({flash});
    flash->SetFloat("_Transparency", 0.9f);  // a shared material blinks everywhere
    EXPECT_FLOAT_EQ(b.sharedMaterial()->GetFloat("_Transparency"), 0.9f);

    // Asking for material() swaps the renderer's shared material for its own copy; later calls
    // return that same copy.
    auto own = b.material();
    EXPECT_NE(own, flash);
    EXPECT_EQ(b.material(), own) << "the copy is made once";
    EXPECT_EQ(own->name(), "Flash (Instance)");
    own->SetColor("_Color", Color{0, 0, 0, 1});
    // The copy was turned black, yet the shared material keeps its grey and the other renderer
    // still points to it.
    EXPECT_EQ(flash->color(), (Color{0.83f, 0.83f, 0.83f, 1}));
    EXPECT_EQ(a.sharedMaterial(), flash);
    // A property the material does not have reads as zero, so HasProperty is needed to tell it
    // from a stored zero.
    EXPECT_FLOAT_EQ(own->GetFloat("_Nope"), 0.0f);
    EXPECT_FALSE(own->HasProperty("_Nope"));

    EXPECT_EQ(engine::MaterialLibrary::Get().Load("Test/Anim/NoSuchMaterial"), nullptr);
    // The second load of a missing path also gives null but adds no second error line, as the
    // count of one below shows.
    EXPECT_EQ(engine::MaterialLibrary::Get().Load("Test/Anim/NoSuchMaterial"), nullptr);
    ExpectError("'Test/Anim/NoSuchMaterial' not found");
    EXPECT_EQ(LinesWith(Level::Error, "'Test/Anim/NoSuchMaterial' not found"), 1u);
}

TEST_F(RendererTest, TemplatesCarryRenderersEffectsTextsSoundsAndAnimators) {
    auto& assets = engine().Service<engine::Assets>();
    auto rig = assets.Load("Test/Anim/Rig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->errors(), 0);
    GameObject& made = assets.Instantiate(*rig);
    // Instantiating from a live object rather than the template: a setting lost when the object is
    // written out would show in the second turn of the loop only.
    GameObject& copy = assets.Instantiate(made);  // a live copy is written and built again

    for (GameObject* go : {&made, &copy}) {
        auto* animator = go->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
        EXPECT_EQ(animator->runtimeAnimatorController()->path(), "Test/Anim/Door");
        EXPECT_FLOAT_EQ(animator->speed(), 0.5f);

        auto* source = go->GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->clip(), nullptr);
        EXPECT_EQ(source->clip()->name(), "beep");
        EXPECT_FLOAT_EQ(source->volume(), 0.7f);
        EXPECT_TRUE(source->loop());

        GameObject& body = go->transform().Find("Body")->gameObject();
        auto* renderer = body.GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sortingOrder(), 3);
        ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
        EXPECT_EQ(renderer->sharedMaterials()[0], Flash());
        // An empty material slot stays in the list as null, so the slots after it would keep their
        // indices.
        EXPECT_EQ(renderer->sharedMaterials()[1], nullptr);
        EXPECT_EQ(body.GetComponent<engine::MeshFilter>()->sharedMesh().name, "Cube");
        EXPECT_EQ(body.GetComponent<engine::MeshFilter>()->sharedMesh().size, engine::Vector3(1, 2, 1));
        auto* text = body.GetComponent<engine::TextMesh>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "New Clinic");
        EXPECT_EQ(text->color(), (Color{1, 0, 0, 1}));
        EXPECT_FLOAT_EQ(text->characterSize(), 0.2f);

        auto* spark = go->transform().Find("Spark")->gameObject().GetComponent<engine::ParticleSystem>();
        ASSERT_NE(spark, nullptr);
        EXPECT_FLOAT_EQ(spark->duration(), 1.5f);
        EXPECT_FALSE(spark->loop());
        // The effect has to be silent right after instantiation, although a system added in code
        // plays at once by default.
        EXPECT_FALSE(spark->isPlaying()) << "playOnAwake is off";
        EXPECT_EQ(spark->sortingOrder(), 7);

        auto* head = go->transform().Find("Head")->gameObject().GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(head, nullptr);
        ASSERT_NE(head->skeletonData(), nullptr);
        // Finding a named animation shows that the skeleton's data was loaded, not just that an
        // object for it exists.
        EXPECT_NE(head->skeletonData()->FindAnimation("shuohua_01"), nullptr);
    }
}

}  // namespace
