#pragma once
// A gate of the pharmacy: it swings open while anybody stands in its trigger and closes back to
// where it stood at the start behind the last one out.

#include <string_view>

#include "patients/TriggerPoleCtrl.h"

class PharmacyPoleCtrl : public TriggerPoleCtrl {
  public:
    static constexpr float MoveSeconds = kMoveSeconds;

    PharmacyPoleCtrl() { openRotate = engine::Vector3(-90, 90, 0); }

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "PharmacyPoleCtrl"; }

    void Start() override;
};
