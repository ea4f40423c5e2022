#pragma once
// A small standalone mover: eases its object's local position and Euler angles to a target at
// fixed speeds after a delay, or places it at a target after a wait, then runs a callback. It
// steps only while it has something to do.

#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Subscription.h"

class MoveTool final : public engine::Component {
  public:
    using Action = std::function<void()>;

    void Awake() override;

    void MoveTo(const engine::Vector3& vPos, const engine::Vector3& vAngle, float MoveSpeed,
                float RotationSpeed, float fDelayTime, Action CallBack);
    void Waitting(const engine::Vector3& vPos, const engine::Vector3& vAngle, float fDelay, Action CallBack);

    bool m_bIsMoving = false;
    bool m_bIsRotation = false;
    bool m_bIsWaiting = false;
    engine::Ref<engine::Transform> m_CurTrans;
    engine::Ref<engine::Transform> m_Trans;
    engine::Vector3 m_vMovePos{0, 0, 0};
    engine::Vector3 m_vMoveAngle{0, 0, 0};
    float m_fMoveSpeed = 15;
    float m_fRotationSpeed = 20;
    float m_fDeleyTime = 0;
    float m_fCurTime = 0;
    Action m_CallBack;
    engine::Vector3 vRotation{0, 0, 0};

  private:
    void Run();
    void Step();
    bool StepMove(engine::Transform& t, float dt);
    bool StepRotation(engine::Transform& t, float dt);

    engine::Subscription frames;
    engine::Subscription delay;
};
