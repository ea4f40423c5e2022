#pragma once
// Calls of the main screen into subsystems that are not built yet (missions, tutorials, red dots,
// timed game offers, characters, the timed treasure, the random mission). Each free function
// stands for the operation it names and answers neutrally; `Calls` bundles them so that the page
// can be pointed at other answers (the subsystems, once built, or tests). The three enumerations
// stand for the red-dot, idle-hint and tutorial ones until those subsystems bring theirs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/OpenCalls.h"
#include "engine/base/Value.h"
#include "progression/HistoryType.h"
#include "tutorial/GuideType.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class UIBase;

namespace MainMenuOpenCalls {

enum class RedDotType : int32_t {
    Unkonwn = 0,
    SidePanel = 1,
    SignIn = 2,
    Slot = 3,
    Setting = 4,
    Help = 5,
    Event = 6,
    Map = 7,
    Promotion = 8,
    Surgery = 9,
    Illustrate = 10,
    Trophy = 11,
    Mission = 12,
    Project = 13,
    SpeedUp = 14,
};

enum class WeakGuideType : int32_t {
    Unknown = 0,
    SidePanel = 1,
    Promotion = 2,
    MissionBtn = 3,
    TrophyBtn = 4,
    SpeedUpBtn = 5,
    RandMission = 6,
};

// The screen edges (and the tutorial finger's directions).
enum class Direction : int32_t { None = -1, Up = 0, Down = 1, Left = 2, Right = 3 };

// GuideFingerMgr::StopAllFingers: no fingers yet.
void StopAllFingers();
// GuideFingerMgr::GetInstance: makes sure the finger manager exists; none yet.
void EnsureGuideFingerMgr();

// RedDotMgr::RegisterRedDot: no red dots yet; refuses Unkonwn and a missing object.
bool RegisterRedDot(RedDotType type, engine::GameObject* dot);
// RedDotMgr::RegisterSystemEvent / UpdateAllRedDots / UpdateRedDot: no red dots yet.
void RegisterRedDotSystemEvent();
void UpdateAllRedDots();
void UpdateRedDot(RedDotType type);

// WeakGuideMgr::RegisterWeakObject: no idle hints yet.
void RegisterWeakObject(WeakGuideType type, engine::Transform* widget);

// GameEventMgr::UpdateEventButtons / StartGameEvent: no timed game offers yet.
void UpdateEventButtons();
void StartGameEvent(engine::GameObject* mainMenuRoot);
// GameEventMgr::IsSpeedCureTime: the record's speed-cure end time is set.
bool IsSpeedCureTime();
// GameEventMgr::SetDoubleBuffObj / SetCureSpeedBuffObj / SetReduceBuffObj /
// SetSpeedPatientsTimeObj: no offer manager yet, so the buff widgets are only hidden (the
// manager hides them when it takes them).
void SetDoubleBuffObj(engine::GameObject* widget);
void SetCureSpeedBuffObj(engine::GameObject* widget);
void SetReduceBuffObj(engine::GameObject* widget);
void SetSpeedPatientsTimeObj(engine::GameObject* widget);
// GameEventMgr::RegisterEventBtns: no offers yet, so the offer buttons stay as they are.
void RegisterEventBtns(const std::vector<engine::Button*>& buttons);

// MissionsMgr::CheckToResetMissionData / UpdateUncontinuableMissions: no missions yet.
void CheckToResetMissionData();
void UpdateUncontinuableMissions();

// RoleMgr::CreateRandomOfflinePatients: no character registry yet.
void CreateRandomOfflinePatients(int32_t count);
// The department of a waiting tutorial patient is CosPlay: no patients yet, so never.
bool IsCosPlayPatient(const engine::Value& patient);

// DepartmentMgr::GetAllUnlockDepartsAverageCurePayMoney.
int32_t GetAllUnlockDepartsAverageCurePayMoney();
// HistoryMgr::GetHistoryCount.
int32_t GetHistoryCount(HistoryType type);

// Adds the TimeTuresure component to its object: no timed treasure yet.
void AddTimeTuresure(engine::GameObject& object);
// The random-mission widget binds its reward button "btn_rewardbox" with the main screen as
// owner, so that the button lands in the page's widget registry; without the random mission the
// button is bound to nothing else.
void InitRandMissionWidget(engine::Transform& widget, UIBase& page);

// UISignIn::IsSameDay: the record's sign-in day is today's day of the month.
bool IsSignInSameDay();

struct Calls {
    std::function<bool()> IsGuide = OpenCalls::IsGuide;
    std::function<bool(GuideType)> IsGuideFinished = OpenCalls::IsGuideFinished;
    std::function<void()> StopAllFingers = MainMenuOpenCalls::StopAllFingers;
    std::function<void()> EnsureGuideFingerMgr = MainMenuOpenCalls::EnsureGuideFingerMgr;
    std::function<bool(RedDotType, engine::GameObject*)> RegisterRedDot = MainMenuOpenCalls::RegisterRedDot;
    std::function<void()> RegisterRedDotSystemEvent = MainMenuOpenCalls::RegisterRedDotSystemEvent;
    std::function<void()> UpdateAllRedDots = MainMenuOpenCalls::UpdateAllRedDots;
    std::function<void(RedDotType)> UpdateRedDot = MainMenuOpenCalls::UpdateRedDot;
    std::function<void(WeakGuideType, engine::Transform*)> RegisterWeakObject =
        MainMenuOpenCalls::RegisterWeakObject;
    std::function<void()> UpdateEventButtons = MainMenuOpenCalls::UpdateEventButtons;
    std::function<void(engine::GameObject*)> StartGameEvent = MainMenuOpenCalls::StartGameEvent;
    std::function<bool()> IsSpeedCureTime = MainMenuOpenCalls::IsSpeedCureTime;
    std::function<void(engine::GameObject*)> SetDoubleBuffObj = MainMenuOpenCalls::SetDoubleBuffObj;
    std::function<void(engine::GameObject*)> SetCureSpeedBuffObj = MainMenuOpenCalls::SetCureSpeedBuffObj;
    std::function<void(engine::GameObject*)> SetReduceBuffObj = MainMenuOpenCalls::SetReduceBuffObj;
    std::function<void(engine::GameObject*)> SetSpeedPatientsTimeObj =
        MainMenuOpenCalls::SetSpeedPatientsTimeObj;
    std::function<void(const std::vector<engine::Button*>&)> RegisterEventBtns =
        MainMenuOpenCalls::RegisterEventBtns;
    std::function<void()> CheckToResetMissionData = MainMenuOpenCalls::CheckToResetMissionData;
    std::function<void()> UpdateUncontinuableMissions = MainMenuOpenCalls::UpdateUncontinuableMissions;
    std::function<void(int32_t)> CreateRandomOfflinePatients = MainMenuOpenCalls::CreateRandomOfflinePatients;
    std::function<bool(const engine::Value&)> IsCosPlayPatient = MainMenuOpenCalls::IsCosPlayPatient;
    std::function<int32_t()> GetAllUnlockDepartsAverageCurePayMoney =
        MainMenuOpenCalls::GetAllUnlockDepartsAverageCurePayMoney;
    std::function<int32_t(HistoryType)> GetHistoryCount = MainMenuOpenCalls::GetHistoryCount;
    std::function<void(engine::GameObject&)> AddTimeTuresure = MainMenuOpenCalls::AddTimeTuresure;
    std::function<void(engine::Transform&, UIBase&)> InitRandMissionWidget =
        MainMenuOpenCalls::InitRandMissionWidget;
    std::function<bool()> IsSignInSameDay = MainMenuOpenCalls::IsSignInSameDay;
};

}  // namespace MainMenuOpenCalls
