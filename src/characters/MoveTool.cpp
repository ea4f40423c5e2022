/*
 * Serves two kinds of request, a delayed glide and a timed placement, through one per-frame
 * subscription. A request stores its target and callback, and Run then subscribes Step, at once
 * for a wait and after the delay for a glide. Three flags say what is still under way; Step
 * advances what is flagged, clears a flag as its part ends, and drops the subscription once none
 * is set.
 */
#include "characters/MoveTool.h"

#include <cmath>

#include "core/MathTool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"

void MoveTool::Awake() {
    m_Trans = engine::Ref<engine::Transform>(&transform());
}

void MoveTool::MoveTo(const engine::Vector3& vPos, const engine::Vector3& vAngle, float MoveSpeed,
                      float RotationSpeed, float fDelayTime, Action CallBack) {
    m_fMoveSpeed = MoveSpeed;
    m_fRotationSpeed = RotationSpeed;
    m_vMovePos = vPos;
    m_vMoveAngle = Tools::MathTool::Do360To180(vAngle);
    m_CallBack = std::move(CallBack);
    m_fDeleyTime = fDelayTime;
    delay.Dispose();
    engine::Ref<MoveTool> self(this);
    delay = engine::Scheduler::Get().After(fDelayTime,
                                           [self] {
                                               if (MoveTool* tool = self.Get()) {
                                                   tool->m_bIsMoving = true;
                                                   tool->m_bIsRotation = true;
                                                   tool->Run();
                                               }
                                           },
                                           {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void MoveTool::Waitting(const engine::Vector3& vPos, const engine::Vector3& vAngle, float fDelay,
                        Action CallBack) {
    m_vMovePos = vPos;
    m_vMoveAngle = Tools::MathTool::Do360To180(vAngle);
    m_fDeleyTime = fDelay;
    m_CallBack = std::move(CallBack);
    m_fCurTime = 0;
    m_bIsWaiting = true;
    Run();
}

void MoveTool::Run() {
    // A second subscription would step the object twice a frame.
    if (!frames.IsDisposed()) return;
    engine::Ref<MoveTool> self(this);
    frames = engine::Scheduler::Get().EveryFrame(
        [self] {
            if (MoveTool* tool = self.Get()) tool->Step();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject()), .onlyWhileActive = true});
}

bool MoveTool::StepMove(engine::Transform& t, float dt) {
    const engine::Vector3 to = m_vMovePos - t.localPosition();
    const float left = engine::math::Distance(t.localPosition(), m_vMovePos);
    const float step = m_fMoveSpeed * dt;
    // Also taken when no distance is left, which keeps the division below from a zero divisor. At
    // speed 15 and a 0.02 second frame the step is 0.3; with 1.2 left, the object covers a quarter
    // of the gap.
    if (step >= left) {
        t.SetLocalPosition(m_vMovePos);
        return true;
    }
    t.SetLocalPosition(t.localPosition() + to * (step / left));
    return false;
}

bool MoveTool::StepRotation(engine::Transform& t, float dt) {
    vRotation = Tools::MathTool::Do360To180(t.localEulerAngles());
    const float step = m_fRotationSpeed * dt;
    bool done = true;
    // Axes are judged separately: one within a step of its target snaps to it, and a single axis
    // further off keeps the turn going.
    for (int axis = 0; axis < 3; ++axis) {
        const float current = vRotation[axis];
        const float target = m_vMoveAngle[axis];
        if (std::abs(Tools::MathTool::CalcAngleDeltaAround180(current, target)) <= step) {
            vRotation[axis] = target;
        } else {
            vRotation[axis] = current + Tools::MathTool::CalcAngleDeltaAround180(current, target, step);
            done = false;
        }
    }
    t.SetLocalEulerAngles(vRotation);
    return done;
}

void MoveTool::Step() {
    engine::Transform* t = m_Trans.Get();
    if (!t) t = &transform();
    const float dt = engine::Time::DeltaTime();
    if (m_bIsWaiting) {
        // Time is compared before it is added, so a wait of 0.05 at 0.02 per frame ends on the
        // fourth Step. The placement is in world space, unlike the local glide.
        if (m_fCurTime >= m_fDeleyTime) {
            t->SetPosition(m_vMovePos);
            t->SetEulerAngles(m_vMoveAngle);
            m_bIsWaiting = false;
            // Called through a copy, because the callback may start another request and so
            // overwrite m_CallBack while it runs.
            if (Action call = m_CallBack) call();
        } else {
            m_fCurTime += dt;
        }
    }
    if (m_bIsMoving || m_bIsRotation) {
        if (m_bIsMoving && StepMove(*t, dt)) m_bIsMoving = false;
        if (m_bIsRotation && StepRotation(*t, dt)) m_bIsRotation = false;
        if (!m_bIsMoving && !m_bIsRotation)
            if (Action call = m_CallBack) call();
    }
    // Checked after the callbacks, so a wait begun inside one keeps the running subscription.
    if (!m_bIsWaiting && !m_bIsMoving && !m_bIsRotation) frames.Dispose();
}
