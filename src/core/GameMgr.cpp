/*
 * Ties the hospital scene's managers together: Init brings up the ones needed early, and Clear
 * empties the scene's managers in a fixed order. In between, patients are requested, cure pay is
 * credited and announced on the event bus, and coins and hammers are placed under one shared
 * parent object. Scene objects are held through references that may become empty, so the scene
 * root and the parent are looked up or created again on demand.
 */
#include "core/GameMgr.h"

#include "characters/NavMeshMgr.h"
#include "characters/RoleData.h"
#include "characters/RoleMgr.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/MainCameraCtrl.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tweens.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "hospital/RegionMgr.h"
#include "incidents/BeatHammerItem.h"
#include "incidents/CleanHappyMgr.h"
#include "incidents/TrashMgr.h"
#include "patients/Patient.h"
#include "patients/PatientMoneyItem.h"
#include "progression/HistoryMgr.h"
#include "progression/HistoryType.h"
#include "progression/RandMissionMgr.h"
#include "services/LogEventMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIManager.h"

namespace {

// The active scene is searched first, so its own object wins over one of the same name in the
// persistent scene. Null when neither has it.
engine::GameObject* FindRoot(std::string_view name) {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    if (engine::GameObject* found = scenes.activeScene().Find(name)) return found;
    return scenes.persistentScene().Find(name);
}

}  // namespace

void GameMgr::Init() {
    // The returned managers are not used here; the calls are made so that they exist from now on.
    RoleTitleMgr::GetInstance();
    DepartmentDataMgr::GetInstance();
    CleanHappyMgr::GetInstance();
    engine::Platform::Get().vibration().Init();
}

::MainCameraCtrl* GameMgr::MainCameraCtrl() const {
    // Null until a controller has been set.
    return mainCameraCtrl.Get();
}

void GameMgr::MainCameraCtrl(::MainCameraCtrl* ctrl) {
    mainCameraCtrl = ctrl;
}

engine::GameObject* GameMgr::SceneObj() {
    if (!sceneObj) {
        sceneObj = FindRoot("scene1");
        // sceneObj is static and does not go away with the GameMgr instance, so the registry gets
        // a function that empties it.
        Strake::Common::SingletonRegistry::Add(&GameMgr::ForgetSceneObj);
    }
    return sceneObj.Get();
}

engine::GameObject& GameMgr::MoneyParent() {
    if (!moneyParent) moneyParent = engine::GameObject::Create("MoneyParent");
    return *moneyParent;
}

void GameMgr::CreatePromotePatient() {
    RoleMgr& roles = RoleMgr::GetInstance();
    // A full hospital ends the request silently: at a maximum of 10, the tenth patient is still
    // created and an eleventh is not.
    if (roles.PatientCount() >= roles.GetMaxPatientsCount()) return;

    Patient* patient = nullptr;
    // The very first patient of a game with tutorials is the cleaning lesson's own.
    if (HistoryMgr::GetInstance().GetHistoryCount(HistoryType::CreatePatient) == 0 &&
        GameDefine::Current().EnableGuideStep) {
        patient = roles.CreateCameraFollowPatient();
        // The new patient becomes the guide's current target, so this has to follow the creation
        // and is skipped when it failed.
        if (patient) GuideMgr::GetInstance().SetCurrentGuideItem(&patient->transform());
    } else {
        patient = roles.ClickCreatePatient();
    }
    // Either way of creating may yield no patient; the event is then not sent, so listeners hear
    // only of patients that exist.
    if (!patient) return;
    const RoleData* data = patient->GetRoleData();
    if (!data) return;
    // Listeners receive the department type first and the config id second.
    QEventSystem::SendEvent(GameEvent::PromotePatient,
                            {engine::Value(data->BelongDepartmentType()), engine::Value(data->ConfigID())});
}

void GameMgr::AddCureMoney(int32_t money) {
    // The gold is added before the event goes out, so listeners find it already credited.
    PlayerMgr::GetInstance().AddGold(money);
    QEventSystem::SendEvent(GameEvent::GetCureReward, {engine::Value(money)});
}

engine::GameObject* GameMgr::ThrowMoney(const engine::Vector3& startPos, const engine::Vector3& targetPos,
                                        int32_t money) {
    // Checked before a coin is loaded, so nothing has to be undone. Callers must expect null here
    // and when the load fails.
    if (money < 1) return nullptr;
    const engine::Vector3 end = CSUtils::GetRandomPos(targetPos, kCoinScatter);
    const engine::Vector3 from = startPos + engine::Vector3(0, 1, 0);
    // Beyond the start, away from the target: the coin first rises away, then curves back.
    const engine::Vector3 control = from + (from - end) / 2.0f;
    // Without the scatter, a start of (0,0,0) and a target of (3,0,0) give from (0,1,0), control
    // (-1.5,1.5,0) and end (3,0,0).
    std::vector<engine::Vector3> path = CSUtils::GetBeizerList(from, control, end, kCoinSegments);

    engine::GameObject* coin = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Money);
    if (!coin) return nullptr;  // no coin template: logged by the load
    engine::Transform& t = coin->transform();
    t.SetPosition(from);
    t.SetParent(&MoneyParent().transform(), true);
    t.SetLocalScale({1, 1, 1});
    engine::tweens::Path(t, std::move(path), kCoinFlightTime,
                         {.type = engine::PathType::CatmullRom, .resolution = kCoinSegments})
        .SetEase(engine::Ease::OutSine);

    // A pooled coin may still carry the item from an earlier throw; adding one only when it is
    // missing keeps a single item per coin. The amount is set each time, so an old one does not
    // remain.
    PatientMoneyItem* item = coin->GetComponent<PatientMoneyItem>();
    if (!item) item = &coin->AddComponent<PatientMoneyItem>();
    item->Money(money);
    coin->SetLayer(engine::LayerMask::NameToLayer("Money"));
    return coin;
}

// Unlike the coins, each hammer is a new object, though it shares their parent and the "Money"
// layer. The callbacks are moved into its item and may run after this returns, so whatever they
// capture must live that long.
engine::GameObject& GameMgr::ShowHammer(const engine::Vector3& targetPos, std::function<void()> beatCallback,
                                        std::function<void()> groundCallback) {
    engine::GameObject& hammer = engine::GameObject::Create("hammer", &MoneyParent().transform());
    hammer.transform().SetPosition(targetPos);
    hammer.transform().SetLocalScale({1, 1, 1});
    hammer.SetLayer(engine::LayerMask::NameToLayer("Money"));
    BeatHammerItem& item = hammer.AddComponent<BeatHammerItem>();
    item.SetBeatCallBack(std::move(beatCallback));
    item.SetBeatGroundCallBack(std::move(groundCallback));
    return hammer;
}

// GameMgr's own references to the camera controller, the scene root and MoneyParent are left as
// they are.
void GameMgr::Clear() {
    UIManager::GetInstance().ClosePages();
    RoleTitleMgr::GetInstance().Clear();
    RoleMgr::GetInstance().Clear();
    DepartmentMgr::GetInstance().Clear();
    DepartmentDataMgr::GetInstance().Clear();
    LogEventMgr::GetInstance().Clear();
    NavMeshMgr::GetInstance().Clear();
    PowerUpMgr::GetInstance().Clear();
    RandMissionMgr::GetInstance().Clear();
    RegionMgr::GetInstance().Clear();
    TrashMgr::GetInstance().Clear();
}
