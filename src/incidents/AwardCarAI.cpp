/*
 * Runs the award car from its parking place to its removal. A frame after StartAI the brain sends
 * it driving to its route's current point; once it waits, a tap on its button or body leads to
 * ClickCar. That pays at once and starts two timers, one for the money effect and one that changes
 * to the backing-out state. Backing out frees the parking place, reverses the car and hands the
 * route's next point to the driving state. The claimed flag and the timers belong to one life of
 * the car and are reset in Init.
 */
#include "incidents/AwardCarAI.h"

#include <string>

#include "characters/FSMState.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "characters/StateDebug.h"
#include "core/EffectName.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "core/SoundMgr.h"
#include "core/SoundName.h"
#include "data/GlobalConfig.h"
#include "engine/base/Format.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/AwardCar.h"
#include "incidents/CarWheelCtrl.h"
#include "incidents/Car_MovingState.h"
#include "localisation/LanguageMgr.h"
#include "services/CrashlyticsMgr.h"
#include "services/ShakePhone.h"
#include "tutorial/GuideMgr.h"
#include "ui/PromptText.h"

namespace {

constexpr const char* kClaimTip = "h_tip22";

void ShowClaimPrompt(int32_t gold) {
    const std::string format = LanguageMgr::GetInstance().GetLanguageText(kClaimTip);
    const std::string amount = MoneyData(gold).GetUnitFormat();
    // If the translated text can't be formatted with the amount, it is shown as it stands.
    PromptText::CreatePromptText(engine::TryFormat(format, amount).value_or(format));
}

}  // namespace

// ---- brain ----

::AwardCar* AwardCarAI::AwardCar() const {
    return _awardCar.Get();
}

void AwardCarAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    _awardCar = engine::Ref<::AwardCar>(dynamic_cast<::AwardCar*>(role));
    engine::GameObject& obj = gameObject();
    StateDebug* debug = obj.GetComponent<StateDebug>();
    AIStateDebug = engine::Ref<StateDebug>(debug ? debug : &obj.AddComponent<StateDebug>());
    CarWheelCtrl* wheels = obj.GetComponent<CarWheelCtrl>();
    carWheelCtrl = engine::Ref<CarWheelCtrl>(wheels ? wheels : &obj.AddComponent<CarWheelCtrl>());
    // Timers of an earlier life go first, so an old leave timer can't push the newly started car
    // out of its place.
    timers.Dispose();
    timers = engine::SubscriptionGroup();
    claimed = false;
    // The states are built once and kept when the same car is initialised again.
    if (rootState->StateCount() == 0) StateInit();
}

void AwardCarAI::StateInit() {
    if (::AwardCar* car = _awardCar.Get()) engine::tweens::KillTweens(car->transform());
    rootState->AddState(std::make_unique<Car_MovingState>(*this))
        .AddState(std::make_unique<Car_RecycleState>(*this))
        .AddState(std::make_unique<Car_WaitClickState>(*this))
        .AddState(std::make_unique<Car_ExitParkingState>(*this));
    if (auto* moving = rootState->GetState<Car_MovingState>()) moving->SetArriveDistance(-1);
    rootState->UniRxAddObj(&gameObject());
}

void AwardCarAI::StartAI() {
    RoleAI::StartAI();
    const engine::Ref<engine::GameObject> self(&gameObject());
    // Driving starts a frame later, after the rest of this start-up has run.
    timers.Add(engine::Scheduler::Get().NextFrame([this] { StartPatientAI(); }, {.owner = self}));
    SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
}

void AwardCarAI::StartPatientAI() {
    const ::AwardCar* car = AwardCar();
    const RoleData* data = car ? car->GetRoleData() : nullptr;
    // The target is set before the state change, so the driving state already has it on entry.
    if (auto* moving = rootState->GetState<Car_MovingState>())
        moving->SetMovingEventBehaviour(data ? data->GetCurrent() : nullptr);
    rootState->ChangeState<Car_MovingState>();
}

void AwardCarAI::ClickRole() {
    // During the tutorial, or in any state but waiting, a tap on the body goes only to the wheels
    // and pays nothing.
    if (!GuideMgr::GetInstance().IsGuide() && IsCurrentState<Car_WaitClickState>()) {
        ClickCar();
        return;
    }
    if (CarWheelCtrl* wheels = carWheelCtrl.Get()) wheels->Click();
}

void AwardCarAI::ClickCar() {
    ::AwardCar* car = AwardCar();
    // Once: a tap on the body in the second before it backs out pays nothing more.
    if (!car || claimed) return;
    claimed = true;
    // The button goes at once, although the car stays in the waiting state for another second;
    // that state's Exit removes it again without harm to the order here.
    RoleTitleMgr::GetInstance().RemoveClickAwardCarList(&car->transform());
    const int32_t gold = ClaimGold(DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney());
    PlayerMgr::GetInstance().AddGold(gold);
    SetRoleAnimatorState(RoleAnimatorState::Ani_CLickCar, {});
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::car, false);
    ShowClaimPrompt(gold);
    const engine::Ref<engine::GameObject> self(&gameObject());
    timers.Add(engine::Scheduler::Get().After(kEffectDelay, [this] { PlayEffect(0); }, {.owner = self}));
    timers.Add(engine::Scheduler::Get().After(kLeaveDelay,
                                              [this] {
                                                  SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
                                                  // Entering the state a second time would restart the
                                                  // reversing from wherever the car stood.
                                                  if (!IsCurrentState<Car_ExitParkingState>())
                                                      rootState->ChangeState<Car_ExitParkingState>();
                                              },
                                              {.owner = self}));
    QEventSystem::SendEvent(GameEvent::GetClickCarAward, {engine::Value(static_cast<RoleBase*>(car))});
}

int32_t AwardCarAI::ClaimGold(int32_t averagePay) {
    // With Car_money 2.5 and an average of 101, 252.5 becomes 252. Single precision holds whole
    // numbers exactly up to 16,777,216; above that the average may be rounded before the
    // multiplication.
    return static_cast<int32_t>(Config::GlobalConfig::getInstace().Car_money *
                                static_cast<float>(averagePay));
}

void AwardCarAI::PlayEffect(int64_t) {
    const ::AwardCar* car = AwardCar();
    engine::GameObject* effect =
        car ? ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_MoneyPickup) : nullptr;
    if (!effect) return;
    // The effect hangs under the shared money parent, not the car, so it stays where it was placed
    // when the car drives off.
    effect->transform().SetParent(&GameMgr::GetInstance().MoneyParent().transform(), false);
    effect->transform().SetPosition(car->transform().position());
    effect->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    const engine::Ref<engine::GameObject> fx(effect);
    // Owned by the effect and kept out of the car's timers, so resetting those doesn't stop the
    // effect from going back to the pool.
    engine::Scheduler::Get().After(kEffectSeconds,
                                   [fx] {
                                       if (engine::GameObject* obj = fx.Get())
                                           ResourceMgr::GetInstance().Recycle(obj, false);
                                   },
                                   {.owner = fx});
}

// ---- waiting to be claimed ----

Car_WaitClickState::Car_WaitClickState(AwardCarAI& ai) : tool(*this, ai), _awardCarAi(&ai) {}

void Car_WaitClickState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    ::AwardCar* car = _awardCarAi->AwardCar();
    if (!car) return;
    // Every car claimed was a car waiting: the counts of the two stay paired.
    QEventSystem::SendEvent(GameEvent::AddClickAwardCar, {engine::Value(static_cast<RoleBase*>(car))});
    // A tap on the body can claim it on the frame after it came to rest, before this entry: no
    // button over a car already claimed.
    if (_awardCarAi->IsClaimed()) return;
    // The button's callback can outlast the car, so it checks this before it touches the brain.
    const engine::ObjectLife life(&car->gameObject());
    AwardCarAI* ai = _awardCarAi;
    RoleTitleMgr::GetInstance().AddClickAwardCar(&car->transform(), [life, ai](const std::string&) {
        if (!life.Alive()) return;
        ShakePhone::ShakeLight();
        ai->ClickCar();
    });
}

void Car_WaitClickState::Exit() {
    tool.NewVisit();
    // A car taken off the grounds unclaimed (a scene reset) leaves no button behind.
    if (::AwardCar* car = _awardCarAi->AwardCar())
        RoleTitleMgr::GetInstance().RemoveClickAwardCarList(&car->transform());
    StateBase::Exit();
}

// ---- backing out ----

Car_ExitParkingState::Car_ExitParkingState(AwardCarAI& ai) : tool(*this, ai), _awardCarAi(&ai) {}

void Car_ExitParkingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    ::AwardCar* car = _awardCarAi->AwardCar();
    const RoleData* data = car ? car->GetRoleData() : nullptr;
    RoleEventBehaviour* parking = data ? data->GetCurrent() : nullptr;
    // Without a current point there is nothing to back out of, and the car goes straight on to the
    // next one.
    if (!parking) {
        BackedOut();
        return;
    }
    // The car reverses against the direction the place faces: from (10, 0, 4) facing (0, 0, 1) it
    // ends at (10, 0, 0.5).
    const engine::Vector3 to = parking->Pos() - parking->Orientation() * kBackDistance;
    // The place is given back as the reversing begins, not when it ends.
    if (::AwardCarData* route = car->AwardCarData()) route->ReleaseParking();
    // The agent would hold the car where it stood: the tween moves it alone.
    _awardCarAi->StopMove();
    backOut = engine::tweens::Move(car->transform(), to, kBackSeconds);
    backOut.SetEase(engine::Ease::InOutQuint).OnComplete(tool.IfCurrent([this] {
        // Leaving the state runs Exit, which kills this tween; waiting a frame keeps that out of
        // the tween's own completion callback.
        tool.NextFrame([this] { CrashlyticsMgr::Reported([this] { BackedOut(); }); });
    }));
}

void Car_ExitParkingState::BackedOut() {
    ::AwardCar* car = _awardCarAi->AwardCar();
    RoleData* data = car ? car->GetRoleData() : nullptr;
    RoleEventBehaviour* next = data ? data->GetNext() : nullptr;
    // At the end of the route the car stays in this state.
    if (!next) return;
    if (auto* moving = _awardCarAi->RootState()->GetState<Car_MovingState>())
        moving->SetMovingEventBehaviour(next);
    _awardCarAi->RootState()->ChangeState<Car_MovingState>();
}

void Car_ExitParkingState::Exit() {
    tool.NewVisit();
    // A tween left running would go on moving the car against whatever the following state does.
    if (backOut.IsActive()) backOut.Kill(false);
    StateBase::Exit();
}

// ---- leaving the grounds ----

Car_RecycleState::Car_RecycleState(AwardCarAI& ai) : tool(*this, ai), _awardCarAi(&ai) {}

void Car_RecycleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // Recycling waits a frame, so the change into this state is finished before the car is taken
    // away.
    tool.NextFrame([this] { _awardCarAi->Recycle(); });
}

void Car_RecycleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
