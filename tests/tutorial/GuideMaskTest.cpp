// The tutorial's highlight mask over a page's widget or a scene object: where its hole lies, how it
// shrinks, and which touches its filter lets through to the game.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/GuideMask.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageType.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The interface root (1080 x 1920 canvas units on a 1080 x 1920 screen, origin at its centre), a
// button-sized target at canvas (200, -300) of 160 x 80, and over it the full-screen mask.
class GuideMaskTest : public testing_support::EngineTest {
  protected:
    // Offset from the canvas centre with y pointing up; canvas and screen are the same size, so
    // the target's centre is at screen point (540 + 200, 960 - 300) = (740, 660).
    static constexpr Vector2 kTargetAt{200, -300};
    static constexpr Vector2 kTargetSize{160, 80};
    // The canvas centre on the screen.
    static constexpr Vector2 kScreenCentre{540, 960};

    // Target and mask are siblings in the "Guide" band. The mask is created second and so lies
    // over the target: a tap reaches the button only if the mask's filter gives the point up.
    GuideMaskTest() {
        UIManager::GetInstance();
        engine::Transform* band = UIManager::GetInstance().GetUiRoot()->transform().Find("Guide");
        target = &engine::GameObject::Create("btn_target", band, true);
        target->AddComponent<engine::Image>();
        Place(*target->rectTransform(), kTargetAt, kTargetSize);
        maskObj = &engine::GameObject::Create("img_black_mask", band, true);
        auto& rect = *maskObj->rectTransform();
        // Anchors at opposite corners with a zero sizeDelta stretch the mask over its parent, so
        // it has the parent's size without naming it.
        rect.anchorMin = Vector2(0, 0);
        rect.anchorMax = Vector2(1, 1);
        rect.sizeDelta = Vector2(0, 0);
        maskObj->AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.7f};
        // UpdateTarget on the mask below also sets this filter's m_target, so the tests steer both
        // through the mask and write m_target by hand only to try a target the mask was not given.
        filter = &maskObj->AddComponent<GuidanceEventPenetrate>();
        mask = &maskObj->AddComponent<GuideMask>();
        StepFrames(1);
    }

    // The position counts from the rectangle's anchors, which for the target means the canvas
    // centre; that is why the tests can compare Centre() with it directly.
    static void Place(engine::RectTransform& rect, Vector2 at, Vector2 size) {
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
    }

    // Makes WelcomeNew the running guide at step 0, with a step that carries just the kind of
    // target. The filter needs both: with no guide running it lets touches through, and the kind
    // decides whether it tests a rectangle or a scene object.
    void RunStep(GuideObjType objType) {
        GuideMgrTestAccess::Run(GuideType::WelcomeNew, 0, GuideStepData{.uiName = "", .objType = objType});
    }

    // What the mask's material holds.
    Vector2 Centre() const {
        // The hole's centre is held in canvas units from the canvas centre; the vector's z and w
        // are not looked at.
        const engine::Vector4 c = mask->material()->GetVector("_Center");
        return {c.x, c.y};
    }
    // "_Slider" is the radius of the round hole, "_SliderX" and "_SliderY" are half the width and
    // half the height of the rectangular one. Ask for the names that belong to the shader in use.
    float Float(const char* name) const { return mask->material()->GetFloat(name); }

    // The object a tap at the screen point reaches first.
    std::string Tapped(Vector2 screen) {
        // Rebuilt first so that the raycast sees what the test has just moved, hidden or shown
        // without stepping a frame. An empty name means that nothing was hit.
        engine::UISystem::Get().Rebuild();
        const auto hits = engine::EventSystem::current()->RaycastAll(screen);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }

    engine::GameObject* target = nullptr;
    engine::GameObject* maskObj = nullptr;
    GuidanceEventPenetrate* filter = nullptr;
    GuideMask* mask = nullptr;
};

// One mask goes through a series of UpdateTarget calls, so the later checks depend on the material
// and type that the earlier calls left behind.
TEST_F(GuideMaskTest, HoleLiesOverAWidgetInItsShape) {
    RunStep(GuideObjType::UIWidget);
    mask->UpdateTarget(&target->transform(), GuideMaskType::Rect, false);
    ASSERT_NE(mask->material(), nullptr);
    EXPECT_EQ(mask->material()->shader, engine::UIMaterial::kRectHoleShader);
    EXPECT_EQ(maskObj->GetComponent<engine::Image>()->material, mask->material())
        << "the image draws the hole";
    EXPECT_NEAR(Centre().x, kTargetAt.x, 0.01f);
    EXPECT_NEAR(Centre().y, kTargetAt.y, 0.01f);
    EXPECT_NEAR(Float("_SliderX"), kTargetSize.x / 2, 0.01f) << "not animated: at the target's size at once";
    // Half sizes: a target of 160 x 80 gives 80 across and 40 up.
    EXPECT_NEAR(Float("_SliderY"), kTargetSize.y / 2, 0.01f);

    mask->UpdateTarget(&target->transform(), GuideMaskType::Circle, false);
    EXPECT_EQ(mask->material()->shader, engine::UIMaterial::kCircleHoleShader);
    // Half the diagonal of 160 x 80, about 89.44.
    EXPECT_NEAR(Float("_Slider"), std::hypot(kTargetSize.x, kTargetSize.y) / 2, 0.01f)
        << "the circle passes through the target's corners";

    // The hole follows the target: set again after it moved, it lies over its new place.
    Place(*target->rectTransform(), {-100, 400}, {300, 300});
    // The place and size are read from the target when UpdateTarget is called: the centre goes to
    // (-100, 400) and the radius to half the diagonal of 300 x 300, about 212.1.
    mask->UpdateTarget(&target->transform(), GuideMaskType::Circle, false);
    EXPECT_NEAR(Centre().x, -100, 0.01f);
    EXPECT_NEAR(Centre().y, 400, 0.01f);
    EXPECT_NEAR(Float("_Slider"), std::hypot(300.0f, 300.0f) / 2, 0.01f);

    // None keeps the material it had; a null target changes nothing.
    const auto before = mask->material();
    mask->UpdateTarget(&target->transform(), GuideMaskType::None, false);
    EXPECT_EQ(mask->material(), before);
    mask->UpdateTarget(nullptr, GuideMaskType::Rect, true);
    EXPECT_EQ(mask->material(), before);
    // The type is still None from the call before, although the null call asked for Rect: a null
    // target is turned away before the type is stored.
    EXPECT_EQ(mask->m_maskType, GuideMaskType::None);

    // None left the circle material in place, so "_Slider" is the value that closes; a radius of 0
    // is no hole.
    mask->ResetMask();
    EXPECT_EQ(Float("_Slider"), 0.0f) << "closed while the runner waits";
}

TEST_F(GuideMaskTest, AnimatedHoleShrinksFromTheCanvasOntoItsTargetThenCostsNothing) {
    RunStep(GuideObjType::UIWidget);
    // The farthest canvas corner from the target's centre (200, -300) is the top-left (-540, 960).
    const float farthest = std::hypot(540.0f + 200, 960.0f + 300);
    // With these numbers the circle has to shrink from about 1461 to about 89.4.
    const float radius = std::hypot(kTargetSize.x, kTargetSize.y) / 2;
    for (const GuideMaskType type : {GuideMaskType::Circle, GuideMaskType::Rect}) {
        SCOPED_TRACE(engine::ToString(type));
        // Closes the hole before each shape, so that the opening checked below comes from the
        // animated UpdateTarget and not from the shape before.
        mask->ResetMask();
        mask->UpdateTarget(&target->transform(), type, true);
        if (type == GuideMaskType::Circle) {
            EXPECT_GE(Float("_Slider"), farthest - 0.01f) << "the hole opens over the whole canvas";
        } else {
            // Lower limits: half the canvas width and half its height.
            EXPECT_GE(Float("_SliderX"), 540.0f) << "the hole opens over the whole canvas";
            EXPECT_GE(Float("_SliderY"), 960.0f);
        }
        // Two frames are enough to see movement but too few to finish, so the radius must lie
        // strictly between its two ends.
        StepFrames(2);
        if (type == GuideMaskType::Circle) {
            EXPECT_LT(Float("_Slider"), farthest) << "shrinking";
            EXPECT_GT(Float("_Slider"), radius);
        }
        // A second is longer than the shrinking takes. The end values are then compared as equal
        // floats, since the hole must land on the target's size and not just come near it.
        StepSeconds(1);
        if (type == GuideMaskType::Circle) {
            EXPECT_FLOAT_EQ(Float("_Slider"), radius) << "closed onto the target";
        } else {
            EXPECT_FLOAT_EQ(Float("_SliderX"), kTargetSize.x / 2);
            EXPECT_FLOAT_EQ(Float("_SliderY"), kTargetSize.y / 2);
        }
    }
    // Settled, nothing of the mask runs per frame: a value written by hand stays.
    mask->material()->SetFloat("_SliderX", 1234);
    StepFrames(3);
    EXPECT_EQ(Float("_SliderX"), 1234.0f);
    // Nor is a mask visited by the frame's update.
    const size_t visited = engine().UpdatedComponentCount(false);
    auto& another = engine::GameObject::Create("another_mask", maskObj->transform().parent(), true);
    another.AddComponent<engine::Image>();
    another.AddComponent<GuidanceEventPenetrate>();
    another.AddComponent<GuideMask>();
    StepFrames(2);
    EXPECT_EQ(engine().UpdatedComponentCount(false), visited);
}

TEST_F(GuideMaskTest, HiddenMaskHoldsItsShrinkingAndGoesOnWhenShown) {
    RunStep(GuideObjType::UIWidget);
    mask->UpdateTarget(&target->transform(), GuideMaskType::Circle, true);
    // One frame puts the radius somewhere between its ends, which gives the hidden mask a value to
    // hold.
    StepFrames(1);
    const float partWay = Float("_Slider");
    maskObj->SetActive(false);
    StepFrames(30);
    EXPECT_EQ(Float("_Slider"), partWay) << "hidden: nothing runs";
    // Screen point (40, 1860), well away from the target: a shown mask would take this tap.
    EXPECT_EQ(Tapped(kScreenCentre + Vector2(-500, 900)), "") << "a hidden mask swallows nothing";
    maskObj->SetActive(true);
    StepSeconds(1);
    // The shrinking goes on from the held value and still ends at the target's radius, about
    // 89.44.
    EXPECT_FLOAT_EQ(Float("_Slider"), std::hypot(kTargetSize.x, kTargetSize.y) / 2);
}

// Mind the sense of the filter's answer: true means the mask takes the touch, false means the
// touch goes through to what lies under it. Hence the negated flag in the first check of the loop.
TEST_F(GuideMaskTest, OnlyTouchesOverAWidgetTargetPass) {
    RunStep(GuideObjType::UIWidget);
    const Vector2 centre = kScreenCentre + kTargetAt;
    const Vector2 half = kTargetSize / 2.0f;
    struct Case {
        const char* what;
        Vector2 offset;
        bool passes;
    };
    // The half sizes are (80, 40), so along the middle line an offset of 79.5 still passes while
    // 81 is blocked.
    const Case cases[] = {
        {"the centre", {0, 0}, true},
        {"just inside the right edge", {half.x - 0.5f, 0}, true},
        {"just inside the top-left corner", {-half.x + 0.5f, half.y - 0.5f}, true},
        {"one unit right of it", {half.x + 1, 0}, false},
        {"one unit below it", {0, -half.y - 1}, false},
        {"far away", {-600, 800}, false},
    };
    // The shape drawn has no say in what passes; the target's rectangle decides. Under Circle the
    // point (81, 0) lies inside the hole of radius 89.44 and is blocked all the same.
    for (const GuideMaskType type : {GuideMaskType::Rect, GuideMaskType::Circle, GuideMaskType::None}) {
        mask->UpdateTarget(&target->transform(), type, false);
        EXPECT_EQ(filter->m_target.Get(), &target->transform());
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(engine::ToString(type)) + ": " + c.what);
            EXPECT_EQ(filter->IsRaycastLocationValid(centre + c.offset, nullptr), !c.passes);
            // The same decision seen through the event system: where the filter refuses the point,
            // the raycast goes on to the button beneath.
            EXPECT_EQ(Tapped(centre + c.offset), c.passes ? "btn_target" : "img_black_mask");
        }
    }

    // A widget without a rectangle lets nothing through.
    filter->m_target = &engine::GameObject::Create("plain").transform();
    // A plain object has no RectTransform to test the point against, so the mask keeps the touch.
    EXPECT_TRUE(filter->IsRaycastLocationValid(centre, nullptr));
}

TEST_F(GuideMaskTest, WithoutARunningGuideOrTargetEveryTouchPasses) {
    // UpdateTarget runs here before any guide does, so the filter has a target and the missing
    // guide alone explains the result.
    mask->UpdateTarget(&target->transform(), GuideMaskType::Rect, false);
    EXPECT_FALSE(filter->IsRaycastLocationValid({10, 10}, nullptr)) << "no guide runs";
    EXPECT_EQ(Tapped({10, 10}), "") << "the visible mask swallows nothing";
    RunStep(GuideObjType::UIWidget);
    // The same point with a guide running: (10, 10) is far from the target around (740, 660), so
    // the mask takes it.
    EXPECT_TRUE(filter->IsRaycastLocationValid({10, 10}, nullptr));
    filter->m_target = nullptr;
    EXPECT_FALSE(filter->IsRaycastLocationValid({10, 10}, nullptr)) << "no target";
    GuideMgrTestAccess::Run(GuideType::Finish);
    // The target is put back so that the guide type is the one thing left to let the touch
    // through.
    filter->m_target = &target->transform();
    EXPECT_FALSE(filter->IsRaycastLocationValid({10, 10}, nullptr)) << "Finish counts as no guide";
}

// Scene targets, seen by a camera 10 units in front of the origin looking along +z (192 screen
// pixels a unit; the origin at the screen's centre).
class GuideMaskSceneTest : public GuideMaskTest {
  protected:
    GuideMaskSceneTest() {
        auto& cameraObj = engine::GameObject::Create("Main Camera");
        cameraObj.SetTag("MainCamera");
        cameraObj.transform().SetLocalPosition(Vector3(0, 0, -10));
        cameraObj.AddComponent<engine::Camera>();
    }

    // A cube one unit wide, which covers 192 x 192 pixels on the screen. Its layer matters because
    // the filter's ray looks for the layer that belongs to the step's kind.
    engine::GameObject& Thing(const char* name, const char* layer, Vector3 at) {
        auto& go = engine::GameObject::Create(name);
        go.SetLayer(engine::LayerMask::NameToLayer(layer));
        go.transform().SetLocalPosition(at);
        go.AddComponent<engine::BoxCollider>().size({1, 1, 1});
        return go;
    }
};

// The filter is asked directly here: it sends a ray through the touch point and lets the touch
// pass if the first thing struck is the target.
TEST_F(GuideMaskSceneTest, OnlyTapsThatStrikeTheSceneTargetPass) {
    engine::GameObject& litter = Thing("litter", "Money", {0, 0, 0});
    engine::GameObject& coin = Thing("coin", "Money", {3, 0, -2});
    Thing("wall", "Default", {-3, 0, -2});
    engine::GameObject& room = Thing("room", "Department", {-3, 0, 0});
    // The same 192 pixels a unit serves for objects at z 0 and at z -2, so an object's depth does
    // not shift the point used to tap it.
    const Vector2 onLitter = kScreenCentre, onCoin = kScreenCentre + Vector2(3 * 192, 0);
    const Vector2 onRoomBehindWall = kScreenCentre + Vector2(-3 * 192, 0);

    RunStep(GuideObjType::Trash);
    mask->UpdateTarget(&litter.transform(), GuideMaskType::Circle, false);
    EXPECT_EQ(filter->m_target.Get(), &litter.transform());
    EXPECT_NEAR(Centre().x, 0, 0.01f) << "the hole over the litter's place on the screen";
    EXPECT_FALSE(filter->IsRaycastLocationValid(onLitter, nullptr));
    // The cube reaches 96 pixels from its centre, so 150 pixels up misses it.
    EXPECT_TRUE(filter->IsRaycastLocationValid(onLitter + Vector2(0, 150), nullptr)) << "off the litter";

    // The coin in front of the litter is struck first: swallowed.
    filter->m_target = &coin.transform();
    EXPECT_FALSE(filter->IsRaycastLocationValid(onCoin, nullptr));
    // Moved to z -2, the coin stands between the camera at z -10 and the litter at z 0, on the
    // same layer, so the ray meets it first.
    coin.transform().SetLocalPosition({0, 0, -2});
    filter->m_target = &litter.transform();
    EXPECT_TRUE(filter->IsRaycastLocationValid(onLitter, nullptr)) << "another object on the litter's layer";

    // A department behind an object of another layer is still struck.
    RunStep(GuideObjType::Department);
    // The wall stands at z -2 in front of the room but is on the Default layer, which the ray for
    // a department step does not look at.
    mask->UpdateTarget(&room.transform(), GuideMaskType::Rect, false);
    EXPECT_FALSE(filter->IsRaycastLocationValid(onRoomBehindWall, nullptr));

    // Kinds without a layer are passed only through the finger.
    for (const GuideObjType kind : {GuideObjType::Ghost, GuideObjType::Stretcher}) {
        // Only the step's kind changes here. The filter still holds the room as its target, and
        // the point is the one that passed a moment ago.
        RunStep(kind);
        EXPECT_TRUE(filter->IsRaycastLocationValid(onRoomBehindWall, nullptr)) << engine::ToString(kind);
    }
}

TEST_F(GuideMaskSceneTest, SceneHolesComeFromTheTargetsColliders) {
    auto& ghost = engine::GameObject::Create("ghost");
    ghost.transform().SetLocalPosition({1, 1, 0});
    // A radius of 2 puts the corners used for measuring one unit from the centre along each axis.
    ghost.AddComponent<engine::SphereCollider>().radius(2);
    RunStep(GuideObjType::Ghost);
    mask->UpdateTarget(&ghost.transform(), GuideMaskType::Circle, false);
    // Corners half the radius out: (+-1, +1, +-1) around the centre; seen along z, c0 and c2 lie
    // 2 units apart in x.
    EXPECT_NEAR(Centre().x, 192, 0.01f);
    // The corners lie one unit above the sphere's centre at y 1, so the hole is centred at y 2,
    // which is 384 canvas units up.
    EXPECT_NEAR(Centre().y, 2 * 192, 0.01f);
    // Half of the 2 units between the two corners, at 192 pixels a unit.
    EXPECT_NEAR(Float("_Slider"), 192, 0.01f);

    // An area gets a sphere ten times its own, 2.5 below it; its own colliders stay as they were.
    auto& area = engine::GameObject::Create("area");
    area.AddComponent<engine::SphereCollider>().radius(0.1f);
    RunStep(GuideObjType::HospitalArea);
    mask->UpdateTarget(&area.transform(), GuideMaskType::Circle, false);
    // The sphere of 0.1 is measured as one of radius 1 centred at y -2.5; its corners are half a
    // radius higher, at -2, which gives -384.
    EXPECT_NEAR(Centre().y, (-2.5f + 0.5f) * 192, 0.01f);
    // Those corners are 1 unit apart in x, or 192 pixels, and the radius is half of that.
    EXPECT_NEAR(Float("_Slider"), 96, 0.01f);
    // A frame passes before the colliders are counted, which gives a removal put off to the
    // frame's end time to happen.
    StepFrames(1);
    EXPECT_EQ(area.GetComponents<engine::SphereCollider>().size(), 1u) << "the measuring sphere is gone";
    EXPECT_FLOAT_EQ(area.GetComponent<engine::SphereCollider>()->radius(), 0.1f);
}

}  // namespace
