/*
 * Builds a small object tree from a JSON template and checks that the collider and camera fields
 * arrive in the live components. The fixture registers the component types, the template is parsed
 * and instantiated, and the fields are read back by type. Last come a ray and one frame step,
 * which show that physics already works with the new colliders.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

using engine::Json;

class ColliderTemplates : public testing_support::EngineTest {
  protected:
    // GoogleTest runs this constructor before each test body, so the types are registered by the
    // time the template names them as strings.
    ColliderTemplates() {
        engine::Physics::RegisterComponentTypes();
        engine::Camera::RegisterComponentType();
    }
};

TEST_F(ColliderTemplates, TemplatesCarryCollidersAndCameras) {
    const Json json = Json::parse(R"({
        "name": "Ward", "layer": 10,
        "components": [
            { "type": "BoxCollider", "fields": { "isTrigger": true, "center": [0, 1, 0], "size": [6, 2, 4] } },
            { "type": "Camera", "fields": { "orthographicSize": 13, "cullingMask": 7 } }
        ],
        "children": [
            { "name": "ScaryRoleCollider",
              "components": [ { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 0.3 } } ] },
            { "name": "role", "transform": { "position": [1, 0, 0] },
              "components": [ { "type": "CharacterController",
                                "fields": { "center": [0, 0.3, 0], "radius": 0.3, "height": 1, "stepOffset": 0.1 } } ] }
        ]
    })");
    const auto tmpl = engine::Template::Parse(json, "Test/Ward", "test");
    // A failed ASSERT leaves the test, so nothing is built from a template that parsed with
    // errors.
    ASSERT_EQ(tmpl->errors(), 0);
    engine::GameObject& ward = engine::TemplateBuilder(*tmpl).Instantiate(nullptr, true);

    const auto* box = ward.GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->center(), engine::Vector3(0, 1, 0));
    EXPECT_EQ(box->size(), engine::Vector3(6, 2, 4));
    EXPECT_FLOAT_EQ(ward.GetComponent<engine::Camera>()->orthographicSize, 13);
    EXPECT_EQ(ward.GetComponent<engine::Camera>()->cullingMask, 7);
    EXPECT_FLOAT_EQ(ward.transform()
                        .Find("ScaryRoleCollider")
                        ->gameObject()
                        .GetComponent<engine::SphereCollider>()
                        ->radius(),
                    0.3f);
    const auto* cc = ward.transform().Find("role")->gameObject().GetComponent<engine::CharacterController>();
    ASSERT_NE(cc, nullptr);
    EXPECT_FLOAT_EQ(cc->stepOffset, 0.1f);

    // Live at once: the box is hit on its layer, and the character inside it enters it.
    const auto hit = engine::Physics::Raycast(engine::Ray({0, 10, 0}, {0, -1, 0}), 100,
                                              engine::LayerMask::GetMask({"Department"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), &ward);
    int enters = 0;
    // Subscribed before the first step, so that the enter is counted. The box spans x from -3 to 3
    // and the character stands at x = 1, well inside. The trigger sphere overlaps the box too, yet
    // the count must be exactly 1.
    ward.GetComponent<engine::BoxCollider>()->SubscribeTriggerEnter([&](engine::Collider&) { ++enters; });
    StepFrames(1);
    EXPECT_EQ(enters, 1);
}

}  // namespace
