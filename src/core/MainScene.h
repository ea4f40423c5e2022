#pragma once
// The hospital scene's controller: brings the hospital up in a fixed order when it is created,
// starts the background music, and dispatches taps on the scene (SceneEvent::ClickUp).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "core/SceneBase.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentType.h"
#include "tutorial/GuideType.h"

// What the tap dispatch asks of subsystems that are not built yet: the clickable components of the
// scene (department boxes, coins, litter, area locks, characters, car wheels), the tutorial, the
// page manager, crash breadcrumbs and vibration. Each member stands for the operation it names; an
// empty one does nothing and answers neutrally (the object carries no such component, no tutorial
// runs). They become plain calls as those subsystems arrive.
struct MainSceneOpenCalls {
    // DepartmentBehaviour::GetDepartmentType of the object's DepartmentBehaviour; none without one.
    std::function<std::optional<DepartmentType>(engine::GameObject&)> GetDepartmentType;
    std::function<void(engine::GameObject&, DepartmentType)> ShowDepartmentClickPopup;  // DepartmentMgr
    std::function<engine::Transform*(DepartmentType)> GetDepartmentTransform;           // DepartmentMgr
    // PatientMoneyItem::Click; false when the object carries no coin.
    std::function<bool(engine::GameObject&)> ClickPatientMoneyItem;
    std::function<bool(engine::GameObject&)> HasTrashItem;    // the object carries a TrashItem
    std::function<void(engine::GameObject&)> ClickTrashItem;  // TrashItem::Click
    // RegionMgr::ShowRegionClickPopup with the object's RegionLock; false when it carries none.
    std::function<bool(engine::GameObject&)> ShowRegionClickPopup;
    // RoleBase::ClickRole; false when the object carries no character.
    std::function<bool(engine::GameObject&)> ClickRole;
    // CarWheelCtrl::Click; false when the object carries no wheel.
    std::function<bool(engine::GameObject&)> ClickCarWheel;

    std::function<void()> CloseFurnitureLevelUp;  // UIManager::ClosePage<UIFurnitureLevelUp>

    // GuideMgr: the running tutorial (OpenCalls::GetCurrentGuideType when empty), its current step
    // (-1 without one), the page name of the current step's data (empty without one), ContinueGuide.
    std::function<GuideType()> GetCurrentGuideType;
    std::function<int32_t()> GetCurrentGuideStep;
    std::function<std::string()> GetCurrentGuideStepUiName;
    std::function<void()> ContinueGuide;

    std::function<void(const std::string&)> ClickButton;  // CrashlyticsMgr::ClickButton
    std::function<void()> ShakeLight;                     // ShakePhone::ShakeLight
};

class MainScene final : public SceneBase {
  public:
    // Template type "MainScene".
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "MainScene"; }

    // The base (events, components), then the hospital start order.
    void Awake() override;
    void Start() override;
    void RegisterEvents() override;

    void OnSceneClickDown(int32_t key, const QEventSystem::Args& args);
    void OnSceneClickUp(int32_t key, const QEventSystem::Args& args);
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& args);

    MainSceneOpenCalls openCalls;

  private:
    // Every manager of the hospital, in the order in which each relies on the ones before it.
    void InitHospital();

    std::optional<DepartmentType> DepartmentTypeOf(engine::GameObject& obj) const;
    void ClickDepartment(engine::GameObject& obj, DepartmentType type);
    bool ClickTrash(engine::GameObject& obj);
    // Closes the furniture level-up page, then clicks a character or a car wheel.
    void ClickOther(engine::GameObject* obj);
    bool IsToolRoomJump(DepartmentType type) const;
    void LookAtToolRoom();

    GuideType CurrentGuideType() const;
    bool IsGuide() const;
    void RecordClick(const std::string& name) const;
};
