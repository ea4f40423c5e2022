/*
 * Drives the scene camera with simulated fingers and stepped frames, then reads its position, its
 * size and the scene events it sends. The fixture puts a downward-looking camera at a known place
 * and records the events, so pixel distances turn into world units by plain arithmetic. The tests
 * go from dragging, flicking and pinching to glides towards a target, which lock the interface
 * until they arrive, and on to taps that choose one of several stacked objects. Input is spread
 * over frames, so its speed matters: a slow drag ends still, a fast one glides on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "core/CoreFixture.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/MainCameraMgr.h"
#include "core/QEventSystem.h"
#include "core/SceneEvent.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "patients/CureResultType.h"
#include "ui/UIManager.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Pixels of the default 1080 x 1920 screen per world unit at orthographic size 13.
constexpr float kUnitsPerPixel = 26.0f / 1920.0f;
const Vector2 kCentre{540, 960};

// Records the four scene events in the order they arrive, for counting and for a look at the
// latest of a kind.
struct SceneEvents {
    struct Sent {
        int32_t key;
        std::string object;  // the first argument's object name; empty without arguments
    };
    std::vector<Sent> sent;

    // A first argument that is no GameObject leaves the name empty, just like a call without
    // arguments, so an empty name alone does not tell the two apart.
    void On(int32_t key, const QEventSystem::Args& args) {
        std::string name;
        if (!args.empty())
            if (auto* go = dynamic_cast<engine::GameObject*>(args[0].AsObject().Get())) name = go->name();
        sent.push_back({key, name});
    }
    int Count(SceneEvent key) const {
        int n = 0;
        for (const Sent& s : sent)
            n += s.key == static_cast<int32_t>(key);
        return n;
    }
    // Null when no such event came. The pointer leads into sent, so it ends with the next recorded
    // event or a clear.
    const Sent* Last(SceneEvent key) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->key == static_cast<int32_t>(key)) return &*it;
        return nullptr;
    }
};

// The size is the full extent around the centre: a height of 1 at y -0.5 puts the top face at 0.
// The box is returned so that a caller can reach its object or use it as a bound.
engine::BoxCollider& AddBox(const std::string& name, std::string_view layer, Vector3 centre, Vector3 size) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetLayer(engine::LayerMask::NameToLayer(layer));
    go.transform().SetPosition(centre);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size(size);
    return box;
}

// A camera 50 units above the origin looking straight down: screen right is world +x, screen up
// world +z.
class MainCameraCtrlTest : public CoreTest {
  protected:
    // The recorder is registered before the camera exists, so events sent from its creation on are
    // caught. Tag, place and angle are set before the components are added, so the controller
    // finds them ready when it is created.
    void SetUp() override {
        for (SceneEvent key :
             {SceneEvent::ClickDown, SceneEvent::ClickUp, SceneEvent::MoveScene, SceneEvent::ScaleScene})
            QEventSystem::RegisterEvent(key, &events, &SceneEvents::On);
        engine::GameObject& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.transform().SetPosition({0, 50, 0});
        go.transform().SetEulerAngles({90, 0, 0});
        camera = &go.AddComponent<engine::Camera>();
        camera->orthographicSize = 13;
        ctrl = &go.AddComponent<MainCameraCtrl>();
        StepFrames(1);  // start: the touch streams
    }

    // The bounds: a 40 x 40 inner box and a wide outer one, both flat at the ground.
    void AddBounds() {
        ctrl->CameraRange = &AddBox("CameraRange", "Ignore Raycast", {0, 0, 0}, {40, 0.1f, 40});
        ctrl->CameraRange2 = &AddBox("CameraRange2", "Ignore Raycast", {0, 0, 0}, {400, 0.1f, 400});
    }
    // Its top face lies at y 0, the height GroundUnder assumes. The tests that glide to a target
    // put this layer in place first.
    void AddLookGround() { AddBox("Ground", "CameraLook", {0, -0.5f, 0}, {1000, 1, 1000}); }

    Vector3 CameraPos() const { return camera->transform().position(); }
    // The ground point under a screen point.
    Vector3 GroundUnder(Vector2 screen) const {
        // Dropping the height is enough because the view is straight down: x and z are the same at
        // any depth.
        const Vector3 p = camera->ScreenToWorldPoint(Vector3(screen, 0));
        return {p.x, 0, p.z};
    }

    engine::InputSimulator input;
    SceneEvents events;
    engine::Camera* camera = nullptr;
    MainCameraCtrl* ctrl = nullptr;
};

TEST_F(MainCameraCtrlTest, CreationTakesTheCameraLayersAndScreenPoints) {
    EXPECT_EQ(MainCameraMgr::GetInstance().MainCamera(), camera);
    EXPECT_EQ(GameMgr::GetInstance().MainCameraCtrl(), ctrl)
        << "the game manager reaches the camera through it";
    EXPECT_EQ(ctrl->mainCamera, camera);
    // Two thirds up the screen, 1920 * 2 / 3 = 1280, so 320 pixels above the centre; at size 13
    // that is 320 * 26 / 1920 = 4.33 units, or 13 / 3.
    EXPECT_EQ(ctrl->m_upCenter, Vector2(540, 1280));
    EXPECT_EQ(ctrl->screenPos[3], Vector3(1080, 1920, 0));
    EXPECT_FALSE(engine::LayerMask::Contains(camera->cullingMask, engine::LayerMask::NameToLayer("UI")));
    for (const char* skipped : {"DoorBox", "Ghost"})
        EXPECT_FALSE(
            engine::LayerMask::Contains(ctrl->canClickLayer, engine::LayerMask::NameToLayer(skipped)))
            << skipped << " must not take taps";
    EXPECT_TRUE(engine::LayerMask::Contains(ctrl->canClickLayer, engine::LayerMask::NameToLayer("Role")));
}

TEST_F(MainCameraCtrlTest, DragPansAgainstTheFingerAndAnnouncesEveryStep) {
    const Vector2 from = kCentre + Vector2(-100, 50);
    input.Drag(from, from + Vector2(200, 0), 10);  // 20 px a frame: a slow drag, no glide
    // 200 pixels are 200 * 26 / 1920 = 2.71 units; the finger goes right, so the camera goes left
    // by as much.
    EXPECT_NEAR(CameraPos().x, -200 * kUnitsPerPixel, 1e-3f) << "the touched point stays under the finger";
    EXPECT_NEAR(CameraPos().z, 0, 1e-4f);
    EXPECT_FLOAT_EQ(CameraPos().y, 50) << "panning keeps the height";
    EXPECT_EQ(events.Count(SceneEvent::MoveScene), 10);
    EXPECT_EQ(events.Count(SceneEvent::ClickDown), 1);
}

TEST_F(MainCameraCtrlTest, PanningStopsAtTheBounds) {
    AddBounds();
    // The half height is the size itself, 13; the half width follows from the screen's shape, 13 *
    // 1080 / 1920 = 7.31. The view's edge, not its centre, stops at the box, so the camera may go
    // 20 - 7.31 = 12.69 along x and 20 - 13 = 7 along z.
    const float halfWidth = 13.0f * 1080 / 1920;
    struct Case {
        Vector2 fingerMove;
        int axis;  // 0: x, 2: z
        float expected;
    };
    // Each move is long enough to pass the limit by itself: 1000 pixels are 13.54 units against
    // 12.69, 1500 pixels are 20.31 against 7. The signs are opposite because the camera moves
    // against the finger.
    const Case cases[] = {
        {{1000, 0}, 0, -(20 - halfWidth)},
        {{-1000, 0}, 0, 20 - halfWidth},
        {{0, -1500}, 2, 20 - 13},
        {{0, 1500}, 2, -(20 - 13)},
    };
    for (const Case& c : cases) {
        camera->transform().SetPosition({0, 50, 0});
        // The path is centred so that both ends stay on the screen: 40 to 1040 across, 210 to 1710
        // upwards.
        input.Drag(kCentre - c.fingerMove * 0.5f, kCentre + c.fingerMove * 0.5f,
                   10);  // a flick: it glides on
        StepFrames(30);
        EXPECT_NEAR(CameraPos()[c.axis], c.expected, 1e-2f)
            << "finger move " << c.fingerMove.x << "," << c.fingerMove.y;
        EXPECT_EQ(ctrl->inertia, Vector3(0, 0, 0)) << "a bounds correction ends the glide";
    }
}

TEST_F(MainCameraCtrlTest, AFlickGlidesOnForAtMostAThirdOfASecondAndSlows) {
    input.Drag(kCentre, kCentre + Vector2(75, 0), 3);  // 25 px a frame: too fast for a tap
    const float afterRelease = CameraPos().x;
    std::vector<float> steps;
    for (int frame = 0; frame < 40; ++frame) {
        const float before = CameraPos().x;
        StepFrames(1);
        // Frames without movement are left out, so the list holds just the glide. A step is old
        // minus new x, which is positive as the camera drifts towards -x.
        if (CameraPos().x != before) steps.push_back(before - CameraPos().x);
    }
    ASSERT_FALSE(steps.empty()) << "the camera glides after the release";
    // At 60 frames a second, 20 frames are a third of a second.
    EXPECT_LE(steps.size(), 20u);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LT(steps[i], steps[i - 1]) << "the glide slows linearly";
    EXPECT_LT(CameraPos().x, afterRelease);
    EXPECT_EQ(events.Count(SceneEvent::ClickUp), 0) << "a flick is no tap";
}

TEST_F(MainCameraCtrlTest, PinchZoomStaysWithinTheSizeLimitsAndRestartsFromItsOwnFingers) {
    input.Pinch(kCentre, 200, 800, 20);  // fingers apart: zoom in
    StepFrames(1);                       // the fingers are gone
    EXPECT_FLOAT_EQ(camera->orthographicSize, ctrl->CamSizeMin);
    EXPECT_GT(events.Count(SceneEvent::ScaleScene), 0);
    EXPECT_EQ(ctrl->startScaleDelta, 0) << "lifting a finger ends the pinch";

    input.Pinch(kCentre, 800, 100, 20);  // together: zoom out
    StepFrames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, ctrl->CamSizeMax);

    // The distance does not change, so neither may the size. A distance of 100 left over from the
    // pinch before would make 300 look like a spread and zoom in.
    input.Pinch(kCentre, 300, 300, 10);  // fingers held still
    EXPECT_FLOAT_EQ(camera->orthographicSize, ctrl->CamSizeMax)
        << "a new pinch measures from its own fingers";
    EXPECT_EQ(events.Count(SceneEvent::ClickDown), 0) << "a pinch is no drag";
}

TEST_F(MainCameraCtrlTest, GlideBringsTheTargetUnderTheUpperCentreAndCallsBackOnce) {
    AddLookGround();
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({6, 0, 9});
    int arrived = 0, secondCallback = 0;
    ctrl->CameraLookAtTransform(&target.transform(), false, [&] { ++arrived; });
    // The glide under way is kept and its callback replaced, not queued: the first one is dropped
    // without a call.
    ctrl->CameraLookAtTransform(&target.transform(), false,
                                [&] { ++secondCallback; });  // same target: the newer callback
    EXPECT_TRUE(ctrl->CameraLookAt());

    StepFrames(120);
    EXPECT_EQ(arrived, 0) << "replaced by the second request for the same target";
    EXPECT_EQ(secondCallback, 1);
    // The target has to lie under the upper centre, not the middle: with 4.33 units between them
    // at size 13, the camera itself ends near x 6, z 9 - 4.33 = 4.67.
    const Vector3 under = GroundUnder(ctrl->m_upCenter);
    EXPECT_NEAR(under.x, 6, 0.01f);
    EXPECT_NEAR(under.z, 9, 0.01f);
    EXPECT_EQ(ctrl->LookAtTransform(), nullptr) << "the target is forgotten on arrival";
    EXPECT_TRUE(ctrl->CameraLookAt()) << "the state stays until the recover";

    ctrl->CameraRecoverState();
    StepFrames(60);
    EXPECT_TRUE(ctrl->CameraDefault());
    EXPECT_NEAR(camera->orthographicSize, ctrl->CamDefaultSize, 0.005f);
}

// A tutorial waits for the arrival of its glide: a request for the target the camera already
// follows still arrives, at the next glide step.
TEST_F(MainCameraCtrlTest, ARequestForTheTargetAlreadyFollowedCallsBackAtTheNextGlideStep) {
    AddLookGround();
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({6, 0, 9});
    // The last argument false keeps the target after arrival, which the assertion below depends
    // on; the default forgets it, as the test above shows.
    ctrl->CameraLookAtTransform(&target.transform(), false, {}, false);  // keeps following
    StepFrames(120);
    ASSERT_EQ(ctrl->LookAtTransform(), &target.transform());
    int arrived = 0;
    // The camera has no way left to go, so an arrival noticed just through movement would not come
    // and the waiting caller would hang.
    ctrl->CameraLookAtTransform(
        &target.transform(), false, [&] { ++arrived; }, true);
    StepFrames(1);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(UIManager::GetInstance().IsLocking()) << "the glide's lock ends with its arrival";
    StepFrames(5);
    EXPECT_EQ(arrived, 1) << "once";
}

TEST_F(MainCameraCtrlTest, ZoomGlideZoomsInAndRecoverZoomsBack) {
    AddLookGround();
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({-20, 0, 30});
    bool arrived = false;
    ctrl->CameraZoomLookAt(&target.transform(), [&] { arrived = true; });
    StepFrames(120);
    EXPECT_TRUE(arrived);
    EXPECT_LT(camera->orthographicSize, 10.5f);
    EXPECT_GE(camera->orthographicSize, ctrl->CamSizeMin);
    ctrl->CameraRecoverState();
    StepFrames(60);
    EXPECT_TRUE(ctrl->CameraDefault());
    EXPECT_NEAR(camera->orthographicSize, 13, 0.005f);
}

TEST_F(MainCameraCtrlTest, ADestroyedTargetEndsTheGlideWithItsCallback) {
    AddLookGround();
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({40, 0, 40});
    int arrived = 0;
    ctrl->CameraLookAtTransform(&target.transform(), false, [&] { ++arrived; });
    StepFrames(2);
    engine::Destroy(&target);
    // The lost target counts as an arrival: a caller that waits for the callback is released, and
    // once.
    StepFrames(3);
    EXPECT_EQ(arrived, 1);
}

TEST_F(MainCameraCtrlTest, ASuccessfulCureOfTheFollowedPatientStopsTheFollowing) {
    AddLookGround();
    engine::GameObject& patient = engine::GameObject::Create("Patient");
    auto& body = patient.AddComponent<engine::BoxCollider>();
    ctrl->CameraLookAtTransform(&patient.transform(), false, {}, false);  // keeps following
    StepFrames(60);
    ASSERT_EQ(ctrl->LookAtTransform(), &patient.transform());

    // The event carries the patient's collider, not the followed transform, so the two are matched
    // through the object they share.
    QEventSystem::SendEvent(GameEvent::CurePatient,
                            {engine::Value(&body), engine::Value(CureResultType::Failed)});
    EXPECT_EQ(ctrl->LookAtTransform(), &patient.transform()) << "a failed cure keeps the following";
    QEventSystem::SendEvent(GameEvent::CurePatient,
                            {engine::Value(&body), engine::Value(CureResultType::Success)});
    EXPECT_EQ(ctrl->LookAtTransform(), nullptr);
}

TEST_F(MainCameraCtrlTest, DragsAndPinchesWaitWhileTheCameraGlides) {
    AddLookGround();
    engine::GameObject& target = engine::GameObject::Create("Target");
    // 4.33 units up is where the upper centre already points, so the glide itself has no distance
    // to cover and a change of position below could come just from the input.
    target.transform().SetPosition({0, 0, 13.0f / 3});  // already under the upper centre
    ctrl->CameraLookAtTransform(&target.transform(), false, {}, false);
    StepFrames(5);
    ASSERT_TRUE(UIManager::GetInstance().IsLocking()) << "a glide locks the interface";
    const Vector3 before = CameraPos();
    input.Drag(kCentre, kCentre + Vector2(300, 0), 10);
    input.Pinch(kCentre, 200, 800, 10);
    EXPECT_NEAR(glm::distance(CameraPos(), before), 0, 1e-3f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 13);
    EXPECT_EQ(events.Count(SceneEvent::MoveScene), 0);
    EXPECT_EQ(events.Count(SceneEvent::ClickDown), 0)
        << "the glide locks the interface, and a locked interface keeps touches from the scene";
}

TEST_F(MainCameraCtrlTest, AGlideReleasesOnlyItsOwnLockOfTheInterface) {
    AddLookGround();
    UIManager& ui = UIManager::GetInstance();
    for (const bool tutorialLocked : {false, true}) {
        SCOPED_TRACE(tutorialLocked);
        engine::GameObject& target = engine::GameObject::Create("Target");
        // The two rounds use opposite sides, -4 and then 4, so the second glide has 8 units to
        // cover and is not over before it starts.
        target.transform().SetPosition({tutorialLocked ? 4.0f : -4.0f, 0, 13.0f / 3});
        if (tutorialLocked) ui.LockUI(true, UILockOwner::Guide);
        int arrived = 0;
        ctrl->CameraLookAtTransform(&target.transform(), false, [&] { ++arrived; });
        StepFrames(120);
        ASSERT_EQ(arrived, 1);
        EXPECT_FALSE(ui.IsLocking(UILockOwner::Camera));
        // Asked without an owner, the lock counts whoever holds it; asked with one, as above, that
        // owner's alone.
        EXPECT_EQ(ui.IsLocking(), tutorialLocked) << "the tutorial's lock outlasts the glide";
        ui.LockUI(false, UILockOwner::Guide);
        EXPECT_FALSE(ui.IsLocking());
    }
}

TEST_F(MainCameraCtrlTest, ADragOnTheInterfaceNeitherPansNorTouchesTheScene) {
    engine::EventSystem::Get();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas", nullptr, true);
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = engine::GameObject::Create("panel", &canvas.transform(), true);
    panel.rectTransform()->sizeDelta = {400, 400};  // around the screen centre
    panel.AddComponent<engine::Image>();
    StepFrames(1);

    // The panel reaches 200 pixels to either side, 340 to 740, so the finger stays on it from 540
    // to 690; the second drag starts at 840, past the edge.
    input.Drag(kCentre, kCentre + Vector2(150, 0), 10);
    EXPECT_EQ(CameraPos(), Vector3(0, 50, 0));
    EXPECT_EQ(events.Count(SceneEvent::ClickDown), 0);
    EXPECT_EQ(events.Count(SceneEvent::MoveScene), 0);

    input.Drag(kCentre + Vector2(300, 0), kCentre + Vector2(400, 0), 10);  // beside the panel
    EXPECT_EQ(events.Count(SceneEvent::ClickDown), 1);
    EXPECT_LT(CameraPos().x, 0);
}

TEST_F(MainCameraCtrlTest, RenderTextureIsHalfTheScreenAndKept) {
    const engine::RenderTexture& texture = ctrl->GetRenderTexture();
    EXPECT_EQ(texture, (engine::RenderTexture{540, 960, 24}));
    ctrl->CameraOpenRenderTexture();
    EXPECT_EQ(camera->targetTexture(), texture);
    ctrl->CameraCloseRenderTexture();
    EXPECT_FALSE(camera->targetTexture().has_value());
    ctrl->OpenCamera(false);
    EXPECT_FALSE(camera->enabled());
}

// Taps: objects stacked on the ray under the screen centre, the highest first hit. An ordinary
// character gives way to a department's box; a ghost, a spy or the grim reaper does not.
TEST_F(MainCameraCtrlTest, ATapPrefersCoinThenObjectThenDepartment) {
    struct Stacked {
        const char* name;
        const char* layer;
        // The height of the box centre; seen from above, the larger one is hit first.
        float height;
        std::optional<RoleType> character = std::nullopt;
    };
    struct Case {
        std::vector<Stacked> objects;
        std::string expected;  // empty: ClickUp without arguments
    };
    // The first row has the coin lowest, at 1 under a sign at 6, and it still wins, so the layer
    // outranks the order of hits. The third row's door and ghost lie on layers that take no taps,
    // so the department below gets it. The nurse gives way when a department lies below her and
    // takes the tap when none does.
    const std::vector<Case> cases = {
        {{{"sign", "Default", 6}, {"coin", "Money", 1}, {"department", "Department", 3}}, "coin"},
        {{{"sign", "Default", 6}, {"department", "Department", 3}}, "sign"},
        {{{"door", "DoorBox", 6}, {"ghost", "Ghost", 5}, {"department", "Department", 3}}, "department"},
        {{{"nurse", "Default", 6, RoleType::Nurse}, {"department", "Department", 3}}, "department"},
        {{{"nurse", "Default", 6, RoleType::Nurse}}, "nurse"},
        {{{"spy", "Default", 6, RoleType::Spy}, {"department", "Department", 3}}, "spy"},
        {{{"reaper", "Default", 6, RoleType::Death}, {"department", "Department", 3}}, "reaper"},
        {{{"door", "DoorBox", 6}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        std::vector<engine::GameObject*> made;
        for (const Stacked& s : c.objects) {
            made.push_back(&AddBox(s.name, s.layer, {0, s.height, 0}, {1, 1, 1}).gameObject());
            if (s.character) {
                RoleBase& role = made.back()->AddComponent<RoleBase>();
                role.RegisterComponent();
                role.GetRoleData()->RoleType(*s.character);
            }
        }
        events.sent.clear();
        input.Tap(kCentre);
        // Fatal on failure, because Last would give null on the next line and be dereferenced.
        ASSERT_EQ(events.Count(SceneEvent::ClickUp), 1) << "expected " << c.expected;
        EXPECT_EQ(events.Last(SceneEvent::ClickUp)->object, c.expected);
        EXPECT_EQ(events.Count(SceneEvent::ClickDown), 1);
        // Gone at once, so the next case's ray does not meet this case's boxes.
        for (engine::GameObject* go : made)
            engine::DestroyImmediate(go);
    }
}

TEST_F(MainCameraCtrlTest, AReleaseTooFarFromItsPressSendsNoObject) {
    struct Case {
        bool onObject;
        float travel;  // pixels; the limit is 1920 / 48 = 40
        int clickUps;
        std::string object;
    };
    const Case cases[] = {
        {true, 30, 1, "sign"},
        {true, 60, 0, ""},
        {false, 60, 1, ""},  // empty ground: ClickUp without arguments whatever the travel
    };
    for (const Case& c : cases) {
        // The drag before has panned the camera, by 60 * 26 / 1920 = 0.81 units for 60 pixels; a
        // sign 1 unit wide at the origin would then no longer lie under the press.
        camera->transform().SetPosition({0, 50, 0});
        engine::GameObject* sign =
            c.onObject ? &AddBox("sign", "Default", {0, 1, 0}, {1, 1, 1}).gameObject() : nullptr;
        events.sent.clear();
        input.Drag(kCentre, kCentre + Vector2(c.travel, 0), 30);  // slow: the finger ends still
        EXPECT_EQ(events.Count(SceneEvent::ClickUp), c.clickUps) << "travel " << c.travel;
        if (c.clickUps) {
            EXPECT_EQ(events.Last(SceneEvent::ClickUp)->object, c.object);
        }
        if (sign) engine::DestroyImmediate(sign);
    }
}

}  // namespace
