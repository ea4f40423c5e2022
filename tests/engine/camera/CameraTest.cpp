/*
 * Checks how a camera maps between world points, screen pixels and rays, and which camera counts
 * as the main one. The tests share a fixture helper that places a tagged camera at a known pose,
 * then compare the results with worked values or with the inverse mapping. The expected pixels
 * rest on the default 1080 by 1920 screen, so changing that default breaks numbers in several
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Screen;
using engine::Vector3;

// The tolerance applies to each axis separately, so for a screen point pixels and depth share one
// limit. A miss is reported from inside this helper, which is why callers pass text naming the
// case.
void ExpectNear(const Vector3& a, const Vector3& b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

class CameraView : public testing_support::EngineTest {
  protected:
    // The hospital's view: high above the ground, pitched 45 degrees down, a little turned.
    Camera& TopDown(float yaw = 0) {
        GameObject& go = GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.transform().SetPosition({5, 20, -20});
        go.transform().SetEulerAngles({45, yaw, 0});
        Camera& cam = go.AddComponent<Camera>();
        // Half the visible height in world units: 26 units fill 1920 pixels, about 73.8 pixels per
        // unit.
        cam.orthographicSize = 13;
        return cam;
    }
};

TEST_F(CameraView, ScreenDefaultsToPortraitPhoneAndFollowsTheBackend) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(Screen::width(), 1920);
    // Zero and negative sizes are raised to 1 on each axis.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(CameraView, OrthographicScreenAndWorldRoundTrips) {
    for (float yaw : {0.0f, 30.0f}) {
        Camera& cam = TopDown(yaw);
        const std::string at = "yaw " + std::to_string(yaw);
        // The screen centre lies on the camera's axis; the top edge is orthographicSize above it.
        const Vector3 ahead = cam.transform().position() + cam.transform().forward() * 10.0f;
        ExpectNear(cam.WorldToScreenPoint(ahead), {540, 960, 10}, 1e-2f, at + " centre");
        const Vector3 top = ahead + cam.transform().up() * 13.0f;
        EXPECT_NEAR(cam.WorldToScreenPoint(top).y, 1920, 1e-2f) << at;
        // Half the width is half the height times the aspect ratio: 13 * 1080 / 1920 = 7.3125
        // units, which lands on the right edge.
        const Vector3 right = ahead + cam.transform().right() * (13.0f * 1080 / 1920);
        EXPECT_NEAR(cam.WorldToScreenPoint(right).x, 1080, 1e-2f) << at;

        for (const Vector3 world : {Vector3(0, 0, 0), Vector3(12, 0, 7), Vector3(-8, 3, 25)}) {
            const Vector3 screen = cam.WorldToScreenPoint(world);
            ExpectNear(cam.ScreenToWorldPoint(screen), world, 1e-3f, at + " world->screen->world");
            // The ray through the point's screen position passes through the point.
            const engine::Ray ray = cam.ScreenPointToRay(engine::Vector2(screen));
            // With a unit direction, the dot product is the distance along the ray to the spot
            // nearest the point, so the check holds wherever the ray starts.
            const Vector3 along = ray.GetPoint(glm::dot(world - ray.origin, ray.direction));
            ExpectNear(along, world, 1e-3f, at + " ray");
        }
        for (const Vector3 screen : {Vector3(0, 0, 0), Vector3(1080, 1920, 5), Vector3(200, 1500, 30)})
            ExpectNear(cam.WorldToScreenPoint(cam.ScreenToWorldPoint(screen)), screen, 1e-2f,
                       at + " screen->world->screen");
        engine::DestroyImmediate(&cam.gameObject());
    }
}

TEST_F(CameraView, ScreenRaysFindTheGroundUnderThePointer) {
    Camera& cam = TopDown();
    GameObject& ground = GameObject::Create("ground");
    ground.AddComponent<engine::BoxCollider>().size({200, 0.1f, 200});
    // The box is 0.1 high around its centre, so y = 0.05 puts the spot on its top face, where a
    // ray from above hits first.
    const Vector3 spot(3, 0.05f, 4);
    const auto hit =
        engine::Physics::Raycast(cam.ScreenPointToRay(engine::Vector2(cam.WorldToScreenPoint(spot))));
    // Ends the test on a miss, because hit is dereferenced next.
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, spot, 1e-3f, "ground point");
}

TEST_F(CameraView, PerspectiveRoundTrip) {
    Camera& cam = TopDown();
    cam.orthographic = false;
    cam.fieldOfView = 40;
    const Vector3 world(4, 1, 6);
    const Vector3 screen = cam.WorldToScreenPoint(world);
    ExpectNear(cam.ScreenToWorldPoint(screen), world, 1e-3f, "perspective");
    const engine::Ray ray = cam.ScreenPointToRay(screen);
    ExpectNear(ray.GetPoint(glm::dot(world - ray.origin, ray.direction)), world, 1e-3f, "perspective ray");
}

TEST_F(CameraView, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& other = GameObject::Create("ui");
    other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = TopDown();
    Camera& second = TopDown();
    // With two candidates, the one created first wins.
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    // Null is expected at once, with no frame stepped after Destroy; second is still inactive and
    // can't take over.
    engine::Destroy(&first.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraView, RenderingIntoATextureUsesItsSize) {
    Camera& cam = TopDown();
    cam.SetTargetTexture(engine::RenderTexture{Screen::width() / 2, Screen::height() / 2, 24});
    EXPECT_EQ(cam.pixelWidth(), 540);
    EXPECT_EQ(cam.pixelHeight(), 960);
    const Vector3 ahead = cam.transform().position() + cam.transform().forward() * 10.0f;
    // Half of 540 by 960 puts the centre at (270, 480), while the depth stays 10.
    ExpectNear(cam.WorldToScreenPoint(ahead), {270, 480, 10}, 1e-2f, "texture centre");
    cam.SetTargetTexture(std::nullopt);
    EXPECT_EQ(cam.pixelWidth(), 1080);
}

}  // namespace
