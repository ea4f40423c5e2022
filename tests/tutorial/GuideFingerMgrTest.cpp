// The tutorial's pointing finger: where it starts and slides to over a widget and over a scene
// object, its turn per direction, one finger per target name, the pages that stop it, its pool, and
// that a stopped finger (or one whose target is gone) costs nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "tutorial/GuideFingerMgr.h"
#include "ui/PageType.h"
#include "ui/UIEvent.h"
#include "ui/UIFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The hand's and the arrow's native sizes in the main atlas.
const Vector2 kHand{128, 160};
// The expected positions add half of these sizes, so a sprite of another size shifts the expected
// starts and ends in the tests below.
const Vector2 kArrow{96, 128};

// Drives the finger manager directly, without a guide or handler, so that placement, sharing and
// pooling are tested apart from the steps that ask for fingers.
class GuideFingerTest : public UITest {
  protected:
    GuideFingerMgr& fingers() { return GuideFingerMgr::GetInstance(); }

    // A widget of `size` at `at` on the Normal band (stretched over the root, as the Guide band is).
    engine::Transform& Widget(const std::string& name, Vector2 at, Vector2 size) {
        // The name matters as much as the object: fingers are kept by target name, so two widgets
        // given the same name share one finger.
        auto& go = engine::GameObject::Create(name, ui().GetBandCanvas(PageType::Normal), true);
        engine::RectTransform& rt = *go.rectTransform();
        rt.sizeDelta = size;
        rt.anchoredPosition = at;
        return rt;
    }

    // An orthographic scene camera at z -10 on a 1080 x 1920 screen: 192 interface units a world unit.
    void SceneCamera() {
        // The camera keeps its default settings, and the expected positions rely on a view 10
        // world units high: 1920 / 192 = 10, and 1080 / 192 = 5.625 across.
        engine::Screen::SetResolution(1080, 1920);
        auto& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.transform().SetLocalPosition({0, 0, -10});
        go.AddComponent<engine::Camera>();
    }

    // Syncs the layout before reading, so that the position checks do not depend on whether a
    // layout pass has run since the finger last moved.
    static Vector2 At(engine::GameObject* finger) {
        engine::RectTransform& rt = *finger->rectTransform();
        engine::RectLayout::Sync(rt);
        return rt.anchoredPosition;
    }
    // Reads the fade through the image's colour; the finger must have an Image, as the pointer is
    // not checked.
    static float Alpha(engine::GameObject* finger) { return finger->GetComponent<engine::Image>()->color.a; }

    // Allows half an interface unit on each axis, since positions are sampled from a running tween
    // and go through layout arithmetic.
    static void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
    }
};

TEST_F(GuideFingerTest, AFingerOnAWidgetStartsBeyondItsEdgeAndSlidesTowardsItInALoop) {
    engine::Transform& widget = Widget("btn_buy", {50, 80}, {200, 90});
    // Counted before the finger is shown, so the check below measures what the finger adds and not
    // what the interface already runs.
    const int32_t tweensBefore = engine::TweenService::Current().ActiveCount();
    // The third argument is true for an interface widget and false for a scene object; the fourth
    // picks the arrow sprite instead of the hand.
    fingers().ShowFinger(&widget, Direction::Up, true, false);

    engine::GameObject* finger = fingers().GetFingerObjByTransform(&widget);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->name(), "guide_finger0");
    EXPECT_EQ(finger->transform().parent(), ui().GetBandCanvas(PageType::Guide)) << "above every page";
    const auto* image = finger->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->spriteName, "img_guide_finger");
    EXPECT_FALSE(image->raycastTarget) << "touches go through to the target";
    const auto* canvas = engine::Canvas::On(*finger);
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(static_cast<int32_t>(canvas->sortingOrder), 6999);
    EXPECT_EQ(engine::TweenService::Current().ActiveCount(), tweensBefore + 1) << "one loop per finger";

    // Below the widget by half of both heights and 100 units, sliding up a third of its height + 100.
    const Vector2 start{50, 80 - ((90 + kHand.y) / 2 + 100)};
    // In numbers the finger goes from y -145 to y -15. With both centred on their positions, its
    // top edge starts at -65, 100 below the widget's lower edge at 35, and ends at 65, a third of
    // the widget's height inside it.
    const Vector2 end = start + Vector2(0, 90.0f / 3 + 100);
    ExpectNear(At(finger), start, "start");
    EXPECT_FLOAT_EQ(Alpha(finger), 0) << "it fades in";
    // The steps add up along the loop: shown at 0.3 s, slide done at 1.0 s, faded out at 1.3 s,
    // back at the start at 1.85 s and shown again at 2.15 s.
    StepSeconds(0.3);
    EXPECT_NEAR(Alpha(finger), 1, 0.05f);
    StepSeconds(0.7);
    ExpectNear(At(finger), end, "end of the slide");
    StepSeconds(0.3);
    EXPECT_NEAR(Alpha(finger), 0, 0.05f) << "faded out";
    StepSeconds(0.55);
    ExpectNear(At(finger), start, "the next cycle starts over");
    StepSeconds(0.3);
    EXPECT_NEAR(Alpha(finger), 1, 0.05f);
}

TEST_F(GuideFingerTest, EachDirectionTurnsMirrorsAndPlacesTheFinger) {
    struct Case {
        Direction dir;
        float angle;
        float scaleX;
        Vector2 start, end;
    };
    // A 300 x 120 widget at the origin; the arrow is 96 x 128.
    const float wT = 300, hT = 120;
    // For Up the start is -((120 + 128) / 2 + 100) = -224 and the end -224 + 40 + 100 = -84. For
    // Left it is (300 + 96) / 2 + 100 = 298, ending at 98: the arrow's unturned width counts even
    // though it is turned by 90 degrees. None stays on the target's centre.
    const Case cases[] = {
        {Direction::Up,
         0,
         1,
         {0, -((hT + kArrow.y) / 2 + 100)},
         {0, -((hT + kArrow.y) / 2 + 100) + hT / 3 + 100}},
        {Direction::Down,
         180,
         -1,
         {0, (hT + kArrow.y) / 2 + 100},
         {0, (hT + kArrow.y) / 2 + 100 - hT / 3 - 100}},
        {Direction::Left,
         90,
         -1,
         {(wT + kArrow.x) / 2 + 100, 0},
         {(wT + kArrow.x) / 2 + 100 - wT / 3 - 100, 0}},
        {Direction::Right,
         270,
         1,
         {-((wT + kArrow.x) / 2 + 100), 0},
         {-((wT + kArrow.x) / 2 + 100) + wT / 3 + 100, 0}},
        {Direction::None, 0, 1, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const std::string what(engine::ToString(c.dir));
        // A name of its own per direction keeps the cases apart, as fingers are looked up by
        // target name.
        engine::Transform& widget = Widget("target" + what, {0, 0}, {wT, hT});
        fingers().ShowFinger(&widget, c.dir, true, true);
        engine::GameObject* finger = fingers().GetFingerObjByTransform(&widget);
        ASSERT_NE(finger, nullptr) << what;
        EXPECT_EQ(finger->GetComponent<engine::Image>()->spriteName, "h_guide_arrow") << what;
        EXPECT_NEAR(finger->transform().localEulerAngles().z, c.angle, 0.01f) << what;
        EXPECT_EQ(finger->transform().localScale(), Vector3(c.scaleX, 1, 1)) << what;
        ExpectNear(At(finger), c.start, what + " start");
        StepSeconds(1.0);
        ExpectNear(At(finger), c.end, what + " end");
        // Sends the finger back to the pool, so the next case reuses it and also proves that the
        // turn, mirror and place of the last direction are overwritten.
        fingers().StopAllFingers();
    }
}

TEST_F(GuideFingerTest, AFingerOnASceneObjectStandsWhereTheMainCameraSeesIt) {
    ui();
    SceneCamera();
    // 2.8125 world units right of the centre is the screen's right edge: x 540 on the root.
    auto& bed = engine::GameObject::Create("bed");
    bed.transform().SetPosition({2.8125f, 0, 0});
    fingers().ShowFinger(&bed.transform(), Direction::Up, false, false);
    engine::GameObject* finger = fingers().GetFingerObjByTransform(&bed.transform());
    ASSERT_NE(finger, nullptr);
    // No collider: no size, so 100 units beyond the centre plus half the finger, sliding 100.
    const Vector2 start{540, -(kHand.y / 2 + 100)};
    // Here y starts at -(160 / 2 + 100) = -180, and a slide of 0 / 3 + 100 ends at -80.
    ExpectNear(At(finger), start, "start without a collider");
    StepSeconds(1.0);
    ExpectNear(At(finger), start + Vector2(0, 100), "end without a collider");

    // With a box collider the object counts as 300 x 300.
    auto& litter = engine::GameObject::Create("litter");
    litter.transform().SetPosition({0, -2.5f, 0});  // y -480 on the root
    // The collider keeps its default size; having one is what makes the object count as 300 x 300.
    litter.AddComponent<engine::BoxCollider>();
    fingers().ShowFinger(&litter.transform(), Direction::Left, false, false);
    finger = fingers().GetFingerObjByTransform(&litter.transform());
    ASSERT_NE(finger, nullptr);
    // That is x (300 + 128) / 2 + 100 = 314, and the slide of 300 / 3 + 100 = 200 to the left ends
    // at 114.
    const Vector2 boxStart{(300 + kHand.x) / 2 + 100, -480};
    ExpectNear(At(finger), boxStart, "start with a collider");
    StepSeconds(1.0);
    ExpectNear(At(finger), boxStart - Vector2(300.0f / 3 + 100, 0), "end with a collider");
}

TEST_F(GuideFingerTest, OneFingerPerNameAndNoneForANamelessOrMissingTarget) {
    engine::Transform& first = Widget("item", {0, 0}, {100, 100});
    engine::Transform& second = Widget("item", {400, 400}, {100, 100});
    fingers().ShowFinger(&first, Direction::Up, true, false);
    engine::GameObject* finger = fingers().GetFingerObjByTransform(&first);
    ASSERT_NE(finger, nullptr);
    const Vector2 at = At(finger);

    // Asks for another direction and the arrow sprite on purpose: while a finger is active for the
    // name, the later request must change nothing about it.
    fingers().ShowFinger(&second, Direction::Down, true, true);
    EXPECT_EQ(fingers().GetFingerObjByTransform(&second), finger) << "the same name shares the finger";
    EXPECT_EQ(finger->GetComponent<engine::Image>()->spriteName, "img_guide_finger");
    EXPECT_EQ(finger->transform().localScale(), Vector3(1, 1, 1)) << "the first keeps its direction";
    ExpectNear(At(finger), at, "and its place");

    // Stopping through the second widget ends the shared finger for the first one as well, so
    // neither may still count as active.
    fingers().StopFinger(&second);
    EXPECT_FALSE(fingers().IsFingerActive(&first));
    EXPECT_FALSE(fingers().IsFingerActive(&second));

    // Without a name there is no key to keep a finger under, so the request is dropped. A null
    // target has to be tolerated by showing, querying and stopping alike.
    engine::Transform& nameless = Widget("", {0, 0}, {100, 100});
    fingers().ShowFinger(&nameless, Direction::Up, true, false);
    fingers().ShowFinger(nullptr, Direction::Up, true, false);
    EXPECT_FALSE(fingers().IsFingerActive(&nameless));
    EXPECT_FALSE(fingers().IsFingerActive(nullptr));
    EXPECT_EQ(fingers().GetFingerObjByTransform(nullptr), nullptr);
    fingers().StopFinger(nullptr);
    // The one pooled finger is the shared one stopped above. A request that had taken it would
    // leave 0 here, and one that had made and returned another would leave 2.
    EXPECT_EQ(fingers().PooledCount(), 1u) << "no finger was made for them";
}

TEST_F(GuideFingerTest, OpeningAPageStopsTheFingersButTheDialogueAndTheMoneyEffect) {
    engine::Transform& widget = Widget("btn_ok", {0, 0}, {100, 100});
    fingers().ShowFinger(&widget, Direction::Right, true, false);
    // The two exempt names go first, while the finger is still up; UIShop comes last because it
    // ends the finger for good.
    for (const char* kept : {"UIPlotDialogue", "UIMoneyEffect"}) {
        // Sent by hand, without opening a page: the name in the event's first argument is what
        // decides whether the fingers stop.
        QEventSystem::SendEvent(UIEvent::OpenPage, {engine::Value(std::string(kept))});
        EXPECT_TRUE(fingers().IsFingerActive(&widget)) << kept;
    }
    QEventSystem::SendEvent(UIEvent::OpenPage, {engine::Value(std::string("UIShop"))});
    EXPECT_FALSE(fingers().IsFingerActive(&widget));
}

TEST_F(GuideFingerTest, StoppedFingersArePooledReusedAndCostNothing) {
    const int32_t tweensBefore = engine::TweenService::Current().ActiveCount();
    engine::Transform& a = Widget("a", {0, 0}, {100, 100});
    engine::Transform& b = Widget("b", {0, 0}, {100, 100});
    fingers().ShowFinger(&a, Direction::Up, true, false);
    fingers().ShowFinger(&b, Direction::Down, true, false);
    engine::GameObject* fingerA = fingers().GetFingerObjByTransform(&a);
    engine::GameObject* fingerB = fingers().GetFingerObjByTransform(&b);
    ASSERT_NE(fingerA, fingerB);
    // Names count up as fingers are made, so the second one made is number 1.
    EXPECT_EQ(fingerB->name(), "guide_finger1");
    StepSeconds(0.5);

    fingers().StopAllFingers();
    EXPECT_FALSE(fingers().IsFingerActive(&a));
    EXPECT_FALSE(fingers().IsFingerActive(&b));
    EXPECT_EQ(fingers().PooledCount(), 2u) << "every finger ever made";
    // Stopping both detaches and deactivates the finger, since each carries a Canvas and would
    // otherwise still be drawn without a parent.
    for (engine::GameObject* finger : {fingerA, fingerB}) {
        EXPECT_EQ(finger->transform().parent(), nullptr) << "off the Guide band";
        EXPECT_FALSE(finger->activeSelf()) << "a loose finger is not drawn as a canvas of its own";
    }
    EXPECT_EQ(engine::TweenService::Current().ActiveCount(), tweensBefore) << "no tween on a pooled finger";
    const Vector2 where = At(fingerA);
    // Runs longer than one whole loop of the finger, so a tween left behind would get the chance
    // to move it.
    StepSeconds(2.0);
    ExpectNear(At(fingerA), where, "a stopped finger stands still");
    fingers().StopAllFingers();  // nothing shown: nothing happens
    EXPECT_EQ(fingers().PooledCount(), 2u);

    // Taken back from the end of the pool, with the sprite set again and the loop from the start.
    fingers().ShowFinger(&a, Direction::Up, true, true);
    // The pool is last in, first out: a's finger went back first and b's second, so a now gets the
    // object that pointed at b. A finger pointer kept over a stop may therefore belong to another
    // target.
    EXPECT_EQ(fingers().GetFingerObjByTransform(&a), fingerB);
    EXPECT_TRUE(fingerB->activeInHierarchy());
    EXPECT_EQ(fingerB->GetComponent<engine::Image>()->spriteName, "h_guide_arrow");
    // This finger last pointed Down, which mirrors it to a scale of -1, so the 1 shows that reuse
    // sets the direction afresh.
    EXPECT_EQ(fingerB->transform().localScale(), Vector3(1, 1, 1)) << "turned for its new direction";
    EXPECT_FLOAT_EQ(Alpha(fingerB), 0);
    // The count covers idle fingers and not those in use: it was 2, and one has been taken out.
    EXPECT_EQ(fingers().PooledCount(), 1u);
}

TEST_F(GuideFingerTest, AFingerWhoseTargetIsGoneStopsAtTheEndOfItsCycle) {
    engine::Transform& coin = Widget("coin", {0, 0}, {100, 100});
    engine::Transform& page = Widget("page", {0, 0}, {100, 100});
    fingers().ShowFinger(&coin, Direction::Up, true, false);
    fingers().ShowFinger(&page, Direction::Up, true, false);
    // Fetched while the finger is up, so that the object can still be inspected after it has gone
    // back to the pool.
    engine::GameObject* pageFinger = fingers().GetFingerObjByTransform(&page);
    const int32_t tweensShown = engine::TweenService::Current().ActiveCount();

    // Covers two ways to lose a target: destroyed outright, or still existing but inactive. The
    // coin reference dangles from here on and must not be used again.
    engine::DestroyImmediate(&coin.gameObject());
    page.gameObject().SetActive(false);
    // Long enough for one loop to finish, as the target is looked at when a cycle ends and not on
    // the frame it disappears.
    StepSeconds(1.9);
    EXPECT_EQ(fingers().PooledCount(), 2u) << "both targets are gone: both fingers are back in the pool";
    EXPECT_FALSE(pageFinger->activeSelf());
    EXPECT_FALSE(fingers().IsFingerActive(&page));
    // The count was taken with both loops running, so two fewer means that neither finger left a
    // tween behind.
    EXPECT_EQ(engine::TweenService::Current().ActiveCount(), tweensShown - 2);
}

TEST_F(GuideFingerTest, AFingerTakenByASceneChangeIsReplacedByANewOne) {
    engine::Transform& widget = Widget("btn", {0, 0}, {100, 100});
    fingers().ShowFinger(&widget, Direction::Up, true, false);
    engine::GameObject* old = fingers().GetFingerObjByTransform(&widget);
    fingers().StopAllFingers();
    // The finger is destroyed while it lies in the pool, which leaves a dead entry there. The next
    // ShowFinger has to pass over it and make a new object.
    engine::DestroyImmediate(old);  // the scene it lay in is unloaded

    fingers().ShowFinger(&widget, Direction::Up, true, false);
    engine::GameObject* finger = fingers().GetFingerObjByTransform(&widget);
    ASSERT_NE(finger, nullptr);
    // Tells the new finger by its number and not by comparing pointers, since a new object may be
    // given the freed address of the old one.
    EXPECT_EQ(finger->name(), "guide_finger1");
    // Lasts past the end of a cycle, where a finger without a target would stop; with its widget
    // still there, this one goes on.
    StepSeconds(2.0);
    EXPECT_TRUE(fingers().IsFingerActive(&widget));
}

}  // namespace
