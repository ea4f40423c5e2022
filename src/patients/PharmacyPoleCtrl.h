#pragma once
// A gate of the pharmacy: it swings open while anybody stands in its trigger and closes behind
// the last one out. An idle gate costs nothing per frame: it moves only on trigger events.

#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

class PharmacyPoleCtrl : public engine::Component {
  public:
    static constexpr float MoveSeconds = 0.2f;

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "PharmacyPoleCtrl"; }

    void Start() override;
    void Enter();
    void Exit();
    void Open();
    void Close();

    engine::Tween m_tween;
    engine::Ref<engine::BoxCollider> boxCollider;
    int32_t roleNum = 0;
    bool IsOpen = false;
    engine::Vector3 openRotate{-90, 90, 0};
    engine::Vector3 closeRotate{0, 0, 0};
};
