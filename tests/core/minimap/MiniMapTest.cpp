/*
 * Exercises the mini map from stored hospital data through to what is visible: floors, locks,
 * department pictures, the view marker and pooled icons. The data and the scene objects are laid
 * out first, then requests go to the manager or controller or arrive as game events, and the
 * checks read the controller's objects. One test builds the map from a JSON template instead. The
 * last group adds a camera and a held finger, because showing and hiding depend on how long the
 * finger has been down or up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/CoreFixture.h"
#include "core/GameEvent.h"
#include "core/MainCameraCtrl.h"
#include "core/MiniMapCtrl.h"
#include "core/MiniMapMgr.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/assets/Pools.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIComponents.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"

namespace {

using engine::Vector3;

engine::GameObject& UiObject(const char* name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, &parent.transform(), true);
}

// The map as the hospital scene sets it up: two areas, one department, the view marker and the
// icon template.
class MiniMapTest : public CoreTest {
  protected:
    // The data and the controller's fields have to be complete before the last line activates the
    // root, because that is when the controller is created and reads them; a field set later would
    // be missed.
    void SetUp() override {
        engine::RegisterUIComponents();  // the locked pictures and icons are copies
        HospitalData& hospital = PlayerMgr::GetInstance().CurrentHospitalData();
        // The dictionary is optional and has to be made before it is filled through the arrow.
        hospital.RegionDataDic.emplace();
        hospital.RegionDataDic->Set(2, RegionData{"2", true});
        hospital.RegionDataDic->Set(
            4, RegionData{"4", true});  // Poor's area: the clinic counts as open once built
        hospital.DepartmentDataDic.emplace();
        hospital.DepartmentDataDic->Set(DepartmentType::Poor, DepartmentData{});

        root = &engine::GameObject::Create("MiniMap", nullptr, true);
        root->SetActive(false);  // fields first, then creation
        root->AddComponent<engine::Canvas>();
        group = &root->AddComponent<engine::CanvasGroup>();
        ctrl = &root->AddComponent<MiniMapCtrl>();
        engine::GameObject& map = UiObject("map", *root);
        ctrl->mapPbj = &map;
        // Areas count from 1 and the list from 0, so area 2 is regionBase[1].
        for (const char* name : {"region1", "region2"})
            ctrl->regionBase.emplace_back(&UiObject(name, map));
        for (const char* name : {"lock1", "lock2"})
            ctrl->regionLock.emplace_back(&UiObject(name, map));
        engine::GameObject& poor = UiObject("poor", map);
        // Not zero, so a copy that lost its place would show.
        poor.transform().SetLocalPosition({12, 34, 0});
        poorImage = &poor.AddComponent<engine::Image>();
        ctrl->departmentObj.push_back({DepartmentType::Poor, poorImage});
        marker = &UiObject("mapCamera", *root);
        markerIcon = &UiObject("cameraIcon", *marker);
        ctrl->mapCamera = marker;
        icon = &UiObject("icon", *root);
        icon->AddComponent<engine::Image>();
        UiObject("fg", *icon).AddComponent<engine::Image>();
        ctrl->iconObj = icon;
        root->SetActive(true);
    }

    MiniMapMgr& mgr() { return MiniMapMgr::GetInstance(); }
    HospitalData& hospital() { return PlayerMgr::GetInstance().CurrentHospitalData(); }

    engine::GameObject* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    MiniMapCtrl* ctrl = nullptr;
    engine::Image* poorImage = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* markerIcon = nullptr;
    engine::GameObject* icon = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(MiniMapTest, CreationCopiesEveryDepartmentAsItsLockedPicture) {
    EXPECT_EQ(mgr().miniMapCtrl, ctrl);
    // The list is moved over into the dictionary: entry 0 is the department's own picture, entry 1
    // the locked copy.
    EXPECT_TRUE(ctrl->departmentObj.empty());
    const auto* pictures = ctrl->departmentObjDic.Find(DepartmentType::Poor);
    ASSERT_NE(pictures, nullptr);
    ASSERT_EQ(pictures->size(), 2u);
    EXPECT_EQ((*pictures)[0], poorImage);
    const engine::Image* locked = (*pictures)[1].Get();
    ASSERT_NE(locked, nullptr);
    EXPECT_NE(locked, poorImage);
    EXPECT_EQ(locked->spriteName, "map_lock02");
    EXPECT_EQ(locked->atlas, "UIAtlas/framebox");
    EXPECT_EQ(locked->gameObject().name(), "poor");
    EXPECT_EQ(locked->transform().parent(), poorImage->transform().parent());
    EXPECT_EQ(locked->transform().localPosition(), Vector3(12, 34, 0));

    EXPECT_FALSE(icon->activeSelf()) << "the icon template is hidden";
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(ctrl->mapShow);
    EXPECT_EQ(ctrl->CameraIcon, &markerIcon->transform());
    StepSeconds(0.25);
    EXPECT_GT(markerIcon->transform().localPosition().y, 0) << "the camera icon bobs";
}

TEST_F(MiniMapTest, DepartmentsShowTheirOpenOrLockedPicture) {
    const auto& pictures = *ctrl->departmentObjDic.Find(DepartmentType::Poor);
    // The hospital's department list, as the start-up builds it.
    DepartmentDataMgr::GetInstance().departmentTypeCellID.Set(DepartmentType::Poor, "1000");
    DepartmentMgr::GetInstance().AllDepartmentInit();
    mgr().InitMap();
    // The department is still locked in the data, so the copy shows and the original is hidden.
    EXPECT_FALSE(pictures[0]->gameObject().activeSelf());
    EXPECT_TRUE(pictures[1]->gameObject().activeSelf());

    // The data is changed before the event goes out: the event brings the type alone, and the new
    // state is read from the data.
    hospital().DepartmentDataDic->Find(DepartmentType::Poor)->UnLock = true;
    QEventSystem::SendEvent(GameEvent::FinishUnlockDepartment, {engine::Value(DepartmentType::Poor)});
    EXPECT_TRUE(pictures[0]->gameObject().activeSelf());
    EXPECT_FALSE(pictures[1]->gameObject().activeSelf());
    ctrl->SetDepartmentState(DepartmentType::Frog, true);  // not on the map: nothing
}

TEST_F(MiniMapTest, AreaStatesSetTheFloorAndTheLockMark) {
    struct Case {
        int32_t state;  // Lock, Unlock, Building, CanUnLock, Null
        bool lockShown;
        bool floorShown;
    };
    // Rows in the order of the states: the floor is hidden for 0 alone, the lock mark for 0 and 1.
    // State 0 therefore shows neither.
    const Case cases[] = {
        {0, false, false}, {1, false, true}, {2, true, true}, {3, true, true}, {4, true, true}};
    for (const Case& c : cases) {
        ctrl->SetRegionState(2, c.state);
        EXPECT_EQ(ctrl->regionLock[1]->activeSelf(), c.lockShown) << "state " << c.state;
        EXPECT_EQ(ctrl->regionBase[1]->activeSelf(), c.floorShown) << "state " << c.state;
    }
    EXPECT_TRUE(ctrl->regionBase[0]->activeSelf()) << "another area is left alone";
    // Id 0 would be index -1 and id 3 index 2, with two entries in each list.
    ctrl->SetRegionState(0, 0);  // ids outside the arrays are skipped
    ctrl->SetRegionState(3, 0);
}

TEST_F(MiniMapTest, OpeningAreaTwoAnnouncesTheMap) {
    // The other area goes first, because the log keeps its lines and after the tip has been
    // written its absence could not be checked.
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(3)});
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Info, "h_tip30")) << "another area only refreshes";
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(2)});
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "h_tip30"));
}

TEST_F(MiniMapTest, TheMarkerFollowsTheCameraWithinItsFrameAndTheMapMovesAgainstIt) {
    struct Case {
        Vector3 world;
        Vector3 marker;
        Vector3 map;
    };
    // A world unit is 7 on the map and the axes are swapped: 10 units towards -x lift the marker
    // by 70 and push the map to -70. In the third row 100 units of z ask for 700 sideways, and the
    // marker stops at 355, the map at -115. In the fourth the marker's height would be -350 and
    // stops at -189, while the map would go up 350 and stays at 0. The third coordinate is not
    // held back, so 700 remains there.
    const Case cases[] = {
        {{-9.6f, 0, 2.6f}, {0, 0, 0}, {0, 0, 0}},  // the map's centre
        {{-19.6f, 0, 2.6f}, {0, 70, 0}, {0, -70, 0}},
        {{-9.6f, 0, 102.6f}, {355, 0, -700}, {-115, 0, 700}},
        {{40.4f, 0, -97.4f}, {-355, -189, 700}, {115, 0, -700}},
    };
    for (const Case& c : cases) {
        mgr().UpdateCameraPos(c.world);
        ExpectNear(marker->transform().localPosition(), c.marker, "marker");
        ExpectNear(ctrl->mapPbj->transform().localPosition(), c.map, "map");
    }
}

TEST_F(MiniMapTest, IconsComeFromThePoolAndGoBackToIt) {
    std::vector<engine::Ref<engine::Transform>> fighters;
    // One icon for each fighter, in the same order, so index i serves both lists below.
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) {  // two fights at once
        engine::GameObject& role = engine::GameObject::Create("fighter");
        role.transform().SetPosition({x, 0, 0});
        fighters.emplace_back(&role.transform());
    }
    mgr().SetMiniMapIcon(MiniMapIconType::map_fight, fighters);
    // A reference to the stored list, so after the next call it shows the emptied state.
    const auto& icons = *ctrl->miniMapIconDic.Find(MiniMapIconType::map_fight);
    ASSERT_EQ(icons.size(), 4u);
    // Plain pointers kept apart, because the list is emptied while the icons live on as hidden
    // spares.
    std::vector<engine::GameObject*> shown;
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::GameObject& go = *icons[i];
        shown.push_back(&go);
        EXPECT_TRUE(go.activeSelf());
        EXPECT_EQ(go.transform().parent(), &root->transform());
        EXPECT_EQ(go.GetComponent<engine::Image>()->spriteName, "map_icon_fight");
        EXPECT_EQ(go.transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->spriteName,
                  "map_fight");
        ExpectNear(go.transform().localPosition(), mgr().ToMapPos(fighters[i]->position()), "icon");
    }

    mgr().SetMiniMapIcon(MiniMapIconType::map_fight, {});  // the fights ended
    EXPECT_TRUE(icons.empty());
    for (engine::GameObject* go : shown)
        EXPECT_FALSE(go->activeSelf());
    auto& pools = engine().Service<engine::Pools>();
    EXPECT_EQ(pools.CountOf("icon").spares, 4);

    // Two of the four spares are taken, so 4 - 2 = 2 are left; a map that made new ones would
    // leave 4. They were fight icons, so their pictures have to be set anew.
    ctrl->SetMapIconPool(MiniMapIconType::map_ghost, 2);
    EXPECT_EQ(pools.CountOf("icon").spares, 2) << "spare icons are reused";
    EXPECT_EQ((*ctrl->miniMapIconDic.Find(MiniMapIconType::map_ghost))[0]
                  ->GetComponent<engine::Image>()
                  ->spriteName,
              "map_icon_ghost");
    EXPECT_EQ(MiniMapCtrl::GetMiniMapIconBgType(static_cast<MiniMapIconType>(7)),
              MiniMapIconBgType::map_icon_death);
}

// Starts from the bare fixture, as the map comes from the template and not from the objects built
// by hand above.
class MiniMapTemplateTest : public CoreTest {};

TEST_F(MiniMapTemplateTest, TheHospitalSceneCarriesTheMapWithItsPictures) {
    engine::RegisterUIComponents();
    // Registered before parsing, so that the type name in the JSON can be resolved.
    MiniMapCtrl::RegisterComponentType();
    // The fields name objects by their path from the root, such as map/region1, and the children
    // come after the components, so a path points to something further down. The ward is listed
    // second to show that several entries keep their own pictures.
    const engine::Json json = engine::Json::parse(R"({
        "name": "MiniMap", "rect": {},
        "components": [
            { "type": "CanvasGroup", "fields": {} },
            { "type": "MiniMapCtrl", "fields": {
                "mapPbj": "map", "regionBase": ["map/region1", "map/region2"], "regionLock": ["map/lock1"],
                "departmentObj": [ { "DepartmentType": "Poor", "Obj": "map/poor" },
                                   { "DepartmentType": "Ward", "Obj": "map/ward" } ],
                "mapCamera": "mapCamera", "iconObj": "icon" } }
        ],
        "children": [
            { "name": "map", "rect": {}, "children": [
                { "name": "region1", "rect": {} }, { "name": "region2", "rect": {} },
                { "name": "lock1", "rect": {} },
                { "name": "poor", "rect": {}, "components": [ { "type": "Image", "fields": {} } ] },
                { "name": "ward", "rect": {}, "components": [ { "type": "Image", "fields": {} } ] } ] },
            { "name": "mapCamera", "rect": {}, "children": [ { "name": "cameraIcon", "rect": {} } ] },
            { "name": "icon", "rect": {}, "components": [ { "type": "Image", "fields": {} } ] }
        ]
    })");
    const auto tmpl = engine::Template::Parse(json, "Test/MiniMap", "test");
    ASSERT_EQ(tmpl->errors(), 0);
    engine::GameObject& map = engine::TemplateBuilder(*tmpl).Instantiate(nullptr, true);
    const MiniMapCtrl* ctrl = map.GetComponent<MiniMapCtrl>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->regionBase.size(), 2u);
    EXPECT_EQ(ctrl->regionLock[0]->name(), "lock1");
    for (auto [type, name] :
         {std::pair{DepartmentType::Poor, "poor"}, std::pair{DepartmentType::Ward, "ward"}}) {
        const auto* pictures = ctrl->departmentObjDic.Find(type);
        ASSERT_NE(pictures, nullptr) << name;
        EXPECT_EQ((*pictures)[0]->gameObject().name(), name);
        EXPECT_EQ((*pictures)[0]->transform().parent()->gameObject().name(), "map");
    }
    EXPECT_EQ(ctrl->CameraIcon->gameObject().name(), "cameraIcon");
}

// The camera asks for the map on every drag frame and hides it on every frame without a press.
class MiniMapShowTest : public MiniMapTest {
  protected:
    // The map is set up first and the camera after it, with ground whose top is at y 0 under the
    // view. The camera stands over the world's origin, which is where the marker is expected
    // later.
    void SetUp() override {
        MiniMapTest::SetUp();
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.SetLayer(engine::LayerMask::NameToLayer("CameraLook"));
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().size({1000, 1, 1000});
        engine::GameObject& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.transform().SetPosition({0, 50, 0});
        go.transform().SetEulerAngles({90, 0, 0});
        go.AddComponent<engine::Camera>().orthographicSize = 13;
        go.AddComponent<MainCameraCtrl>();
        StepFrames(1);
    }

    double Now() const { return engine::Time::GameTime(); }
    // Holds the finger still for `seconds`, away from the map's own widgets; the time from the press
    // until the map showed, if it did.
    std::optional<double> Hold(double seconds) {
        engine::Input::Get().PointerDown({200, 400});
        StepFrames(1);
        const double pressed = Now();
        std::optional<double> shownAfter;
        // The first moment is kept, but the loop runs on to the full time, so a hold of 1.0 leaves
        // about 0.3 seconds after the map appears for it to fade in. The finger is still down on
        // return, so a caller has to lift it.
        while (Now() - pressed < seconds) {
            StepFrames(1);
            if (!shownAfter && mgr().showMap) shownAfter = Now() - pressed;
        }
        return shownAfter;
    }
    // Lifts the finger; the time until the map went, if it did within `seconds`.
    std::optional<double> Release(double seconds) {
        engine::Input::Get().PointerUp({200, 400});
        StepFrames(1);
        const double released = Now();
        while (Now() - released < seconds) {
            StepFrames(1);
            // Also true when no map was shown, so Release then ends after one frame and the time
            // means nothing.
            if (!mgr().showMap) return Now() - released;
        }
        return std::nullopt;
    }
};

TEST_F(MiniMapShowTest, TheMapShowsOnlyAfterALongDragOnceAreaTwoIsOpenAndTheSettingOn) {
    struct Case {
        bool areaOpen;
        bool settingOn;
        double hold;
        bool shows;
    };
    // The first three rows each lack one condition: the open area, the setting, the time. The map
    // comes a little after 0.7 seconds, so 0.5 is too short and 1.0 long enough.
    const Case cases[] = {
        {false, true, 1.5, false},
        {true, false, 1.5, false},
        {true, true, 0.5, false},
        {true, true, 1.0, true},
    };
    for (const Case& c : cases) {
        hospital().RegionDataDic->Find(2)->IsUnLock = c.areaOpen;
        PlayerMgr::GetInstance().GetData().setting.isMiniMap = c.settingOn;
        const auto shownAfter = Hold(c.hold);
        EXPECT_EQ(shownAfter.has_value(), c.shows)
            << "area " << c.areaOpen << " setting " << c.settingOn << " hold " << c.hold;
        if (shownAfter) {
            EXPECT_GT(*shownAfter, 0.7);
            // The window of 0.05 seconds allows for whole frames, 3 of them at 60 a second.
            EXPECT_LT(*shownAfter, 0.75);
            EXPECT_FLOAT_EQ(group->alpha, 1) << "faded in";
            // The finger has not moved, so the camera is still over the origin.
            ExpectNear(marker->transform().localPosition(), mgr().ToMapPos({0, 0, 0}),
                       "marker over the centre");
            const auto goneAfter = Release(2);
            ASSERT_TRUE(goneAfter.has_value());
            EXPECT_GT(*goneAfter, 1.0);
            EXPECT_LT(*goneAfter, 1.05);
            StepSeconds(0.35);
            EXPECT_FLOAT_EQ(group->alpha, 0) << "faded out";
        } else {
            Release(2);
            EXPECT_FLOAT_EQ(group->alpha, 0);
        }
    }
}

TEST_F(MiniMapShowTest, TurningTheSettingOffHidesAShownMap) {
    ASSERT_TRUE(Hold(1.0).has_value());
    // Switched off while the finger is down; the release then hides the map in one frame instead
    // of after the usual second.
    PlayerMgr::GetInstance().GetData().setting.isMiniMap = false;
    engine::Input::Get().PointerUp({200, 400});
    StepFrames(1);
    EXPECT_FALSE(mgr().showMap) << "a map that may no longer show goes at once";
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

}  // namespace
