#pragma once
// The dean's brain. It keeps the staff contract's shape but replaces its states: he never rests,
// eats or takes the staff breaks, and his stamina is never charged. A scolding call takes him
// back to his desk from whatever he does.

#include <cstdint>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "hospital/SceneEventType.h"
#include "staff/NurseAI.h"

class Dean;

class DeanAI : public NurseAI {
  public:
    using Args = QEventSystem::Args;

    void Init(RoleBase* role) override;
    void ClickRole() override;
    bool IsCanScary() const override;
    void ChangeThink() override;
    bool IsThinkState() const override;
    void StateInit() override;
    void StartNurseAI() override;
    bool IsWorking() const override;
    // A random usable desk, drawn anew at every call.
    RoleEventBehaviour* GetWorkEventBehaviour() const override;
    void ChangeWorking() override;

    bool IsCanStaffScolded() const;
    void OnStartStaffScolded(int32_t key, const Args& param);
    Dean* GetDean() const;

    // The point a visit of the kind uses: the one he has just walked to when he stands at it
    // (so that a second point of the kind does not send him off again), else a random usable one.
    RoleEventBehaviour* PointOfKind(SceneEventType kind) const;
    // He stands at the point.
    bool IsAt(const RoleEventBehaviour& point) const;
    // Makes the point the move target and walks there.
    void WalkTo(RoleEventBehaviour& point);

    // The walk under way is the one to the desk to scold.
    bool IsScoldingWalk() const { return scoldingWalk; }
    void ScoldingWalk(bool value) { scoldingWalk = value; }

  protected:
    engine::Ref<Dean> dean;
    bool scoldingWalk = false;
};
