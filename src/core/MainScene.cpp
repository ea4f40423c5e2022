#include "core/MainScene.h"

#include <string>
#include <utility>

#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/OpenCalls.h"
#include "core/SceneEvent.h"
#include "core/SoundMgr.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentMgr.h"
#include "services/CrashlyticsMgr.h"
#include "services/ShakePhone.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

// Steps of the start order whose subsystems are not built yet: each stands for the call it names
// and becomes that call when its subsystem arrives.
namespace waiting {
void CreateHistoryMgr() {}                     // HistoryMgr::GetInstance (progression)
void CreateTrophyMgr() {}                      // TrophyMgr::GetInstance (progression)
void InitRegionData() {}                       // RegionDataMgr::InitRegionData (hospital structure)
void InitRegionState() {}                      // RegionMgr::InitRegionState (hospital structure)
void InitDepartmentData() {}                   // DepartmentDataMgr::InitDepartmentData (hospital structure)
void InitDepartmentDeviceInfo() {}             // DepartmentDataMgr::InitDepartmentDeviceInfo
void UpdataAllDepartmentUnlock() {}            // DepartmentMgr::UpdataAllDepartmentUnlock
void AllDepartmentInit() {}                    // DepartmentMgr::AllDepartmentInit
void CreateDepartmentNurses() {}               // DepartmentMgr::CreateDepartmentNurses (staff)
void UpdataAllDepartmentBuyFurnitureTips() {}  // DepartmentMgr::UpdataAllDepartmentBuyFurnitureTips
void UpdateDepartmentDeviceError() {}          // DepartmentMgr::UpdateDepartmentDeviceError
void DepartmentBoxUpDate() {}                  // DepartmentMgr::DepartmentBoxUpDate
void CreateSpyMgr() {}                         // SpyMgr::GetInstance (incidents)
void CreateDeathMgr() {}                       // DeathMgr::GetInstance (incidents)
void CheckToResetMissionData() {}              // MissionsMgr::CheckToResetMissionData (progression)
}  // namespace waiting

// The tapped scene object; none for no argument or one that is not a scene object.
engine::GameObject* HitObject(const QEventSystem::Args& args) {
    if (args.empty() || !args[0].IsObject()) return nullptr;
    return dynamic_cast<engine::GameObject*>(args[0].AsObject().Get());
}

bool Ask(const std::function<bool(engine::GameObject&)>& question, engine::GameObject& obj) {
    return question && question(obj);
}

constexpr DepartmentType kFixEquipmentDepartment = DepartmentType::CosPlay;  // 4
constexpr std::string_view kFurnitureLevelUpPage = "UIFurnitureLevelUp";

}  // namespace

void MainScene::RegisterComponentType() {
    engine::ComponentTypes::Register<MainScene>("MainScene");
}

void MainScene::Awake() {
    SceneBase::Awake();
    InitHospital();
}

void MainScene::Start() {
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlayBgMusic();
}

void MainScene::RegisterEvents() {
    QEventSystem::RegisterEvent(SceneEvent::ClickDown, this, &MainScene::OnSceneClickDown);
    QEventSystem::RegisterEvent(SceneEvent::ClickUp, this, &MainScene::OnSceneClickUp);
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &MainScene::OnSwitchLanguage);
}

void MainScene::InitHospital() {
    GameMgr::GetInstance();  // overhead titles, department records, ratings, vibration
    waiting::CreateHistoryMgr();
    waiting::CreateTrophyMgr();
    waiting::InitRegionData();
    waiting::InitRegionState();
    DepartmentMgr::GetInstance();     // before the furniture index: it files the department rows
    FurnitureDataMgr::GetInstance();  // the furniture index
    waiting::InitDepartmentData();
    waiting::InitDepartmentDeviceInfo();
    waiting::UpdataAllDepartmentUnlock();
    waiting::AllDepartmentInit();
    waiting::CreateDepartmentNurses();
    waiting::UpdataAllDepartmentBuyFurnitureTips();
    waiting::UpdateDepartmentDeviceError();
    waiting::DepartmentBoxUpDate();
    StaffConfigDataMgr::GetInstance();  // the staff index
    waiting::CreateSpyMgr();
    waiting::CreateDeathMgr();
    waiting::CheckToResetMissionData();
    UIManager::GetInstance().ShowPage<UIMainMenu>();
}

void MainScene::OnSceneClickDown(int32_t, const QEventSystem::Args&) {}

void MainScene::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {}

// The first matching rule wins: a department box, a coin, litter, an area lock; anything else
// (nothing hit included) closes the furniture level-up page and may be a character or a car wheel.
void MainScene::OnSceneClickUp(int32_t, const QEventSystem::Args& args) {
    engine::GameObject* obj = HitObject(args);
    if (obj) {
        if (const std::optional<DepartmentType> type = DepartmentTypeOf(*obj)) {
            if (!IsToolRoomJump(*type)) {
                ClickDepartment(*obj, *type);
                return;
            }
            LookAtToolRoom();
        } else if (Ask(openCalls.ClickPatientMoneyItem, *obj) || ClickTrash(*obj) ||
                   Ask(openCalls.ShowRegionClickPopup, *obj)) {
            return;
        }
    }
    ClickOther(obj);
}

std::optional<DepartmentType> MainScene::DepartmentTypeOf(engine::GameObject& obj) const {
    return openCalls.GetDepartmentType ? openCalls.GetDepartmentType(obj) : std::nullopt;
}

void MainScene::ClickDepartment(engine::GameObject& obj, DepartmentType type) {
    if (openCalls.ShowDepartmentClickPopup) openCalls.ShowDepartmentClickPopup(obj, type);
    RecordClick(obj.name() + " departmentBehaviour " + engine::ToString(type));
}

// During a tutorial the litter goes one frame later, and only while it still exists.
bool MainScene::ClickTrash(engine::GameObject& obj) {
    if (!Ask(openCalls.HasTrashItem, obj)) return false;
    if (IsGuide()) {
        const engine::Ref<engine::GameObject> trash(obj);
        engine::Scheduler::Get().NextFrame(
            [trash, click = openCalls.ClickTrashItem] {
                if (click && trash) click(*trash);
            },
            {.owner = trash});
        return true;
    }
    if (openCalls.ClickTrashItem) openCalls.ClickTrashItem(obj);
    RecordClick(obj.name());
    return true;
}

void MainScene::ClickOther(engine::GameObject* obj) {
    const std::string stepPage =
        openCalls.GetCurrentGuideStepUiName ? openCalls.GetCurrentGuideStepUiName() : "";
    if (stepPage != kFurnitureLevelUpPage) {
        if (openCalls.CloseFurnitureLevelUp)
            openCalls.CloseFurnitureLevelUp();
        else
            UIManager::GetInstance().ClosePage(std::string(kFurnitureLevelUpPage), nullptr);
    }
    if (!obj) return;
    if (Ask(openCalls.ClickRole, *obj)) {
        RecordClick(obj->name());
        if (openCalls.ShakeLight)
            openCalls.ShakeLight();
        else
            ShakePhone::ShakeLight();
        return;
    }
    if (Ask(openCalls.ClickCarWheel, *obj)) {
        RecordClick(obj->name());
        return;
    }
    // A tap on a part of a character's model.
    if (engine::Transform* parent = obj->transform().parent()) {
        engine::GameObject& character = parent->gameObject();
        if (Ask(openCalls.ClickRole, character)) RecordClick(character.name());
    }
}

bool MainScene::IsToolRoomJump(DepartmentType type) const {
    const int32_t step = openCalls.GetCurrentGuideStep ? openCalls.GetCurrentGuideStep() : -1;
    return IsGuide() && CurrentGuideType() == GuideType::FixEquipment && step == 0 &&
           type == kFixEquipmentDepartment;
}

void MainScene::LookAtToolRoom() {
    ::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl();
    if (!camera) return;
    engine::Transform* toolRoom = openCalls.GetDepartmentTransform
                                      ? openCalls.GetDepartmentTransform(DepartmentType::ToolRoom)
                                      : nullptr;
    camera->CameraLookAtTransform(toolRoom, false, openCalls.ContinueGuide, true);
}

GuideType MainScene::CurrentGuideType() const {
    return openCalls.GetCurrentGuideType ? openCalls.GetCurrentGuideType() : OpenCalls::GetCurrentGuideType();
}

bool MainScene::IsGuide() const {
    const GuideType current = CurrentGuideType();
    return current != GuideType::None && current != GuideType::Finish;
}

void MainScene::RecordClick(const std::string& name) const {
    if (openCalls.ClickButton)
        openCalls.ClickButton(name);
    else
        CrashlyticsMgr::GetInstance().ClickButton(name);
}
