// Scene points projected into the interface root: titles and guide marks follow characters with it.

#include <gtest/gtest.h>

#include "core/CSUtils.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "ui/UICameraRenderTexture.h"
#include "ui/UIFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class InterfaceProjectionTest : public UITest {
  protected:
    // An orthographic scene camera at z -10 looking at the origin: half height 5, half width 2.8125.
    engine::Camera& SceneCamera() {
        engine::Screen::SetResolution(1080, 1920);
        auto& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.transform().SetLocalPosition({0, 0, -10});
        return go.AddComponent<engine::Camera>();
    }
};

TEST_F(InterfaceProjectionTest, ScenePointsLandOnTheInterfaceRoot) {
    ui();  // the root
    EXPECT_EQ(CSUtils::Convert3DWorldPosToUIPos({0, 0, 0}), Vector2(0, 0)) << "no camera: the corner";
    SceneCamera();
    struct Case {
        Vector3 world;
        Vector2 ui;
    };
    for (const Case& c :
         {Case{{0, 0, 0}, {0, 0}}, Case{{2.8125f, 0, 0}, {540, 0}}, Case{{0, -5, 0}, {0, -960}}}) {
        const Vector2 at = CSUtils::Convert3DWorldPosToUIPos(c.world);
        EXPECT_NEAR(at.x, c.ui.x, 0.01f);
        EXPECT_NEAR(at.y, c.ui.y, 0.01f);
    }

    // The bottom face of a unit box at the origin spans 1 x 1 world units: 192 interface units per unit.
    auto& box = engine::GameObject::Create("box").AddComponent<engine::BoxCollider>();
    box.size({1, 1, 1});
    EXPECT_NEAR(CSUtils::GetBoxColliderDiagonalTo2DCamera(box), 192.0f, 0.01f)
        << "seen edge-on from the front, both diagonals are one unit wide";
    const auto corners = CSUtils::GetBoxColliderVertex2DCameraPositions(box);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_NEAR(corners[0].x, 540 + 96, 0.01f) << "an overlay interface has screen units for its world";
}

TEST_F(InterfaceProjectionTest, AProjectionWhileTheBackdropHoldsTheCameraOffClosesTheBackdrop) {
    engine::Camera& camera = SceneCamera();
    auto& ctrl = camera.gameObject().AddComponent<MainCameraCtrl>();
    GameMgr::GetInstance().MainCameraCtrl(&ctrl);
    ui().ShowPage<UICameraRenderTexture>();
    StepSeconds(0.5);
    ASSERT_TRUE(ui().IsActive<UICameraRenderTexture>());
    ASSERT_FALSE(camera.isActiveAndEnabled()) << "the still stands in for the scene";

    EXPECT_NEAR(CSUtils::Convert3DWorldPosToUIPos({2.8125f, 0, 0}).x, 540.0f, 0.01f);
    EXPECT_TRUE(camera.isActiveAndEnabled());
    EXPECT_FALSE(ui().IsActive<UICameraRenderTexture>());
}

}  // namespace
