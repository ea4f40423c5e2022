#pragma once
// The barrier arm of the car park: it swings up while anything is inside the trigger box on its
// parent object and comes down once the last body has left. Idle, it costs nothing per frame.

#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

class ParkingPoleCtrl : public engine::Component {
  public:
    static constexpr float kMoveSeconds = 0.2f;

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "ParkingPoleCtrl"; }

    void Start() override;
    void Enter();
    void Exit();
    void Open();
    void Close();

    engine::Tween m_tween;
    engine::Ref<engine::BoxCollider> boxCollider;
    int32_t roleNum = 0;
    bool IsOpen = false;
    engine::Vector3 openRotate{-50, 0, 0};
};
