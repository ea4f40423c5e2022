#pragma once
// The shared pieces of the hospital scene: the camera controller, the scene root "scene1" and the
// "MoneyParent" object; it asks for new patients, credits cure pay, throws coins and places the
// hammer used on ghosts and spies.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentType.h"

class MainCameraCtrl;

// What the game manager asks of subsystems built after it: the character registry (RoleMgr),
// the tutorial (GuideMgr), the coin and hammer behaviours, and the managers it creates and
// clears. Each member stands for the operation it names; an empty one does nothing and answers
// neutrally (no patient, no room). They become plain calls as those subsystems arrive.
struct GameMgrOpenCalls {
    // A patient the registry created.
    struct Patient {
        engine::Ref<engine::Transform> transform;
        DepartmentType department = DepartmentType::Unkown;
        int32_t configId = 0;
    };

    // Init: RoleTitleMgr, DepartmentDataMgr and CleanHappyMgr GetInstance.
    std::function<void()> CreateRoleTitleMgr;
    std::function<void()> CreateDepartmentDataMgr;
    std::function<void()> CreateCleanHappyMgr;

    // CreatePromotePatient.
    std::function<int32_t()> PatientCount;                              // RoleMgr::PatientCount
    std::function<int32_t()> GetMaxPatientsCount;                       // RoleMgr::GetMaxPatientsCount
    std::function<std::optional<Patient>()> CreateCameraFollowPatient;  // RoleMgr
    std::function<std::optional<Patient>()> ClickCreatePatient;         // RoleMgr
    std::function<void(engine::Transform&)> SetCurrentGuideItem;        // GuideMgr

    // ThrowMoney: the coin's PatientMoneyItem (added when missing) gets the amount.
    std::function<void(engine::GameObject& coin, int32_t money)> SetCoinMoney;
    // ShowHammer: a BeatHammerItem with its beat and ground callbacks.
    std::function<void(engine::GameObject& hammer, std::function<void()> beat, std::function<void()> ground)>
        AddBeatHammerItem;

    // Clear, in this order: UIManager (close all pages), RoleTitleMgr, RoleMgr, DepartmentMgr,
    // DepartmentDataMgr, LogEventMgr, NavMeshMgr, PowerUpMgr, RandMissionMgr, RegionMgr, TrashMgr.
    std::function<void()> ClearRoleTitles;
    std::function<void()> ClearRoles;
    std::function<void()> ClearDepartments;
    std::function<void()> ClearDepartmentData;
    std::function<void()> ClearLogEvents;
    std::function<void()> ClearNavMesh;
    std::function<void()> ClearPowerUps;
    std::function<void()> ClearRandMission;
    std::function<void()> ClearRegions;
    std::function<void()> ClearTrash;
};

class GameMgr : public Strake::Common::Singleton<GameMgr> {
  public:
    static constexpr float kCoinScatter = 0.7f;     // the coin lands within this of its target
    static constexpr int32_t kCoinSegments = 5;     // Bezier points of its flight
    static constexpr float kCoinFlightTime = 0.4f;  // seconds

    // The first step of the hospital's start-up.
    void Init() override;

    ::MainCameraCtrl* MainCameraCtrl() const;
    void MainCameraCtrl(::MainCameraCtrl* ctrl);
    // "scene1", found again whenever the stored one is gone; none when the scene has none.
    static engine::GameObject* SceneObj();
    // "MoneyParent", created empty on first use (and again when it is gone).
    engine::GameObject& MoneyParent();

    // Asks the character registry for a patient while there is room; the very first one of a
    // game is the tutorial's guided patient.
    void CreatePromotePatient();
    void AddCureMoney(int32_t money);
    // A pooled coin flying from above start to near target, holding money; none below 1.
    engine::GameObject* ThrowMoney(const engine::Vector3& startPos, const engine::Vector3& targetPos,
                                   int32_t money);
    engine::GameObject& ShowHammer(const engine::Vector3& targetPos, std::function<void()> beatCallback,
                                   std::function<void()> groundCallback);
    void Clear();

    GameMgrOpenCalls openCalls;

  private:
    engine::Ref<::MainCameraCtrl> mainCameraCtrl;
    engine::Ref<engine::GameObject> moneyParent;
    static void ForgetSceneObj() { sceneObj.Reset(); }

    static inline engine::Ref<engine::GameObject> sceneObj;
};
