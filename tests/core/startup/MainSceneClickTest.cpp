// Taps on the hospital scene: the first matching rule wins (department box, coin, litter, area
// lock, then character, car wheel or a character's part), litter waits a frame during a tutorial,
// and the equipment tutorial's first step turns a clinic tap into a glide to the tool room.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/RoleBase.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/MainScene.h"
#include "core/QEventSystem.h"
#include "core/SceneEvent.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionLock.h"
#include "incidents/CarWheelCtrl.h"
#include "incidents/TrashItem.h"
#include "patients/PatientMoneyItem.h"
#include "services/CrashlyticsMgr.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageType.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace {

using Carries = std::set<std::string>;  // "department", "coin", "trash", "lock", "role", "wheel"
using Calls = std::vector<std::string>;

// The clickable components of the scene, each noting its click.
template <class Base>
struct Noting final : Base {
    // Keeps a reference to the fixture's list, so a click that comes frames later still lands
    // where the test looks.
    Noting(Calls& calls, std::string what) : calls(calls), what(std::move(what)) {}
    // Replaces the component's own reaction to a click with an entry made of kind and object name,
    // such as "coin Hit".
    void Click() override { calls.push_back(what + " " + this->gameObject().name()); }
    Calls& calls;
    std::string what;
};
// Characters are clicked through ClickRole and not Click, so they need a noting type of their own.
struct NotingRole final : RoleBase {
    explicit NotingRole(Calls& calls) : calls(calls) {}
    void ClickRole() override { calls.push_back("role " + gameObject().name()); }
    Calls& calls;
};

// The furniture level-up page, which a tap on the scene closes.
struct LevelUpPage final : UIBase {
    // The same name ties together the asset rule, the page class registration and the IsActive and
    // GetPage queries.
    static constexpr std::string_view kClassName = "UIFurnitureLevelUp";
    LevelUpPage() : UIBase(kClassName) {
        m_pageType = PageType::PopUp;
        m_bgScaleInOut = false;
        m_bgShadeInOut = false;
    }
};

// Gathers the effects of a tap from the clicked components, the page state, the log, the click
// records and the vibration records into one list. A single comparison then shows which rule won
// and that no other one acted.
class MainSceneClickTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Supplies the page's object as JSON built here: a rect stretched over its parent, and a
        // view that shows and hides without animation.
        engine().Service<engine::Assets>().AddRule("UIPage/UIFurnitureLevelUp", [](std::string_view) {
            return std::optional<nlohmann::json>(nlohmann::json{
                {"name", "UIFurnitureLevelUp"},
                {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                {"components",
                 {{{"type", "UIView"},
                   {"fields", {{"showAnimation", "None"}, {"hideAnimation", "None"}}}}}}});
        });
        UIManager::GetInstance().RegisterPageClass(std::string(LevelUpPage::kClassName),
                                                   [] { return std::make_unique<LevelUpPage>(); });
        CrashlyticsMgr::GetInstance().InitFinish();
        engine::GameObject& go = engine::GameObject::Create("scene1");
        // Kept inactive until the component is added and stored in scene, so the start order does
        // not run inside AddComponent.
        go.SetActive(false);
        scene = &go.AddComponent<MainScene>();
        go.SetActive(true);  // the hospital start order runs here
    }

    // Builds an object with the components named in kinds; giving it two makes their rules compete
    // for one tap. Components are added in the fixed order below, whatever the order in the case.
    // A kind not listed here adds nothing.
    engine::GameObject& Object(const std::string& name, const Carries& kinds,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& obj = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        if (kinds.contains("department"))
            obj.AddComponent<DepartmentBehaviour>()._departmentType = DepartmentType::CosPlay;
        if (kinds.contains("coin")) obj.AddComponent<Noting<PatientMoneyItem>>(calls, "coin");
        if (kinds.contains("trash")) obj.AddComponent<Noting<TrashItem>>(calls, "trash");
        if (kinds.contains("lock")) obj.AddComponent<RegionLock>().regionID = 2;
        if (kinds.contains("role")) obj.AddComponent<NotingRole>(calls);
        if (kinds.contains("wheel")) obj.AddComponent<Noting<CarWheelCtrl>>(calls, "wheel");
        return obj;
    }
    bool LevelUpOpen() const { return UIManager::GetInstance().IsActive(LevelUpPage::kClassName); }
    // Opens the level-up page when it is not open, so that a tap can be seen to close it.
    void OpenLevelUp() {
        UIManager& ui = UIManager::GetInstance();
        // Lets a running page animation finish before asking for the page again. Both waits stop
        // after 30 frames, so a page that never opens ends in the assertion below and not in an
        // endless loop. GetPage is tested first because it may yield null.
        for (int i = 0; i < 30 && ui.GetPage(LevelUpPage::kClassName) &&
                        ui.GetPage(LevelUpPage::kClassName)->IsPlayViewAni();
             ++i)
            StepFrames(1);
        if (!LevelUpOpen()) ui.ShowPage<LevelUpPage>();
        for (int i = 0; i < 30 && !LevelUpOpen(); ++i)
            StepFrames(1);
        ASSERT_TRUE(LevelUpOpen());
    }
    // Sends one tap and collects its effects in a fixed order: page closed, component clicks,
    // pop-ups, click records, shake. The page is opened first, so that closing it can be observed.
    void Tap(engine::GameObject* obj) {
        OpenLevelUp();
        calls.clear();
        ClearLog();
        // Counts taken after the page is open and just before the event; entries beyond them
        // belong to this tap.
        crumbs = CrashlyticsMgr::GetInstance().ButtonList().size();
        shakes = engine::Platform::Get().vibration().Records().size();
        // Without an object the event carries no argument at all. An argument of another type is a
        // separate case, sent directly by the first test.
        if (obj)
            QEventSystem::SendEvent(SceneEvent::ClickUp, {engine::Value(obj)});
        else
            QEventSystem::SendEvent(SceneEvent::ClickUp);
        // Put at the front because the components have already noted their clicks by now. Its
        // place in the list therefore does not show when the page closed.
        if (!LevelUpOpen()) calls.insert(calls.begin(), "close level-up");
        NotePopups();
        const auto& list = CrashlyticsMgr::GetInstance().ButtonList();
        for (size_t i = crumbs; i < list.size(); ++i)
            calls.push_back("record " + list[i]);
        // Adds one entry however many vibrations the tap caused.
        if (engine::Platform::Get().vibration().Records().size() > shakes) calls.push_back("shake");
    }
    // The department and area pages are not built yet: their managers log each tap they are
    // asked to open a page for, with the tapped object's name first.
    void NotePopups() {
        // Each prefix ends in a space, so the text after it starts with the object's name. A line
        // beginning "DepartmentMgr::ShowDepartmentClickPopup Clinic4 " becomes "popup Clinic4".
        const std::pair<std::string_view, std::string_view> popups[] = {
            {"DepartmentMgr::ShowDepartmentClickPopup ", "popup "},
            {"RegionMgr::ShowRegionClickPopup ", "lock "}};
        for (const engine::log::Line& line : engine::log::Captured())
            for (const auto& [prefix, note] : popups)
                if (line.level == engine::log::Level::Info && line.text.starts_with(prefix)) {
                    // The name is cut at the first space, so tapped objects need names without
                    // spaces; with no space left, the whole rest is taken.
                    const std::string rest = line.text.substr(prefix.size());
                    calls.push_back(std::string(note) + rest.substr(0, rest.find(' ')));
                }
    }

    MainScene* scene = nullptr;
    Calls calls;
    size_t crumbs = 0, shakes = 0;
};

TEST_F(MainSceneClickTest, TheFirstMatchingRuleWins) {
    // stepPage names the page of a running tutorial step; when empty, no tutorial runs. expected
    // is the complete list, so an extra effect fails the case as well as a missing one.
    struct Case {
        const char* what;
        Carries kinds;
        bool childOfCharacter;
        std::string stepPage;
        Calls expected;
    };
    // Taps won by a department box, coin, litter or lock expect no "close level-up": those rules
    // leave the page open. The later rules, and a tap that hits nothing clickable, close it,
    // unless the tutorial step is about that very page.
    const std::vector<Case> cases = {
        {"department before coin",
         {"department", "coin"},
         false,
         "",
         {"popup Hit", "record Hit departmentBehaviour CosPlay"}},
        {"coin before litter", {"coin", "trash"}, false, "", {"coin Hit"}},
        {"litter before lock", {"trash", "lock"}, false, "", {"trash Hit", "record Hit"}},
        {"lock before character", {"lock", "role"}, false, "", {"lock Hit"}},
        {"character before wheel",
         {"role", "wheel"},
         false,
         "",
         {"close level-up", "role Hit", "record Hit", "shake"}},
        {"wheel", {"wheel"}, false, "", {"close level-up", "wheel Hit", "record Hit"}},
        {"part of a character's model", {}, true, "", {"close level-up", "role Nurse", "record Nurse"}},
        {"nothing clickable", {}, false, "", {"close level-up"}},
        {"level-up page kept for its tutorial step", {}, false, "UIFurnitureLevelUp", {}},
    };
    for (const Case& c : cases) {
        // For a part of a model the role sits on the parent and the tapped child has no component,
        // so the expected entries name Nurse and not Hit.
        engine::GameObject* parent = c.childOfCharacter ? &Object("Nurse", {"role"}) : nullptr;
        engine::GameObject& hit = Object("Hit", c.kinds, parent);
        if (!c.stepPage.empty())
            GuideMgrTestAccess::Run(GuideType::WelcomeNew, 0, GuideStepData{.uiName = c.stepPage});
        else
            GuideMgrTestAccess::Stop();
        Tap(&hit);
        EXPECT_EQ(calls, c.expected) << c.what;
        // Destroying the parent takes the tapped child with it. It happens at once, so no object
        // of this case is left for the next one.
        engine::DestroyImmediate(parent ? parent : &hit);
    }

    // The last case leaves a tutorial step running that keeps the page open, so it has to end
    // before the taps below.
    GuideMgrTestAccess::Stop();
    Tap(nullptr);
    EXPECT_EQ(calls, Calls{"close level-up"}) << "a tap on nothing only closes the level-up page";
    // Called directly because Tap sends an object or nothing, never a number.
    OpenLevelUp();
    QEventSystem::SendEvent(SceneEvent::ClickUp, {engine::Value(7)});
    EXPECT_FALSE(LevelUpOpen()) << "an argument that is no scene object counts as nothing";
}

TEST_F(MainSceneClickTest, LitterDuringATutorialGoesOneFrameLater) {
    GuideMgrTestAccess::Run(GuideType::FixEquipment);
    engine::GameObject& trash = Object("Trash", {"trash"});
    Tap(&trash);
    EXPECT_TRUE(calls.empty()) << "not at once while a tutorial runs";
    StepFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"trash Trash"});

    engine::GameObject& gone = Object("Gone", {"trash"});
    Tap(&gone);
    // Destroyed between the tap and the frame in which the postponed click is due; two frames are
    // stepped so that it would have shown up.
    engine::Destroy(&gone);
    StepFrames(2);
    EXPECT_TRUE(calls.empty()) << "litter destroyed meanwhile is not collected";
}

TEST_F(MainSceneClickTest, EquipmentTutorialStepZeroGlidesToTheToolRoomInsteadOfThePopup) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.AddComponent<engine::Camera>();
    MainCameraCtrl& camera = cameraObject.AddComponent<MainCameraCtrl>();
    // The camera is handed to GameMgr and the tool room's box to DepartmentMgr, since the tap
    // itself carries just the clinic.
    GameMgr::GetInstance().MainCameraCtrl(&camera);
    engine::GameObject& toolRoom = engine::GameObject::Create("ToolRoom");
    DepartmentBehaviour& toolRoomBox = toolRoom.AddComponent<DepartmentBehaviour>();
    toolRoomBox._departmentType = DepartmentType::ToolRoom;
    DepartmentMgr::GetInstance().RegisterDepartmentBehaviour(DepartmentType::ToolRoom, &toolRoomBox);
    engine::GameObject& clinic = Object("Clinic4", {"department"});

    // The same clinic is tapped at step 1 and then at step 0, so the different outcome comes from
    // the step alone.
    GuideMgrTestAccess::Run(GuideType::FixEquipment, 1);
    Tap(&clinic);
    EXPECT_EQ(calls, (Calls{"popup Clinic4", "record Clinic4 departmentBehaviour CosPlay"}))
        << "only step 0 glides";

    GuideMgrTestAccess::Run(GuideType::FixEquipment, 0);
    Tap(&clinic);
    EXPECT_EQ(calls, Calls{"close level-up"}) << "no pop-up; the tap goes on as any other";
    // The camera's target is the tool room, although the tapped object was the clinic.
    EXPECT_EQ(camera.LookAtTransform(), &toolRoom.transform());
}

}  // namespace
