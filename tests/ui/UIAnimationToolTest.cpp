/*
 * Steps a simulated engine frame by frame and samples what the interface animations and the 3D
 * model view do to real scene objects. The animation tests record scales, positions and times
 * while the tweens run, since overshoot, launch and landing can be seen only between start and
 * end. The model tests feed made-up prefabs and clinic rooms to the model manager, then follow one
 * model or device list from showing through replacement to Hide. Pooled objects link both halves:
 * an instance is remembered, and its parent later tells whether it was given back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ResourceMgr.h"
#include "data/PatientConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "data/tables/StaffConfig.h"
#include "engine/assets/Assets.h"
#include "engine/base/Split.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentTransformMono.h"
#include "ui/UI3DModelMgr.h"
#include "ui/UIAnimationTool.h"
#include "ui/UIFixture.h"

namespace {

// Now reads the engine's game time, which moves on as the tests step frames, so the measured times
// do not depend on how fast the machine runs.
class UIAnimationToolTest : public UITest {
  protected:
    UIAnimationTool& tool() { return UIAnimationTool::GetInstance(); }
    double Now() const { return engine::Time::GameTime(); }
};

// ---- pop-in and pulse -----------------------------------------------------------------------------------

TEST_F(UIAnimationToolTest, TopAniPopsFromZeroToScaleTimesTheWidgetsOwnScale) {
    struct Case {
        engine::Vector3 own, scale, expected;
    };
    // The expected scale is the product of both scales per axis: own (2, 3, 1) with scale (1.5,
    // 0.5, 1) ends at (3, 1.5, 1). Unequal axes would reveal a mix-up between them.
    const std::vector<Case> cases{
        {{2, 2, 1}, {1, 1, 1}, {2, 2, 1}},
        {{1, 1, 1}, {0.5f, 2, 1}, {0.5f, 2, 1}},
        {{2, 3, 1}, {1.5f, 0.5f, 1}, {3, 1.5f, 1}},
    };
    for (const Case& c : cases) {
        engine::GameObject& widget = engine::GameObject::Create("widget", nullptr, true);
        widget.transform().SetLocalScale(c.own);
        // Hidden beforehand, so the check after TopAni proves that the call itself activates the
        // widget.
        widget.SetActive(false);
        tool().TopAni(&widget.transform(), c.scale);
        EXPECT_TRUE(widget.activeSelf());
        EXPECT_EQ(widget.transform().localScale(), engine::Vector3(0, 0, 0));

        float peak = 0;
        // Fifteen frames of 1/60 s make the 0.25 s. The peak is taken after every frame because
        // the overshoot is gone again by the last one.
        for (int i = 0; i < 15; ++i) {  // 0.25 s
            StepFrames(1);
            peak = std::max(peak, widget.transform().localScale().x);
        }
        const engine::Vector3 end = widget.transform().localScale();
        EXPECT_NEAR(end.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(end.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(end.z, c.expected.z, 1e-4f);
        EXPECT_GT(peak, c.expected.x) << "the pop overshoots before it settles";
    }
}

TEST_F(UIAnimationToolTest, PresentPulseRepeatsWhileActiveUntilStopped) {
    engine::GameObject& widget = engine::GameObject::Create("present", nullptr, true);
    tool().PlayPresentSuperAni(&widget.transform());
    // Steps until the given time has passed and returns the largest x scale seen. The end is
    // counted from the moment of the call, so consecutive calls cover adjoining windows: 1.9 s and
    // then 0.8 s reach from 0 to about 2.7 s.
    auto peakOver = [&](double seconds) {
        float peak = 0;
        for (double end = Now() + seconds; Now() < end;) {
            StepFrames(1);
            peak = std::max(peak, widget.transform().localScale().x);
        }
        return peak;
    };
    // The widget rests at scale 1 throughout the first window. The pulse to 1.1 falls into the
    // second one and is over before that window ends.
    EXPECT_FLOAT_EQ(peakOver(1.9), 1.0f);
    EXPECT_NEAR(peakOver(0.8), 1.1f, 0.01f);
    EXPECT_NEAR(widget.transform().localScale().x, 1.0f, 1e-4f);

    widget.SetActive(false);
    EXPECT_FLOAT_EQ(peakOver(2.0), 1.0f) << "pulsed while inactive";
    widget.SetActive(true);
    // The stop comes after the widget is active again, so only the stop can explain the lack of a
    // pulse. The 4.5 s window is longer than the 2.7 s in which the first pulse came and went.
    tool().StopPresentSuperAni(&widget.transform());
    EXPECT_FLOAT_EQ(peakOver(4.5), 1.0f) << "pulsed after the stop";
}

// ---- reward pictures ------------------------------------------------------------------------------------

TEST_F(UIAnimationToolTest, RewardPicturesLaunchOneTenthApartAndFlyAt1500UnitsPerSecond) {
    // Read before the flight starts; the pictures must sort exactly one above the highest Normal
    // page shown at this point.
    const int32_t order = ui().GetShowPageMaxOrder(PageType::Normal);
    // The pooled effect carries four pictures; they start turned.
    engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::effectTreasure_Plural);
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->transform().childCount(), 4);
    // Turned by 30 degrees so that the zero angle checked at landing has to come from the flight
    // and not from the prefab.
    for (int i = 0; i < 4; ++i)
        effect->transform().GetChild(i)->SetLocalEulerAngles({0, 0, 30});
    // Giving the instance back lets ImageFlyAni draw this same one from the pool, which makes its
    // pictures reachable from here. The parent check after the call confirms that it did.
    ResourceMgr::GetInstance().Recycle(effect, false);

    // The target sits on the interface canvas, so each picture's canvas is a nested one.
    engine::GameObject& target = engine::GameObject::Create("target", &ui().GetCanvas()->transform(), true);
    const engine::Sprite coin{"icon_coin", {64, 64}, {1, 1, 0, 1}};
    int landed = 0;
    const double start = Now();
    tool().ImageFlyAni({300, 400, 0}, &target.transform(), &coin, [&] { ++landed; });
    ASSERT_EQ(&effect->transform().parent()->gameObject(), &target) << "another effect instance was used";
    // The effect's local position reversed is the target's origin; each picture starts 750 units from it.
    const engine::Vector3 destination = -effect->transform().localPosition();
    // The offset (450, 600) is 750 units long, which at 1500 units per second gives a flight of
    // 0.5 s.
    const engine::Vector3 startAt = destination + engine::Vector3(450, 600, 0);

    std::vector<engine::Transform*> pictures = effect->transform().children();
    ASSERT_EQ(pictures.size(), 4u);
    // Moves all the pictures to one common start, so their flight times can be compared. This has
    // to happen before the first launch, which is due 0.8 s after the call.
    for (engine::Transform* p : pictures)
        p->SetLocalPosition(startAt);
    for (engine::Transform* p : pictures) {
        EXPECT_EQ(p->gameObject().GetComponent<engine::Image>()->sprite->name, "icon_coin");
        const engine::Canvas* canvas = engine::Canvas::On(p->gameObject());
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, order + 1);
    }

    // A time of -1 means not seen yet. It makes each launch and landing count once, in the first
    // frame where it shows.
    std::vector<double> launch(4, -1), land(4, -1);
    int landedWhenLastLanded = -1;
    while (Now() - start < 2.5) {
        StepFrames(1);
        for (size_t i = 0; i < 4; ++i) {
            // A picture counts as launched when it leaves the common start and as landed when it
            // is switched off. Position and angle are read in that same frame, before the effect
            // can be reused.
            if (launch[i] < 0 && pictures[i]->localPosition() != startAt) launch[i] = Now() - start;
            if (land[i] < 0 && !pictures[i]->gameObject().activeSelf()) {
                land[i] = Now() - start;
                EXPECT_NEAR(glm::distance(pictures[i]->localPosition(), destination), 0.0f, 1e-3f);
                EXPECT_NEAR(pictures[i]->localEulerAngles().z, 0.0f, 1e-3f);
                // Remembers the callback count in the very frame of the last landing; a value of 1
                // shows that the action did not lag behind by a frame.
                if (i == 3) landedWhenLastLanded = landed;
            }
        }
        if (land[3] < 0) {
            ASSERT_EQ(landed, 0) << "the action ran before the last picture landed";
        }
    }
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        // Launches are due at 0.8, 0.9, 1.0 and 1.1 s, and the tolerance of 0.05 s is three
        // frames. The last landing is then near 1.6 s, well inside the 2.5 s loop.
        EXPECT_NEAR(launch[i], 0.8 + 0.1 * static_cast<double>(i), 0.05);
        EXPECT_NEAR(land[i] - launch[i], 0.5, 0.05);
    }
    EXPECT_EQ(landedWhenLastLanded, 1);
    EXPECT_EQ(landed, 1);
    EXPECT_NE(effect->transform().parent(), &target.transform())
        << "the effect was not given back to the pool";
}

// ---- the 3D view ----------------------------------------------------------------------------------------

// Character and device models made by rule: a body and both kinds of head part.
class UI3DModelTest : public UITest {
  protected:
    void SetUp() override {
        auto& assets = engine().Service<engine::Assets>();
        // Answers each path with a prefab named after its last segment, so "Prefab/Role/x" yields
        // a model called "x". Both kinds of head part start out in every model, which leaves the
        // choice between them to the manager.
        const auto model = [](std::string_view path) -> std::optional<engine::Json> {
            const std::string name(path.substr(path.rfind('/') + 1));
            return engine::Json{
                {"name", name},
                {"children",
                 {{{"name", "Body"}}, {{"name", "Head_01"}}, {{"name", "HeadMax_01"}}, {{"name", "Hat"}}}}};
        };
        assets.AddRule("Prefab/Role/", model);
        assets.AddRule("Prefab/TestDevice/", model);
        // Each clinic's scene root holding its first treatment device.
        for (DepartmentType type : {DepartmentType::Poor, DepartmentType::BigHead}) {
            engine::GameObject& room = engine::GameObject::Create("Room_" + engine::ToString(type));
            engine::GameObject& device = engine::GameObject::Create(DeviceName(type), &room.transform());
            engine::GameObject::Create("Body", &device.transform());
            // The department type is assigned before Init runs, so that the root is already tied
            // to its clinic when it initialises.
            DepartmentTransformMono& root = room.AddComponent<DepartmentTransformMono>();
            root.MDepartmentType = type;
            root.Init();
        }
    }

    // The scene info cell holds the device names as one comma-separated string. Only the first is
    // used, which is why each room yields a list of one device.
    static std::string DeviceName(DepartmentType type) {
        return engine::Split(DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(type)->cureDevice(), ',')
            .front();
    }

    UI3DModelMgr& mgr() { return UI3DModelMgr::GetInstance(); }

    // The first patient row of the department whose model has a path.
    static int32_t PatientOf(DepartmentType department) {
        // Table keys are text and are converted to ids here. If no row fits the result is -1,
        // which callers can catch by asserting a positive id.
        const auto& table = Config::PatientConfig::getInstace();
        for (const std::string& key : table.GetKeys()) {
            const int32_t id = std::stoi(key);
            if (table.getCell(key)->type() == static_cast<int32_t>(department) &&
                RoleConfigDataMgr::GetInstance().ConfigIDToResPath(id, RoleType::Patient))
                return id;
        }
        return -1;
    }
    static int32_t AnyStaff() {
        const auto& table = Config::StaffConfig::getInstace();
        for (const std::string& key : table.GetKeys()) {
            const int32_t id = std::stoi(key);
            // An id that is also a patient's is passed over, so the one returned can stand only
            // for staff.
            if (Config::PatientConfig::getInstace().getCell(key)) continue;
            // A role type the path lookup does not know throws out_of_range. The row is then
            // skipped and the search goes on.
            try {
                const auto path = RoleConfigDataMgr::GetInstance().ConfigIDToResPath(
                    id, static_cast<RoleType>(table.getCell(key)->roletype()));
                if (path && !path->empty()) return id;
            } catch (const std::out_of_range&) {
            }
        }
        return -1;
    }
    // Under the rig's model parent, turned a quarter about the vertical axis, on the "Role" layer.
    void ExpectPlaced(const engine::GameObject& obj, const engine::Vector3& localPosition) {
        // A failed ASSERT leaves only this helper and the calling test continues, so tests check
        // their own pointers before using them.
        ASSERT_TRUE(mgr().modelParent);
        EXPECT_EQ(obj.transform().parent(), mgr().modelParent.Get());
        EXPECT_EQ(obj.transform().localPosition(), localPosition);
        EXPECT_NEAR(obj.transform().localEulerAngles().y, 90.0f, 1e-3f);
        const int32_t role = engine::LayerMask::NameToLayer("Role");
        EXPECT_EQ(obj.layer(), role);
        // A layer belongs to one object and is not inherited, so the direct children are checked
        // along with the model.
        for (const engine::Transform* child : obj.transform().children())
            EXPECT_EQ(child->gameObject().layer(), role);
    }
};

TEST_F(UI3DModelTest, StaffAfterPatientReplacesTheModelInTheParkedCharacterRig) {
    const int32_t patient = PatientOf(DepartmentType::Poor);
    const int32_t staff = AnyStaff();
    ASSERT_GT(patient, 0);
    ASSERT_GT(staff, 0);

    ASSERT_TRUE(mgr().ShowPatient3DModel(patient));
    // The raw pointer is kept to recognise the patient after the switch. Reading its parent then
    // works because a model given back to the pool is not destroyed.
    engine::GameObject* first = mgr().model.Get();
    ASSERT_NE(first, nullptr);
    ExpectPlaced(*first, {0, 0, 0});
    ASSERT_TRUE(mgr().uiModelObject);
    EXPECT_EQ(mgr().uiModelObject->transform().position(), engine::Vector3(0, 9999, 0));
    EXPECT_TRUE(mgr().uiModelObject->activeSelf());

    ASSERT_TRUE(mgr().ShowStaff3DModel(staff));
    ASSERT_TRUE(mgr().model);
    EXPECT_NE(mgr().model.Get(), first);
    EXPECT_NE(first->transform().parent(), mgr().modelParent.Get()) << "the patient was not given back";
    ExpectPlaced(*mgr().model, {0, 0, 0});

    mgr().Hide();
    EXPECT_FALSE(mgr().model);
    EXPECT_FALSE(mgr().uiModelObject->activeSelf());
}

TEST_F(UI3DModelTest, BigHeadPatientWearsItsEnlargedHeadParts) {
    const int32_t patient = PatientOf(DepartmentType::BigHead);
    ASSERT_GT(patient, 0);
    ASSERT_TRUE(mgr().ShowPatient3DModel(patient));
    const engine::Transform& model = mgr().model->transform();
    // Body and Hat serve as controls: the switch must touch only the parts whose names mark them
    // as normal or enlarged heads.
    EXPECT_TRUE(model.Find("HeadMax_01")->gameObject().activeSelf());
    EXPECT_FALSE(model.Find("Head_01")->gameObject().activeSelf());
    EXPECT_TRUE(model.Find("Body")->gameObject().activeSelf());
    EXPECT_TRUE(model.Find("Hat")->gameObject().activeSelf());
}

TEST_F(UI3DModelTest, DevicesHeldAreKeptUntilHideWhicheverDepartmentIsAskedFor) {
    const auto poor = mgr().ShowDepartmentCureDevice3DModel(DepartmentType::Poor);
    ASSERT_EQ(poor.size(), 1u);
    // Devices stand at a height of 0.35 in their rig, whereas characters are placed at zero.
    ExpectPlaced(*poor[0], {0, 0.35f, 0});
    ASSERT_TRUE(mgr().uiCureMachineModelObj);
    EXPECT_TRUE(mgr().uiCureMachineModelObj->activeSelf());

    // The two names must differ, or the name checks below could not tell whose device is held.
    ASSERT_NE(DeviceName(DepartmentType::Poor), DeviceName(DepartmentType::BigHead));
    const auto bigHead = mgr().ShowDepartmentCureDevice3DModel(DepartmentType::BigHead);
    EXPECT_EQ(bigHead, poor) << "the devices of the first department are kept";
    EXPECT_EQ(poor[0]->name(), DeviceName(DepartmentType::Poor));

    // Hide is what empties the held list. While it has entries, a request for another department
    // returns them unchanged, so a caller switching departments has to hide first.
    mgr().Hide();
    EXPECT_TRUE(mgr().cureDevice.empty());
    EXPECT_FALSE(mgr().uiCureMachineModelObj->activeSelf());
    EXPECT_NE(poor[0]->transform().parent(), mgr().modelParent.Get()) << "the devices were not given back";

    const auto again = mgr().ShowDepartmentCureDevice3DModel(DepartmentType::BigHead);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->name(), DeviceName(DepartmentType::BigHead))
        << "after Hide the department asked for gets its own";
}

TEST_F(UI3DModelTest, DepartmentWithoutDevicesParksTheDeviceRigAndSwitchingRigsParksTheOther) {
    // With the clinic roots forgotten, the manager finds no devices for any department, although
    // the rooms still stand in the scene.
    DepartmentMgr::GetInstance().departmentTransformDic.Clear();
    ASSERT_TRUE(mgr().ShowPatient3DModel(PatientOf(DepartmentType::Poor)));
    // The character is given back and its rig switched off even when the device list turns out
    // empty, so neither rig stays active at the end.
    EXPECT_TRUE(mgr().ShowDepartmentCureDevice3DModel(DepartmentType::Poor).empty());
    EXPECT_FALSE(mgr().model) << "the character was not given back";
    EXPECT_FALSE(mgr().uiModelObject->activeSelf());
    EXPECT_FALSE(mgr().uiCureMachineModelObj->activeSelf());
}

}  // namespace
