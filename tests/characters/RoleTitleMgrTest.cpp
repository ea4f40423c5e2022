// Overhead titles: where they stand, how long they last, and that a pooled title never carries
// the timers of its previous use.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "characters/RoleTitleFixture.h"
#include "characters/UIPointMapper.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "patients/Patient.h"
#include "ui/UIRoleTitle.h"

namespace {

using engine::Vector3;

// Where a title waits between being taken from its pool and its first placement.
constexpr Vector3 kParked{RoleTitleMgr::kParked, RoleTitleMgr::kParked, RoleTitleMgr::kParked};

// Reads how full a ring is, from 0 to 1. It relies on the filling image being the ring's first
// child.
float Fill(const engine::Transform* ring) {
    return ring->GetChild(0)->gameObject().GetComponent<engine::Image>()->fillAmount;
}

class RoleTitleMgrTest : public RoleTitleTestBase {
  protected:
    UIRoleTitle& Page() { return *ui().GetPage<UIRoleTitle>(); }
    // Null when the character's talk slot is empty, which the tests use to see that a title has
    // gone.
    engine::Transform* Talk(RoleBase& role) { return titles().GetRoleTalkTransform(&role.transform()); }
    // Copies shown under a template's container (the hidden template itself not counted).
    static int ShownCopies(const engine::RectTransform* container) {
        // activeSelf reads the copy's own flag, so a copy handed out still counts when one of its
        // parents is hidden.
        int n = 0;
        for (const engine::Transform* child : container->children())
            n += child->gameObject().activeSelf();
        return n;
    }
};

// Four kinds of title go through the same two steps: created at the parked spot, then placed by
// the next frame over the object they follow.
TEST_F(RoleTitleMgrTest, TitlesWaitOffScreenThenStandOverWhatTheyFollow) {
    RoleBase& nurse = Role("nurse", {0.5f, 0, 0});
    RoleBase& spy = Role("spy", {-1, -2, 0});
    engine::Transform& device = Thing("device", {1, -3, 0});
    titles().AddCureTime(&nurse, 5);
    titles().AddEmojiEvent(&spy, 1);
    titles().AddSpyHpBar(&spy);
    titles().AddFixDepartmentTime(&device);
    engine::Transform* ring = Talk(nurse);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->localPosition(), kParked) << "never shown at a stale place before its first placement";
    EXPECT_EQ(ring->gameObject().name(), "nurse");
    EXPECT_EQ(titles().GetFixDepartmentRing(&device)->gameObject().name(), "device");

    // Titles are placed by the frame's update, so the parked position has to be checked before
    // this step and the real one after it.
    StepFrames(1);
    struct Case {
        engine::Transform* title;
        Vector3 world;
        const char* what;
    };
    // Titles over characters stand 1.5 world units above them and a repair ring stands 3 above its
    // device: the spy at y -2 gives -0.5, the device at y -3 gives 0. For the nurse at x 0.5, the
    // ring is expected at 96 by 288 interface units, 192 to the world unit.
    for (const Case& c : {Case{ring, {0.5f, 1.5f, 0}, "progress ring"},
                          Case{titles().GetMoodBubble(&spy), {-1, -0.5f, 0}, "emoji"},
                          Case{&titles().GetSpyHpBar(&spy)->transform(), {-1, -0.5f, 0}, "spy health bar"},
                          Case{titles().GetFixDepartmentRing(&device), {1, 0, 0}, "repair ring"}})
        ExpectOver(c.title, c.world, c.what);

    nurse.transform().SetPosition({-0.5f, 1, 0});
    StepFrames(1);
    ExpectOver(ring, {-0.5f, 2.5f, 0}, "the ring follows its character");
}

// UIPointMapper works out the projection once and maps many points with it, while
// CSUtils::Convert3DWorldPosToUIPos converts one point at a time. Both have to give the same place
// for every mix of scene camera, canvas mode and canvas camera listed here.
TEST_F(RoleTitleMgrTest, TheFramesMapperAgreesWithTheProjectionOfEachPoint) {
    auto& canvasCamera = engine::GameObject::Create("UI Camera");
    // The canvas camera stands well away from the scene camera, so a mapping that confused the two
    // or dropped this offset would miss by hundreds of units.
    canvasCamera.transform().SetLocalPosition({500, -300, -50});
    canvasCamera.AddComponent<engine::Camera>().orthographicSize = 960;
    engine::Camera& scene = *CameraObject().GetComponent<engine::Camera>();
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 euler;
        bool orthographic;
        bool canvasCamera;
        bool canvasOrthographic;
    };
    // Carries the mapper of the previous case into the next one, where it is out of date because
    // the cameras or the canvas have changed in between.
    std::optional<UIPointMapper> last;
    for (const Case& c :
         {Case{"moved", {3, -2, -10}, {0, 0, 0}, true, false, true},
          Case{"looking down as in the hospital", {-22, 50, -11}, {90, 0, 0}, true, false, true},
          Case{"turned and tilted", {1, 2, -8}, {20, -35, 10}, true, false, true},
          Case{"perspective", {0.5f, 1, -12}, {10, 5, 0}, false, false, true},
          Case{"on a camera canvas", {3, -2, -10}, {0, 0, 0}, true, true, true},
          Case{"perspective on a camera canvas", {0.5f, 1, -12}, {10, 5, 0}, false, true, true},
          Case{"on a perspective camera canvas", {3, -2, -10}, {0, 0, 0}, true, true, false}}) {
        CameraObject().transform().SetLocalPosition(c.at);
        CameraObject().transform().SetLocalEulerAngles(c.euler);
        scene.orthographic = c.orthographic;
        scene.orthographicSize = 7;
        canvasCamera.GetComponent<engine::Camera>()->orthographic = c.canvasOrthographic;
        engine::Canvas& canvas = *ui().GetCanvas();
        canvas.renderMode =
            c.canvasCamera ? engine::RenderMode::ScreenSpaceCamera : engine::RenderMode::ScreenSpaceOverlay;
        canvas.worldCamera = c.canvasCamera ? canvasCamera.GetComponent<engine::Camera>() : nullptr;
        const std::optional<UIPointMapper> mapper = UIPointMapper::ForThisFrame();
        ASSERT_TRUE(mapper.has_value()) << c.what;
        for (const Vector3 p :
             {Vector3{0, 0, 0}, Vector3{4.5f, -3, 2}, Vector3{-20, 11, -1}, Vector3{-22, 0, 9}}) {
            const engine::Vector2 expected = CSUtils::Convert3DWorldPosToUIPos(p);
            const engine::Vector2 mapped = mapper->Map(p);
            // The tolerance grows with the distance from the origin, since float error does too: a
            // point expected 2000 units out may differ by 0.02, one within a unit of the origin by
            // 0.00001.
            const float tolerance = 1e-5f * std::max(1.0f, glm::length(expected));
            EXPECT_NEAR(mapped.x, expected.x, tolerance) << c.what;
            EXPECT_NEAR(mapped.y, expected.y, tolerance) << c.what;
        }
        // The fold stands for the whole mapping in comparisons. It exists only with an
        // orthographic canvas camera, so the last case has none, and its fold comparisons below
        // then compare empty with empty.
        EXPECT_EQ(mapper->fold().has_value(), c.canvasOrthographic) << c.what;
        EXPECT_EQ(mapper->fold(), UIPointMapper::ForThisFrame()->fold())
            << c.what << ": nothing moved, nothing maps elsewhere";
        // Handing in an older mapper allows its mapping to be taken again, which is right only if
        // nothing has changed. Here the case has changed, so the result must equal the one made
        // from scratch.
        if (last) {
            const std::optional<UIPointMapper> after = UIPointMapper::ForThisFrame(&*last);
            EXPECT_EQ(after->fold(), mapper->fold())
                << c.what << ": the last case's mapping is not taken again";
            EXPECT_EQ(after->Map({4.5f, -3, 2}), mapper->Map({4.5f, -3, 2})) << c.what;
        }
        last = mapper;
        // The opposite situation: the mapper handed in was made for this very case, and the result
        // must still be the same mapping.
        EXPECT_EQ(UIPointMapper::ForThisFrame(&*last)->fold(), mapper->fold()) << c.what;
    }
    // The last case leaves a perspective canvas camera, under which there is no fold. Two empty
    // folds compare equal, so the camera's move below could not show unless that camera were taken
    // off first.
    ui().GetCanvas()->worldCamera = nullptr;
    const auto before = UIPointMapper::ForThisFrame()->fold();
    // Half a world unit down from the last case, with everything else left alone, is enough to
    // change the fold.
    CameraObject().transform().SetLocalPosition({3, -2.5f, -10});
    EXPECT_NE(before, UIPointMapper::ForThisFrame()->fold()) << "the camera moved";
    CameraObject().SetActive(false);
    EXPECT_FALSE(UIPointMapper::ForThisFrame().has_value());
}

// A mapper kept from frame to frame is taken again only while the interface root would stand where
// it stood: each change that places the root elsewhere gives the mapping a fresh one makes.
TEST_F(RoleTitleMgrTest, AKeptMapperFollowsWhatPlacesTheInterfaceRoot) {
    auto& canvasCamera = engine::GameObject::Create("UI Camera");
    canvasCamera.transform().SetLocalPosition({0, 0, -50});
    auto& lens = canvasCamera.AddComponent<engine::Camera>();
    lens.orthographicSize = 960;
    engine::Canvas& canvas = *ui().GetCanvas();
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &lens;
    auto* scaler = canvas.gameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    std::optional<UIPointMapper> kept;
    // Fills the empty optional the first time. Later calls update the same one in place, either
    // keeping its mapping or making a new one.
    UIPointMapper::TakeForThisFrame(kept);
    ASSERT_TRUE(kept.has_value());
    // The changes add up, each applied on top of those before it, so their order is part of the
    // test. The first changes nothing and covers plain reuse. The move by hand comes last and
    // touches the root's transform directly instead of something that places it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the canvas stands further from its camera", [&] { canvas.planeDistance = 250; }},
        {"the canvas camera moves",
         [&] {
             canvasCamera.transform().SetLocalPosition({40, -20, -50});
         }},
        {"the canvas camera turns",
         [&] {
             canvasCamera.transform().SetLocalEulerAngles({0, 0, 15});
         }},
        {"the canvas is scaled for another reference",
         [&] { scaler->referenceResolution = engine::Vector2(720, 1280); }},
        {"the screen turns", [] { engine::Screen::SetResolution(1920, 1080); }},
        {"the root is moved by hand",
         [&] {
             canvas.transform().SetLocalPosition({5, 5, 5});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // The kept mapper is brought up to date in the frame of the change, with no step in
        // between, and then compared with one made without any earlier mapper. A change it failed
        // to notice would show as a different fold or a different point.
        UIPointMapper::TakeForThisFrame(kept);
        const std::optional<UIPointMapper> fresh = UIPointMapper::ForThisFrame();
        ASSERT_TRUE(kept && fresh) << what;
        EXPECT_EQ(kept->fold(), fresh->fold()) << what;
        EXPECT_EQ(kept->Map({1.5f, -2, 0}), fresh->Map({1.5f, -2, 0})) << what;
        // Steps only after the comparison, so the next change meets an interface that has been
        // through a whole frame.
        StepFrames(1);
    }
    // An inactive scene camera empties the kept optional, so a caller cannot go on using the
    // mapping of a camera that is gone.
    CameraObject().SetActive(false);
    UIPointMapper::TakeForThisFrame(kept);
    EXPECT_FALSE(kept.has_value()) << "no camera, no mapper";
}

TEST_F(RoleTitleMgrTest, AStillTitleIsLeftAloneAndAnythingItDependsOnMovesIt) {
    engine::Transform& ward = Thing("ward", {1, 0, 0});
    engine::Transform& corridor = Thing("corridor", {-2, 1, 0});
    RoleBase& nurse = Role("nurse");
    // With false the nurse keeps her local position of zero and so stands where the ward stands,
    // at x 1. The ring then depends on a parent's transform as well as on her own.
    nurse.transform().SetParent(&ward, false);
    titles().AddCureTime(&nurse, 5);
    engine::Transform* ring = Talk(nurse);
    StepFrames(1);
    ExpectOver(ring, {1, 1.5f, 0}, "placed over the nurse in the ward");
    // The version tells whether the ring's pose was written, which its position alone cannot:
    // writing the same place again would leave the position equal.
    const uint32_t placed = ring->poseVersion();
    StepFrames(3);
    EXPECT_EQ(ring->poseVersion(), placed) << "nothing moved: the ring is not touched";

    struct Case {
        const char* what;
        std::function<void()> move;
        Vector3 over;
    };
    // Each case starts from the state the one before it left. The ward's move takes the nurse to x
    // 2, and the corridor at (-2, 1) puts her ring at (-2, 2.5). Moving the ring itself must bring
    // it back there. With the camera at x 1, the world's -2 appears at -3 on the screen, which is
    // why the last expected point differs although the nurse stood still.
    for (const Case& c : {Case{"the ward moves",
                               [&] {
                                   ward.SetPosition({2, 0, 0});
                               },
                               {2, 1.5f, 0}},
                          Case{"the nurse changes rooms",
                               [&] { nurse.transform().SetParent(&corridor, false); },
                               {-2, 2.5f, 0}},
                          Case{"something else moves the ring",
                               [&] {
                                   ring->SetLocalPosition({5, 5, 0});
                               },
                               {-2, 2.5f, 0}},
                          Case{"the camera moves",
                               [&] {
                                   CameraObject().transform().SetLocalPosition({1, 0, -10});
                               },
                               {-3, 2.5f, 0}}}) {
        c.move();
        StepFrames(1);
        ExpectOver(ring, c.over, c.what);
    }
    // Neither of these moves a transform: the last frame's mapping is not taken again.
    const std::pair<const char*, std::function<void()>> unmoved[] = {
        {"the camera zooms",
         [&] { CameraObject().GetComponent<engine::Camera>()->orthographicSize *= 1.5f; }},
        {"the screen turns", [&] { engine::Screen::SetResolution(1920, 1080); }}};
    // The zoom and the new resolution change how many interface units a world unit takes, so the
    // fixture's 192 no longer holds. The expected place comes from converting the ring's world
    // point, (-2, 2.5), with the camera and screen as they are now.
    for (const auto& [what, change] : unmoved) {
        change();
        StepFrames(1);
        const engine::Vector2 at = CSUtils::Convert3DWorldPosToUIPos({-2, 2.5f, 0});
        EXPECT_NEAR(ring->localPosition().x, at.x, 0.01f) << what;
        EXPECT_NEAR(ring->localPosition().y, at.y, 0.01f) << what;
    }
}

TEST_F(RoleTitleMgrTest, FollowingCostsNothingWithoutTitlesAndEndsWithTheCharactersLife) {
    RoleBase& nurse = Role("nurse");
    EXPECT_FALSE(titles().IsPlacing()) << "no title, no per-frame work";
    titles().AddCureTime(&nurse, 5);
    EXPECT_TRUE(titles().IsPlacing());
    // Removing the title does not stop the placing at once; the test lets a frame pass before it
    // expects the work to have ended.
    titles().RemoveTalkEvent(&nurse);
    StepFrames(1);
    EXPECT_FALSE(titles().IsPlacing()) << "the last title gone, placement stops";

    // A pooled character that begins another life does not carry the last life's titles.
    titles().AddCureTime(&nurse, 5);
    engine::Transform* ring = Talk(nurse);
    // Nobody removes the ring here. The follower has to notice on the next frame that the
    // character's life has changed, though the object and its transform are still the same ones.
    nurse.gameObject().BeginNewLife();
    StepFrames(1);
    EXPECT_EQ(Talk(nurse), nullptr);
    EXPECT_FALSE(Shown(ring)) << "the ring went back to its pool";
}

TEST_F(RoleTitleMgrTest, WithoutACameraTitlesStayParked) {
    // The camera is switched off before the title is made, so there is no earlier place it could
    // keep. It must wait at the parked spot over several frames, then be placed in the first frame
    // that has a camera.
    CameraObject().SetActive(false);
    RoleBase& nurse = Role("nurse", {1, 1, 0});
    titles().AddCureTime(&nurse, 5);
    StepFrames(3);
    EXPECT_EQ(Talk(nurse)->localPosition(), kParked);
    CameraObject().SetActive(true);
    StepFrames(1);
    ExpectOver(Talk(nurse), {1, 2.5f, 0}, "placed once a camera is there");
}

TEST_F(RoleTitleMgrTest, TheTalkSlotHoldsOneTitleAndIgnoresTheRest) {
    RoleBase& nurse = Role("nurse");
    titles().AddCureTime(&nurse, 2);
    engine::Transform* ring = Talk(nurse);
    // Four more requests for the same slot: a bar, a speech bubble, a second ring and a building
    // timer. The last is made with the nurse's transform, which is also the key Talk looks the
    // slot up by.
    titles().AddStateTitle(&nurse, AddStateType::AddHappy, 0, 100, 1);
    titles().AddRoleSelfTalk(&nurse, "hello");
    titles().AddCureTime(&nurse, 10);
    titles().AddBuildingTimeDepartment(&nurse.transform(), 5, 10, DepartmentType::Poor, {}, {});
    EXPECT_EQ(Talk(nurse), ring);
    EXPECT_EQ(titles().TitleCount(), 1u);
    // An unchanged title count alone would not show a copy taken and then dropped. Counting the
    // shown copies proves that a refused request leaves none behind.
    EXPECT_EQ(ShownCopies(Page().AddStateParent()), 0) << "nothing taken from the pool";
    EXPECT_EQ(ShownCopies(Page().TalkParent()), 0);
    EXPECT_EQ(ShownCopies(Page().BuildingTimeParent()), 0);
    StepSeconds(1);
    // One second of the first ring's two gives 0.5. Had the refused 10 s request retimed it, the
    // fill would be near 0.1.
    EXPECT_NEAR(Fill(ring), 0.5f, 0.02f) << "the first ring keeps its own timing";

    RoleBase& other = Role("other");
    // Removing for a character that has no title, or for null, does nothing and leaves the nurse's
    // ring in place.
    titles().RemoveTalkEvent(&other);
    titles().RemoveTalkEvent(static_cast<RoleBase*>(nullptr));
    EXPECT_EQ(Talk(nurse), ring);
}

TEST_F(RoleTitleMgrTest, ARingFillsOverItsTimeAndAReusedRingIsNotDrivenByItsLastUse) {
    RoleBase& first = Role("first");
    RoleBase& second = Role("second");
    // A time of zero has no fraction to work out, so the ring must go straight to full instead of
    // dividing by it.
    titles().AddCureTime(&first, 0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Fill(Talk(first)), 1.0f) << "a ring of no time is full after its first frame";
    StepSeconds(2);
    EXPECT_NE(Talk(first), nullptr) << "a full ring stays until its owner removes it";
    titles().RemoveTalkEvent(&first);

    // The first use is dropped half way through its one second, while its fill is still running.
    // The same ring then starts a 10 s use, and one second later it must read 0.1. If the old fill
    // were still driving it, it would have reached 1.
    titles().AddCureTime(&first, 1);
    StepSeconds(0.5);
    engine::Transform* used = Talk(first);
    titles().RemoveTalkEvent(&first);
    titles().AddCureTime(&second, 10);
    // The rest proves something only if the object really is reused, hence an assertion that ends
    // the test otherwise.
    ASSERT_EQ(Talk(second), used) << "the pool hands the same ring out again";
    StepSeconds(1);
    EXPECT_NEAR(Fill(used), 0.1f, 0.02f) << "only the second use drives the ring";
}

TEST_F(RoleTitleMgrTest, AnEmojiShowsTwoSecondsAndItsTimerNeverHidesTheBubblesNextUse) {
    RoleBase& patient = Role("patient");
    RoleBase& other = Role("other");
    titles().AddEmojiEvent(&patient, 8);
    engine::Transform* bubble = titles().GetMoodBubble(&patient);
    ASSERT_NE(bubble, nullptr);
    const auto& icon = bubble->Find("icon")->gameObject().GetComponent<engine::Image>()->sprite;
    ASSERT_TRUE(icon.has_value());
    // The number is padded to two digits in the sprite's name: 8 gives emoji08.
    EXPECT_EQ(icon->name, "emoji08");
    StepSeconds(0.05);
    EXPECT_GT(bubble->localScale().x, 0.0f);
    EXPECT_LT(bubble->localScale().x, 1.0f) << "pops in over 0.1 s";
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1.0f);

    // Replaced at 1 s: the new bubble has its own 2 s.
    StepSeconds(0.85);
    // One second has passed by now: 0.05, 0.1 and 0.85.
    titles().AddEmojiEvent(&patient, 11);
    EXPECT_EQ(titles().GetMoodBubble(&patient), bubble) << "the replaced bubble went back and came out again";
    // This is 2.5 s after the first emoji but only 1.5 s after the second, so a leftover first
    // timer would already have hidden the bubble.
    StepSeconds(1.5);
    EXPECT_TRUE(Shown(titles().GetMoodBubble(&patient)))
        << "the first timer (due at 2 s) is gone with its bubble";
    // At 2.2 s after the second emoji, both its 2 s and the closing 0.1 s are over.
    StepSeconds(0.7);
    EXPECT_EQ(titles().GetMoodBubble(&patient), nullptr) << "gone 2 s + 0.1 s after the second emoji";

    // Removed early, then handed to another character.
    titles().AddEmojiEvent(&patient, 1);
    // The patient's emoji is removed after 0.5 s and its bubble goes to the other character. After
    // 1.7 s more the old timer would stand at 2.2 s, past its end, while the new one still has 0.3
    // s to run. Another 0.5 s ends the new one too.
    StepSeconds(0.5);
    titles().RemoveMoodEvent(&patient);
    titles().AddEmojiEvent(&other, 12);
    ASSERT_EQ(titles().GetMoodBubble(&other), bubble);
    StepSeconds(1.7);
    EXPECT_TRUE(Shown(bubble)) << "the first character's timer does not hide the other's bubble";
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1.0f);
    StepSeconds(0.5);
    EXPECT_EQ(titles().GetMoodBubble(&other), nullptr);
}

TEST_F(RoleTitleMgrTest, AStateBarSlidesBetweenItsValuesAndGoesWhenItArrives) {
    struct Case {
        AddStateType kind;
        const char* icon;
        const char* fill;
    };
    for (const Case& c : {Case{AddStateType::AddPhysical, "h_state_energy", "h_state_barenergy"},
                          Case{AddStateType::AddCleaner, "h_state_clean", "h_state_barclean"},
                          Case{AddStateType::AddHappy, "h_state_mood", "h_state_barmood"},
                          Case{AddStateType::AddFoot, "h_state_food", "h_state_barfood"}}) {
        // A new character for each kind, so every bar starts with an empty talk slot whatever
        // happened to the one before.
        RoleBase& role = Role("role");
        // The values are parts of 100: from 20 to 80 the slider starts at 0.2, passes 0.5 after
        // half the second and ends at 0.8. The bar is gone shortly after, at 1.05 s.
        titles().AddStateTitle(&role, c.kind, 20, 80, 1);
        engine::Transform* bar = Talk(role);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->Find("icon")->gameObject().GetComponent<engine::Image>()->sprite->name, c.icon);
        EXPECT_EQ(bar->Find("Fill/Fill")->gameObject().GetComponent<engine::Image>()->sprite->name, c.fill);
        auto* slider = bar->gameObject().GetComponent<engine::Slider>();
        EXPECT_FLOAT_EQ(slider->value(), 0.2f);
        StepSeconds(0.5);
        EXPECT_NEAR(slider->value(), 0.5f, 0.03f);
        StepSeconds(0.55);
        EXPECT_EQ(Talk(role), nullptr) << "removed when the bar arrives";
    }

    RoleBase& role = Role("role");
    // No frame is stepped before the check, so a bar of no time has to be finished and removed
    // within the call itself.
    titles().AddStateTitle(&role, AddStateType::AddHappy, 50, 40, 0);
    EXPECT_EQ(Talk(role), nullptr) << "a bar of no time arrives at once and does not stay for ever";
    // 7 is none of the kinds. The call must throw before it takes a bar, or that copy would stay
    // shown with nobody to hand it back.
    EXPECT_THROW(titles().AddStateTitle(&role, static_cast<AddStateType>(7), 0, 1, 1), std::out_of_range);
    EXPECT_EQ(ShownCopies(Page().AddStateParent()), 0) << "a bad kind takes nothing from the pool";
}

TEST_F(RoleTitleMgrTest, MoneyIsCreditedByItsEventAndRisesForASecond) {
    // The recorder has to be registered before the first payment, as it counts only the keys sent
    // from here on.
    BusRecorder bus(GameEvent::GetCureReward, GameEvent::GoldChanged);
    PlayerMgr& player = PlayerMgr::GetInstance();
    const int32_t gold = player.Gold();
    // Both payments reach the player's gold, 30 and 5 making 35, and each sends GoldChanged. Only
    // the one made with CurePatient also sends GetCureReward.
    titles().AddMoenyTitle({1, 0, 0}, 30, GameEvent::CurePatient);
    titles().AddMoenyTitle({0, 0, 0}, 5, GameEvent::CleanTrash);
    EXPECT_EQ(player.Gold(), gold + 35);
    EXPECT_EQ(bus.Count(static_cast<int32_t>(GameEvent::GetCureReward)), 1)
        << "only the cure pay is a cure reward";
    EXPECT_EQ(bus.Count(static_cast<int32_t>(GameEvent::GoldChanged)), 2);

    ASSERT_EQ(titles().MoneyTitles().size(), 2u);
    engine::Transform* coin = titles().MoneyTitles()[0];
    EXPECT_EQ(coin->gameObject().GetComponent<engine::Text>()->text, "+30");
    // Checked without stepping a frame: unlike the titles that follow something, a coin does not
    // wait at the parked spot.
    ExpectOver(coin, {1, 0, 0}, "placed at once");
    StepSeconds(0.5);
    // Placed before the rise steps in a frame: a frame behind it (at most 0.1 world units).
    ExpectOver(coin, {1, 1.5f, 0}, "half way up at half time", 0.1f * kUnit);
    StepSeconds(0.55);
    EXPECT_TRUE(titles().MoneyTitles().empty());
    EXPECT_FALSE(Shown(coin));
}

TEST_F(RoleTitleMgrTest, MoneyWithoutACameraIsStillCredited) {
    // Without a camera the coin has no place to stand, but crediting the gold must not depend on
    // showing it.
    CameraObject().SetActive(false);
    const int32_t gold = PlayerMgr::GetInstance().Gold();
    titles().AddMoenyTitle({0, 0, 0}, 40, GameEvent::CurePatient);
    EXPECT_EQ(PlayerMgr::GetInstance().Gold(), gold + 40) << "the pay of the coin is not lost";
    EXPECT_TRUE(titles().MoneyTitles().empty()) << "nothing to show it on";
}

TEST_F(RoleTitleMgrTest, HappinessRisesOnlyOverPatientsForGains) {
    Patient& patient = Role<Patient>("patient", {0, 0, 0});
    RoleBase& nurse = Role("nurse");
    // Two requests that show nothing: a patient with no gain, and a gain over somebody who is not
    // a patient.
    titles().AddGoodRateEffect(&patient, 0);
    titles().AddGoodRateEffect(&nurse, 3);
    EXPECT_TRUE(titles().GoodRateTitles().empty());
    titles().AddGoodRateEffect(&patient, 3);
    ASSERT_EQ(titles().GoodRateTitles().size(), 1u);
    engine::Transform* rate = titles().GoodRateTitles()[0];
    EXPECT_EQ(rate->Find("value")->gameObject().GetComponent<engine::Text>()->text, "+3");
    // Moved after the title was made, so the expected x of 1 shows that the title follows the
    // patient, while y has also risen half of its way.
    patient.transform().SetPosition({1, 0, 0});
    StepSeconds(0.5);
    ExpectOver(rate, {1, 1.5f, 0}, "follows the walking patient while rising", 0.1f * kUnit);
}

TEST_F(RoleTitleMgrTest, ClearHandsEveryTitleBackOnce) {
    RoleBase& nurse = Role("nurse");
    titles().AddCureTime(&nurse, 3);
    titles().AddEmojiEvent(&nurse, 1);
    titles().AddMoenyTitle({0, 0, 0}, 10, GameEvent::CleanTrash);
    engine::Transform* coin = titles().MoneyTitles()[0];
    // Half a second into the first float, so its rise is still running when Clear hands the coin
    // back.
    StepSeconds(0.5);
    // Emptied just before Clear, so the lines searched below come from Clear and what follows it.
    // A title handed back twice would leave its warning there.
    ClearLog();
    titles().Clear();
    EXPECT_EQ(titles().TitleCount(), 0u);
    EXPECT_FALSE(Shown(coin));

    // The next float gets the same object; the first float's rise must not end it.
    titles().AddMoenyTitle({0, 0, 0}, 20, GameEvent::CleanTrash);
    ASSERT_EQ(titles().MoneyTitles().size(), 1u);
    ASSERT_EQ(titles().MoneyTitles()[0], coin);
    // The first float would now be 1.1 s old and over, but the second is only 0.6 s old. After
    // another 0.5 s the second ends by itself.
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(coin)) << "still rising when the cleared float would have ended";
    for (const engine::log::Line& line : engine::log::Captured())
        EXPECT_EQ(line.text.find("already back in pool"), std::string::npos) << line.text;
    StepSeconds(0.5);
    EXPECT_TRUE(titles().MoneyTitles().empty());
}

TEST_F(RoleTitleMgrTest, ClearingTheTalkSlotsHandsTheirTitlesBackAndKeepsTheRest) {
    RoleBase& nurse = Role("nurse", {1, 0, 0});
    RoleBase& porter = Role("porter", {-1, 0, 0});
    titles().AddCureTime(&nurse, 3);
    titles().AddRoleSelfTalk(&porter, "hello");
    titles().AddEmojiEvent(&nurse, 1);
    // Lets both titles be placed and shown first, so that finding them hidden afterwards is the
    // work of ClearTalkEvent.
    StepSeconds(0.2);
    engine::Transform* ring = Talk(nurse);
    engine::Transform* bubble = Talk(porter);
    ASSERT_TRUE(Shown(ring) && Shown(bubble));

    titles().ClearTalkEvent();
    EXPECT_FALSE(Shown(ring)) << "a cleared ring must not stay frozen on screen";
    EXPECT_FALSE(Shown(bubble)) << "a cleared bubble must not stay frozen on screen";
    EXPECT_EQ(Talk(nurse), nullptr);
    EXPECT_EQ(titles().TitleCount(), 1u) << "the mood bubble is not a talk title";

    // Back in the pool: the next ring is the same object, driven by its new use only.
    titles().AddCureTime(&porter, 2);
    EXPECT_EQ(Talk(porter), ring);
    // The new ring is half way through its 2 s. The cleared one of 3 s, still running, would stand
    // at 1.2 of 3, which is 0.4 and outside the tolerance.
    StepSeconds(1);
    EXPECT_NEAR(Fill(ring), 0.5f, 0.02f);
}

TEST_F(RoleTitleMgrTest, ASpyGetsAFreshFullBar) {
    RoleBase& spy = Role("spy");
    titles().AddSpyHpBar(&spy);
    engine::Slider* bar = titles().GetSpyHpBar(&spy);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->value(), 3.0f);
    // Leaves the bar low and hidden, as a use may do. Adding it again must give a full, visible
    // bar, and the count of one shows that the old bar did not stay beside it.
    bar->SetValue(1);
    bar->gameObject().SetActive(false);
    titles().AddSpyHpBar(&spy);
    EXPECT_FLOAT_EQ(titles().GetSpyHpBar(&spy)->value(), 3.0f);
    EXPECT_TRUE(titles().GetSpyHpBar(&spy)->gameObject().activeSelf());
    EXPECT_EQ(titles().TitleCount(), 1u);
    titles().RemoveSpyHpBar(&spy);
    EXPECT_EQ(titles().GetSpyHpBar(&spy), nullptr);
}

TEST_F(RoleTitleMgrTest, ARepairRingIsOnePerDevice) {
    engine::Transform& device = Thing("device");
    // Without a device there is nothing to follow, so no ring is made and the caller gets null.
    EXPECT_EQ(titles().AddFixDepartmentTime(nullptr), nullptr);
    engine::Image* fill = titles().AddFixDepartmentTime(&device);
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
    // The caller drives the fill through the returned image. Asking again for the same device must
    // give that same image, not a second ring over it.
    fill->fillAmount = 0.4f;
    EXPECT_EQ(titles().AddFixDepartmentTime(&device), fill);
    EXPECT_EQ(titles().TitleCount(), 1u);
    titles().RemoveFixDepartmentTime(&device);
    EXPECT_EQ(titles().GetFixDepartmentRing(&device), nullptr);
}

}  // namespace
