#pragma once
// A barrier that swings open while anybody is inside its trigger box and closes behind the last
// one out: the car park's arm and the pharmacy's gates. Idle, it costs nothing per frame: it
// moves only on trigger events.

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

class TriggerPoleCtrl : public engine::Component {
  public:
    static constexpr float kMoveSeconds = 0.2f;

    void Enter();
    void Exit();
    void Open();
    void Close();

    engine::Tween m_tween;
    engine::Ref<engine::BoxCollider> boxCollider;
    int32_t roleNum = 0;
    bool IsOpen = false;
    engine::Vector3 openRotate{0, 0, 0};
    engine::Vector3 closeRotate{0, 0, 0};

  protected:
    // Finds or adds the trigger box on `holder` and counts the bodies going in and out.
    void Watch(engine::GameObject& holder, const engine::Vector3& center, const engine::Vector3& size);
};
