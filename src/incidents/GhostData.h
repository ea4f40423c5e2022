#pragma once
// A ghost's data: its area, its speed and how many more times it flees from a handyman's vacuum
// before the next contact catches it. The flight count also sizes the catch sphere.

#include <cstdint>

#include "characters/RoleData.h"
#include "engine/base/Ref.h"

class Ghost;

class GhostData : public RoleData {
  public:
    static constexpr float DefaultSpeed = 0.05f;
    static constexpr float AddSpeed = 0.3f;
    static constexpr int32_t StartFlightCount = 3;
    static constexpr float NeverScared = -99;
    static constexpr int32_t NoClickFlightCount = -1;

    // Catch-sphere radius for a flight count: 0.8 for a new ghost, 0.2 once it has none left.
    static float CatchRadius(int32_t flights) { return 0.2f * static_cast<float>(flights) + 0.2f; }

    void Init(int32_t configID, RoleBase* role) override;

    // The stunned count while the ghost is stunned, else its own.
    int32_t FlightCount() const {
        return clickFightCount != NoClickFlightCount ? clickFightCount : flightCount;
    }
    void FlightCount(int32_t value);
    // While stunned one contact is a flight and the next a catch, whatever the count was.
    void SetClickGhostFlightCount();
    void ResetClickGhostFlightCount();

    ::Ghost* Ghost() const;
    float lastScaryRole = NeverScared;
    int32_t regionID = 1;
    int32_t flightCount = StartFlightCount;
    int32_t clickFightCount = NoClickFlightCount;
    float speed = DefaultSpeed;

  private:
    void CatchSphere(float radius) const;

    engine::Ref<::Ghost> ghost;
};
