// Taps on the hospital scene: the first matching rule wins (department box, coin, litter, area
// lock, then character, car wheel or a character's part), litter waits a frame during a tutorial,
// and the equipment tutorial's first step turns a clinic tap into a glide to the tool room.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/MainScene.h"
#include "core/QEventSystem.h"
#include "core/SceneEvent.h"
#include "core/startup/StartupFixture.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"

namespace {

using Carries = std::set<std::string>;  // "department", "coin", "trash", "lock", "role", "wheel"

// Stands for the clickable components of subsystems not built yet.
struct Clickable final : engine::Component {
    Carries kinds;
    bool Has(const std::string& kind) const { return kinds.count(kind) != 0; }
};

bool Carry(engine::GameObject& obj, const std::string& kind) {
    const Clickable* c = obj.GetComponent<Clickable>();
    return c && c->Has(kind);
}

class MainSceneClickTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::GameObject& go = engine::GameObject::Create("scene1");
        go.SetActive(false);
        scene = &go.AddComponent<MainScene>();
        MainSceneOpenCalls& o = scene->openCalls;
        auto note = [this](std::string what, engine::GameObject& obj) {
            calls.push_back(what + " " + obj.name());
            return true;
        };
        o.GetDepartmentType = [](engine::GameObject& obj) -> std::optional<DepartmentType> {
            if (!Carry(obj, "department")) return std::nullopt;
            return DepartmentType::CosPlay;
        };
        o.ShowDepartmentClickPopup = [=](engine::GameObject& obj, DepartmentType) { note("popup", obj); };
        o.ClickPatientMoneyItem = [=](engine::GameObject& obj) {
            return Carry(obj, "coin") && note("coin", obj);
        };
        o.HasTrashItem = [](engine::GameObject& obj) { return Carry(obj, "trash"); };
        o.ClickTrashItem = [=](engine::GameObject& obj) { note("trash", obj); };
        o.ShowRegionClickPopup = [=](engine::GameObject& obj) {
            return Carry(obj, "lock") && note("lock", obj);
        };
        o.ClickRole = [=](engine::GameObject& obj) { return Carry(obj, "role") && note("role", obj); };
        o.ClickCarWheel = [=](engine::GameObject& obj) { return Carry(obj, "wheel") && note("wheel", obj); };
        o.CloseFurnitureLevelUp = [this] { calls.push_back("close level-up"); };
        o.GetCurrentGuideType = [this] { return guide; };
        o.GetCurrentGuideStep = [this] { return guideStep; };
        o.GetCurrentGuideStepUiName = [this] { return stepPage; };
        o.ClickButton = [this](const std::string& name) { calls.push_back("record " + name); };
        o.ShakeLight = [this] { calls.push_back("shake"); };
        go.SetActive(true);  // the hospital start order runs here
    }

    engine::GameObject& Object(const std::string& name, Carries kinds, engine::GameObject* parent = nullptr) {
        engine::GameObject& obj = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        obj.AddComponent<Clickable>().kinds = std::move(kinds);
        return obj;
    }
    void Tap(engine::GameObject* obj) {
        calls.clear();
        if (obj)
            QEventSystem::SendEvent(SceneEvent::ClickUp, {engine::Value(obj)});
        else
            QEventSystem::SendEvent(SceneEvent::ClickUp);
    }

    MainScene* scene = nullptr;
    std::vector<std::string> calls;
    GuideType guide = GuideType::None;
    int32_t guideStep = -1;
    std::string stepPage;
};

TEST_F(MainSceneClickTest, TheFirstMatchingRuleWins) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* what;
        Carries kinds;
        bool childOfCharacter;
        std::string stepPage;
        Calls expected;
    };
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
        engine::GameObject* parent = c.childOfCharacter ? &Object("Nurse", {"role"}) : nullptr;
        engine::GameObject& hit = Object("Hit", c.kinds, parent);
        stepPage = c.stepPage;
        Tap(&hit);
        EXPECT_EQ(calls, c.expected) << c.what;
        engine::DestroyImmediate(parent ? parent : &hit);
    }

    stepPage.clear();
    Tap(nullptr);
    EXPECT_EQ(calls, Calls{"close level-up"}) << "a tap on nothing only closes the level-up page";
    calls.clear();
    QEventSystem::SendEvent(SceneEvent::ClickUp, {engine::Value(7)});
    EXPECT_EQ(calls, Calls{"close level-up"}) << "an argument that is no scene object counts as nothing";
}

TEST_F(MainSceneClickTest, LitterDuringATutorialGoesOneFrameLater) {
    guide = GuideType::FixEquipment;
    engine::GameObject& trash = Object("Trash", {"trash"});
    Tap(&trash);
    EXPECT_TRUE(calls.empty()) << "not at once while a tutorial runs";
    StepFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"trash Trash"});

    engine::GameObject& gone = Object("Gone", {"trash"});
    Tap(&gone);
    engine::Destroy(&gone);
    StepFrames(2);
    EXPECT_TRUE(calls.empty()) << "litter destroyed meanwhile is not collected";
}

TEST_F(MainSceneClickTest, EquipmentTutorialStepZeroGlidesToTheToolRoomInsteadOfThePopup) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.AddComponent<engine::Camera>();
    MainCameraCtrl& camera = cameraObject.AddComponent<MainCameraCtrl>();
    GameMgr::GetInstance().MainCameraCtrl(&camera);
    engine::GameObject& toolRoom = engine::GameObject::Create("ToolRoom");
    scene->openCalls.GetDepartmentTransform = [&](DepartmentType type) {
        return type == DepartmentType::ToolRoom ? &toolRoom.transform() : nullptr;
    };
    engine::GameObject& clinic = Object("Clinic4", {"department"});

    guide = GuideType::FixEquipment;
    guideStep = 1;
    Tap(&clinic);
    EXPECT_EQ(calls.front(), "popup Clinic4") << "only step 0 glides";

    guideStep = 0;
    Tap(&clinic);
    EXPECT_EQ(calls, std::vector<std::string>{"close level-up"}) << "no pop-up; the tap goes on as any other";
    EXPECT_EQ(camera.LookAtTransform(), &toolRoom.transform());
}

}  // namespace
