#include "core/MainScene.h"

#include <string>
#include <utility>

#include "characters/RoleBase.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/SceneEvent.h"
#include "core/SoundMgr.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionLock.h"
#include "hospital/RegionMgr.h"
#include "incidents/CarWheelCtrl.h"
#include "incidents/DeathMgr.h"
#include "incidents/SpyMgr.h"
#include "incidents/TrashItem.h"
#include "patients/PatientMoneyItem.h"
#include "progression/HistoryMgr.h"
#include "progression/MissionsMgr.h"
#include "progression/TrophyMgr.h"
#include "services/CrashlyticsMgr.h"
#include "services/LogEventMgr.h"
#include "services/ShakePhone.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

// The tapped scene object; none for no argument or one that is not a scene object.
engine::GameObject* HitObject(const QEventSystem::Args& args) {
    if (args.empty() || !args[0].IsObject()) return nullptr;
    return dynamic_cast<engine::GameObject*>(args[0].AsObject().Get());
}

void RecordClick(const std::string& name) {
    CrashlyticsMgr::GetInstance().ClickButton(name);
}

// Each passes the tap to the object's own clickable component; false when it carries none.
bool ClickRole(engine::GameObject& obj) {
    RoleBase* role = obj.GetComponent<RoleBase>();
    if (role) role->ClickRole();
    return role != nullptr;
}

bool ClickCarWheel(engine::GameObject& obj) {
    CarWheelCtrl* wheel = obj.GetComponent<CarWheelCtrl>();
    if (wheel) wheel->Click();
    return wheel != nullptr;
}

bool ClickMoney(engine::GameObject& obj) {
    PatientMoneyItem* coin = obj.GetComponent<PatientMoneyItem>();
    if (coin) coin->Click();
    return coin != nullptr;
}

bool ClickRegionLock(engine::GameObject& obj) {
    RegionLock* lock = obj.GetComponent<RegionLock>();
    if (lock) RegionMgr::GetInstance().ShowRegionClickPopup(*lock);
    return lock != nullptr;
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
    // The tutorial runner and its handlers before any page: its end-of-guide bookkeeping runs
    // before the pages hear that a guide ended.
    GuideMgr::GetInstance();
    HistoryMgr::GetInstance();
    TrophyMgr::GetInstance();
    // Before the first unlock and the first characters, so the news log has the opening of a new game.
    LogEventMgr::GetInstance();
    RegionDataMgr::GetInstance().InitRegionData();
    RegionMgr::GetInstance().InitRegionState();
    // After the areas, whose objects hold the rooms it binds; before the furniture index, which
    // reads the department rows it files.
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    FurnitureDataMgr::GetInstance();  // the furniture index
    DepartmentDataMgr& departmentData = DepartmentDataMgr::GetInstance();
    departmentData.InitDepartmentData();
    departmentData.InitDepartmentDeviceInfo();
    // The lock markers first: they complete a build that ended while the game was closed, which
    // the department list then counts as open and the staff pass staffs.
    departments.UpdataAllDepartmentUnlock();
    departments.AllDepartmentInit();
    departments.CreateDepartmentNurses();
    departments.UpdataAllDepartmentBuyFurnitureTips();
    departments.UpdateDepartmentDeviceError();
    departments.DepartmentBoxUpDate();
    StaffConfigDataMgr::GetInstance();  // the staff index
    SpyMgr::GetInstance();
    DeathMgr::GetInstance();
    MissionsMgr::GetInstance().CheckToResetMissionData();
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
        } else if (ClickMoney(*obj) || ClickTrash(*obj) || ClickRegionLock(*obj)) {
            return;
        }
    }
    ClickOther(obj);
}

std::optional<DepartmentType> MainScene::DepartmentTypeOf(engine::GameObject& obj) const {
    const DepartmentBehaviour* box = obj.GetComponent<DepartmentBehaviour>();
    if (!box) return std::nullopt;
    return box->GetDepartmentType();
}

void MainScene::ClickDepartment(engine::GameObject& obj, DepartmentType type) {
    DepartmentMgr::GetInstance().ShowDepartmentClickPopup(obj, type);
    RecordClick(obj.name() + " departmentBehaviour " + engine::ToString(type));
}

// During a tutorial the litter goes one frame later, and only while it still exists.
bool MainScene::ClickTrash(engine::GameObject& obj) {
    TrashItem* item = obj.GetComponent<TrashItem>();
    if (!item) return false;
    if (GuideMgr::GetInstance().IsGuide()) {
        const engine::Ref<TrashItem> trash(item);
        engine::Scheduler::Get().NextFrame(
            [trash] {
                if (trash) trash->Click();
            },
            {.owner = engine::Ref<engine::GameObject>(obj)});
        return true;
    }
    item->Click();
    RecordClick(obj.name());
    return true;
}

void MainScene::ClickOther(engine::GameObject* obj) {
    const GuideStepData* step = GuideMgr::GetInstance().GetCurrentGuideStepData();
    if (!step || step->uiName != kFurnitureLevelUpPage)
        UIManager::GetInstance().ClosePage(std::string(kFurnitureLevelUpPage), nullptr);
    if (!obj) return;
    if (ClickRole(*obj)) {
        RecordClick(obj->name());
        ShakePhone::ShakeLight();
        return;
    }
    if (ClickCarWheel(*obj)) {
        RecordClick(obj->name());
        return;
    }
    // A tap on a part of a character's model.
    if (engine::Transform* parent = obj->transform().parent()) {
        engine::GameObject& character = parent->gameObject();
        if (ClickRole(character)) RecordClick(character.name());
    }
}

bool MainScene::IsToolRoomJump(DepartmentType type) const {
    const GuideMgr& guide = GuideMgr::GetInstance();
    return guide.IsGuide() && guide.GetCurrentGuideType() == GuideType::FixEquipment &&
           guide.GetCurrentGuideStep() == 0 && type == kFixEquipmentDepartment;
}

void MainScene::LookAtToolRoom() {
    ::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl();
    if (!camera) return;
    engine::Transform* toolRoom =
        DepartmentMgr::GetInstance().GetDepartmentTransform(DepartmentType::ToolRoom);
    camera->CameraLookAtTransform(
        toolRoom, false, [] { GuideMgr::GetInstance().ContinueGuide(); }, true);
}
