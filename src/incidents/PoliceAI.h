#pragma once
// A police officer's brain: the five states of his errand, started on the next frame after the
// registry has placed him. An errand that cannot go on (a walk that keeps failing, a prisoner out
// of reach) is given up: a prisoner not yet arrested is let go, so fights may start again.

#include "characters/RoleAI.h"
#include "engine/base/Ref.h"
#include "incidents/FightCtrl.h"
#include "incidents/Police.h"

class PoliceData;
class StateDebug;

class PoliceAI : public RoleAI {
  public:
    void Init(RoleBase* role) override;
    virtual void StateInit();
    void StartAI() override;
    void StartPoliceAI();

    // The officer has arrested his prisoner: from then on the prisoner leads himself away.
    void SetCaught(RoleBase* prisoner);
    bool HasCaught() const { return hasCaught; }
    // The officer leaves: a prisoner he arrested who is still held (his walk to the police
    // parking failed) leaves with him, or fights would stay closed for good.
    void FinishArrest();
    // The prisoner this officer was called for: the only one he may let go.
    void CallFor(RoleBase* prisoner) { calledFor = LiveRole(prisoner); }
    // Lets his prisoner go if not yet arrested: nobody else would come for him. Another officer's
    // prisoner, held after this one's errand went wrong, is left to that officer.
    void ReleasePrisoner();
    // The errand cannot go on: the prisoner is let go and the officer leaves the map.
    void GiveUpArrest();

    Police* GetPolice() const { return police.Get(); }
    PoliceData* GetPoliceData() const;

  protected:
    engine::Ref<Police> police;
    engine::Ref<StateDebug> AIStateDebug;
    bool hasCaught = false;
    LiveRole arrested;
    LiveRole calledFor;
};
