#include "incidents/Spy_TrickyState.h"

#include <numeric>

#include "core/CSUtils.h"
#include "data/GlobalConfig.h"
#include "hospital/DepartmentMgr.h"
#include "incidents/SpyAI.h"
#include "incidents/Spy_ClickRoleState.h"
#include "incidents/Spy_DestroyState.h"
#include "incidents/Spy_LeavingState.h"
#include "incidents/Spy_PersuadeState.h"
#include "incidents/Spy_RecycleState.h"
#include "incidents/Spy_TrashState.h"
#include "incidents/Spy_WanderState.h"

Spy_TrickyState::Spy_TrickyState(SpyAI& ai) : roleAi(&ai), rootTrickState(std::make_unique<FSMState>()) {
    rootTrickState->UniRxAddObj(&ai.gameObject());
    rootTrickState->AddState(std::make_unique<Spy_TrashState>(ai, [this] { DropTrashFinish(); }));
    rootTrickState->AddState(std::make_unique<Spy_DestroyState>(ai, [this] { DestoryFinish(); }));
    rootTrickState->AddState(std::make_unique<Spy_PersuadeState>(ai, [this] { PersuadeFinish(); }));
}

void Spy_TrickyState::Enter() {
    StateBase::Enter();
    const SpyTrickType trick = GetRandTrickType();
    if (trick == SpyTrickType::UnKnown) {
        ChangeState<Spy_WanderState>();
        return;
    }
    DoTrickAction(trick);
}

void Spy_TrickyState::Exit() {
    // The trick machine stays: a trick already acting completes on its own.
    m_spyTrickType = SpyTrickType::UnKnown;
    StateBase::Exit();
}

StateBase* Spy_TrickyState::GetTrickyState(SpyTrickType) const {
    return rootTrickState->GetState<Spy_PersuadeState>();
}

SpyTrickType Spy_TrickyState::GetRandTrickType() {
    const Config::GlobalConfig& config = Config::GlobalConfig::getInstace();
    std::vector<int32_t> weights{config.Spy_destroy_trash_weight, config.Spy_destroy_talk_weight};
    std::vector<SpyTrickType> types{SpyTrickType::DropTrash, SpyTrickType::Persuade};
    if (!DepartmentMgr::GetInstance().IsAllDepartmentDeviceError()) {
        weights.push_back(config.Spy_destroy_hit_weight);
        types.push_back(SpyTrickType::Destroy);
    }
    return CalcRandTrickyByWeight(weights, types);
}

SpyTrickType Spy_TrickyState::CalcRandTrickyByWeight(const std::vector<int32_t>& weights,
                                                     const std::vector<SpyTrickType>& types) {
    const int32_t sum = std::accumulate(weights.begin(), weights.end(), 0);
    const int32_t draw = CSUtils::RandomInt(0, sum);
    int32_t running = 0;
    for (size_t i = 0; i < weights.size() && i < types.size(); ++i) {
        running += weights[i];
        if (running >= draw) return types[i];
    }
    return SpyTrickType::UnKnown;
}

void Spy_TrickyState::DoTrickAction(SpyTrickType trickType) {
    switch (trickType) {
        case SpyTrickType::DropTrash:
            rootTrickState->ChangeState<Spy_TrashState>();
            break;
        case SpyTrickType::Destroy:
            rootTrickState->ChangeState<Spy_DestroyState>();
            break;
        case SpyTrickType::Persuade:
            rootTrickState->ChangeState<Spy_PersuadeState>();
            break;
        case SpyTrickType::UnKnown:
            return;
    }
    m_spyTrickType = trickType;
}

void Spy_TrickyState::AfterTrickyFininsh(SpyTrickType trickType) {
    if (trickType == SpyTrickType::UnKnown) return;
    AddTrickyCount();
    // A trick that completes while a tap is handled counts, but the tap keeps the spy: the flee
    // or the death runs to its end (the think state after a flee sends it out if it is done). Once
    // the tap is over the spy is moved on as from the trick itself; one on its way out or back to
    // its pool stays there.
    if (roleAi->IsCurrentState<Spy_ClickRoleState>() || roleAi->IsLeavingState() ||
        roleAi->IsCurrentState<Spy_RecycleState>())
        return;
    if (roleAi->IsOverMaxTrickyCount())
        ChangeState<Spy_LeavingState>();
    else
        ChangeState<Spy_WanderState>();
}

void Spy_TrickyState::AddTrickyCount() {
    roleAi->TrickyCount(roleAi->TrickyCount() + 1);
}

void Spy_TrickyState::EndTrick() {
    m_spyTrickType = SpyTrickType::UnKnown;
    rootTrickState->ClearState();
}

void Spy_TrickyState::SetDebugInfo() {
    if (fsmState) rootTrickState->DebugInfo = fsmState->DebugInfo;
}
