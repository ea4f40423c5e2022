#include "core/GameMgr.h"

#include "core/CSUtils.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/MainCameraCtrl.h"
#include "core/OpenCalls.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tweens.h"
#include "progression/HistoryType.h"
#include "ui/UIManager.h"

namespace {

void Call(const std::function<void()>& fn) {
    if (fn) fn();
}

engine::GameObject* FindRoot(std::string_view name) {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    if (engine::GameObject* found = scenes.activeScene().Find(name)) return found;
    return scenes.persistentScene().Find(name);
}

}  // namespace

void GameMgr::Init() {
    Call(openCalls.CreateRoleTitleMgr);
    Call(openCalls.CreateDepartmentDataMgr);
    Call(openCalls.CreateCleanHappyMgr);
    engine::Platform::Get().vibration().Init();
}

::MainCameraCtrl* GameMgr::MainCameraCtrl() const {
    return mainCameraCtrl.Get();
}

void GameMgr::MainCameraCtrl(::MainCameraCtrl* ctrl) {
    mainCameraCtrl = ctrl;
}

engine::GameObject* GameMgr::SceneObj() {
    if (!sceneObj) {
        sceneObj = FindRoot("scene1");
        Strake::Common::SingletonRegistry::Add(&GameMgr::ForgetSceneObj);
    }
    return sceneObj.Get();
}

engine::GameObject& GameMgr::MoneyParent() {
    if (!moneyParent) moneyParent = engine::GameObject::Create("MoneyParent");
    return *moneyParent;
}

void GameMgr::CreatePromotePatient() {
    const int32_t present = openCalls.PatientCount ? openCalls.PatientCount() : 0;
    const int32_t capacity = openCalls.GetMaxPatientsCount ? openCalls.GetMaxPatientsCount() : 0;
    if (present >= capacity) return;

    std::optional<GameMgrOpenCalls::Patient> patient;
    if (OpenCalls::GetHistoryCount(HistoryType::CreatePatient) == 0 &&
        GameDefine::Current().EnableGuideStep) {
        if (openCalls.CreateCameraFollowPatient) patient = openCalls.CreateCameraFollowPatient();
        if (patient && patient->transform && openCalls.SetCurrentGuideItem)
            openCalls.SetCurrentGuideItem(*patient->transform);
    } else if (openCalls.ClickCreatePatient) {
        patient = openCalls.ClickCreatePatient();
    }
    if (!patient) return;
    QEventSystem::SendEvent(GameEvent::PromotePatient,
                            {engine::Value(patient->department), engine::Value(patient->configId)});
}

void GameMgr::AddCureMoney(int32_t money) {
    PlayerMgr::GetInstance().AddGold(money);
    QEventSystem::SendEvent(GameEvent::GetCureReward, {engine::Value(money)});
}

engine::GameObject* GameMgr::ThrowMoney(const engine::Vector3& startPos, const engine::Vector3& targetPos,
                                        int32_t money) {
    if (money < 1) return nullptr;
    const engine::Vector3 end = CSUtils::GetRandomPos(targetPos, kCoinScatter);
    const engine::Vector3 from = startPos + engine::Vector3(0, 1, 0);
    // Beyond the start, away from the target: the coin first rises away, then curves back.
    const engine::Vector3 control = from + (from - end) / 2.0f;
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

    if (openCalls.SetCoinMoney) openCalls.SetCoinMoney(*coin, money);
    coin->SetLayer(engine::LayerMask::NameToLayer("Money"));
    return coin;
}

engine::GameObject& GameMgr::ShowHammer(const engine::Vector3& targetPos, std::function<void()> beatCallback,
                                        std::function<void()> groundCallback) {
    engine::GameObject& hammer = engine::GameObject::Create("hammer", &MoneyParent().transform());
    hammer.transform().SetPosition(targetPos);
    hammer.transform().SetLocalScale({1, 1, 1});
    hammer.SetLayer(engine::LayerMask::NameToLayer("Money"));
    if (openCalls.AddBeatHammerItem)
        openCalls.AddBeatHammerItem(hammer, std::move(beatCallback), std::move(groundCallback));
    return hammer;
}

void GameMgr::Clear() {
    UIManager::GetInstance().ClosePages();
    for (const auto* step : {&openCalls.ClearRoleTitles, &openCalls.ClearRoles, &openCalls.ClearDepartments,
                             &openCalls.ClearDepartmentData, &openCalls.ClearLogEvents,
                             &openCalls.ClearNavMesh, &openCalls.ClearPowerUps, &openCalls.ClearRandMission,
                             &openCalls.ClearRegions, &openCalls.ClearTrash})
        Call(*step);
}
