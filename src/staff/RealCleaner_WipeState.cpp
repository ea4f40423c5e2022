#include "staff/RealCleaner_WipeState.h"

#include "characters/RoleEventBehaviour.h"
#include "core/EffectName.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/time/Scheduler.h"
#include "hospital/GameSceneEventTarget.h"
#include "staff/RealCleanerAI.h"
#include "staff/RealCleanerData.h"
#include "staff/RealCleaner_MovingState.h"

RealCleaner_WipeState::RealCleaner_WipeState(RealCleanerAI& ai) : tool(*this, ai), realCleanerAi(&ai) {}

void RealCleaner_WipeState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RealCleanerData* data = realCleanerAi->GetRealCleanerData();
    if (!data) return;
    RoleEventBehaviour* target = data->WipeTargetEventBehaviour();
    if (!target) {
        GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
        RoleEventBehaviour* spot =
            points ? points->GetRandomSceneEventPos(SceneEventType::CleanerWipe, nullptr, -1) : nullptr;
        // No floor spot to wipe: nothing was wiped, so no finish is sent.
        if (!spot) {
            realCleanerAi->ChangeThink();
            return;
        }
        data->WipeTargetEventBehaviour(spot);
        data->MoveTargetEventBehaviour(spot);
        ChangeState<RealCleaner_MovingState>();
        return;
    }
    // Only this visit's clip finishes: a replaced clip ending later must not count a second wipe.
    wiping = true;
    realCleanerAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Wipe,
                                        tool.IfCurrent([this] { WipeFinish(); }));
    ShowWipeEffect(*target);
}

void RealCleaner_WipeState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
    // A wipe cut short (a scare, a tap, a rest) finishes here: its clip's end is this visit's no
    // more, and the next wipe draws a spot anew instead of wiping where the sweeper stands.
    if (wiping) WipeFinish();
}

void RealCleaner_WipeState::WipeFinish() {
    wiping = false;
    if (RealCleanerData* data = realCleanerAi->GetRealCleanerData()) data->WipeTargetEventBehaviour(nullptr);
    if (IsCurrentState()) realCleanerAi->ChangeThink();
    QEventSystem::SendEvent(GameEvent::WipeFinish, {});
}

void RealCleaner_WipeState::ShowWipeEffect(RoleEventBehaviour& point) {
    engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Yan);
    if (!effect) return;
    effect->transform().SetParent(&point.transform(), false);
    effect->transform().SetLocalPosition(engine::Vector3(0, 1, 0) - point.Orientation() * 0.5f);
    effect->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    const engine::ObjectLife life(effect);
    engine::Scheduler::Get().After(EffectSeconds,
                                   [effect, life] {
                                       if (life.Alive()) ResourceMgr::GetInstance().Recycle(effect, true);
                                   },
                                   {.owner = engine::Ref<engine::GameObject>(effect)});
}
