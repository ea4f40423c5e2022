#pragma once
// The spy playing one trick on the hospital, drawn by weight: litter, persuading a patient to go
// home, or breaking a treatment device (only while some clinic has every device working). After
// the trick it wanders again, or leaves after its eighth.

#include <memory>
#include <vector>

#include "characters/FSMState.h"
#include "characters/StateBase.h"
#include "incidents/SpyTrickType.h"

class SpyAI;

class Spy_TrickyState : public StateBase {
  public:
    explicit Spy_TrickyState(SpyAI& ai);

    void Enter() override;
    void Exit() override;

    SpyTrickType GetTrickyType() const { return m_spyTrickType; }
    // The persuasion state of the trick machine, whatever the trick asked for.
    StateBase* GetTrickyState(SpyTrickType trickType) const;
    static SpyTrickType GetRandTrickType();
    // A draw of 0 to the sum of the weights, both included: the first entry whose running total
    // reaches it; UnKnown when none does.
    static SpyTrickType CalcRandTrickyByWeight(const std::vector<int32_t>& weights,
                                               const std::vector<SpyTrickType>& types);
    void DoTrickAction(SpyTrickType trickType);
    void AfterTrickyFininsh(SpyTrickType trickType);
    void AddTrickyCount();
    void DropTrashFinish() { AfterTrickyFininsh(SpyTrickType::DropTrash); }
    void DestoryFinish() { AfterTrickyFininsh(SpyTrickType::Destroy); }
    void PersuadeFinish() { AfterTrickyFininsh(SpyTrickType::Persuade); }
    void SetDebugInfo();
    // The spy's life ends: the trick under way ends with it and gives back what it holds. (Leaving
    // this state leaves a trick running, so that it completes during a tap.)
    void EndTrick();

    FSMState& RootTrickState() const { return *rootTrickState; }

  protected:
    SpyAI* roleAi;
    SpyTrickType m_spyTrickType = SpyTrickType::UnKnown;
    std::unique_ptr<FSMState> rootTrickState;
};
