#pragma once
// A character's brain: owns the root state machine and answers what other characters and systems
// ask about the character. It is never stepped per frame: it advances when one of its states
// reacts to a finished move or clip, a timer, an event or one of the hooks below. Kinds derive
// their brains and override the hooks they need; these defaults answer no and ignore requests.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "characters/FSMState.h"
#include "characters/RoleAnimatorState.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class RoleBase;
class RoleEventBehaviour;

class RoleAI : public engine::Component {
  public:
    using MoveFinish = std::function<void(bool arrived)>;
    using Action = std::function<void()>;

    // A fresh, empty root machine for every life.
    virtual void Init(RoleBase* role);
    virtual void StartAI() {}
    virtual void CallQueueIndex(RoleEventBehaviour* /*roleEventBehaviour*/, int32_t /*index*/) {}
    virtual void Recycle();
    virtual void PlayDeathSound();
    virtual void ClickRole() {}
    virtual bool IsCanScary() const { return false; }
    virtual void ChangeScary(RoleBase* ghost);
    virtual bool IsCanKilled() const { return false; }
    virtual bool IsCanPersuade() const { return false; }
    virtual bool IsPersuadeState() const { return false; }
    virtual void ChangePersuade(RoleBase* /*spy*/) {}
    virtual void ChangeThink() {}
    virtual bool IsThinkState() const { return false; }
    virtual bool IsRestState() const { return false; }
    virtual bool IsCanFight() const { return false; }

    RoleBase* GetRole() const;
    // The callback gets true when the character arrived; arriveDistance 0 or less means 0.15,
    // 6 means: report within 6 units and walk on.
    void Move(const engine::Vector3& pos, const engine::Vector3& orientation, MoveFinish finish, bool isTurn,
              float arriveDistance);
    void MoveDistanceFinish(const engine::Vector3& pos, const engine::Vector3& orientation, MoveFinish finish,
                            float distance);
    void StopMove();
    void SetRoleAnimatorState(RoleAnimatorState state, Action action);
    // Both characters name each other as chat partner.
    bool IsCanStartChat() const;
    void SetCurrentStateName(const std::string& name) { currentState = name; }
    const std::string& CurrentStateName() const { return currentState; }
    template <class T>
    bool IsCurrentState() const {
        return rootState && rootState->IsCurrentState<T>();
    }
    FSMState* RootState() const { return rootState.get(); }

  protected:
    std::unique_ptr<FSMState> rootState;
    engine::Ref<RoleBase> m_role;
    engine::Ref<RoleEventBehaviour> moveTarget;
    std::string currentState;
};
