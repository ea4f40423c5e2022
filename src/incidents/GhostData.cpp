/*
 * Keeps the ghost's flight count and its temporary stunned count, and resizes the catch sphere
 * through the ghost's agent whenever either changes.
 */
#include "incidents/GhostData.h"

#include "engine/physics/SphereCollider.h"
#include "incidents/Ghost.h"
#include "incidents/GhostNavMeshAgent.h"

void GhostData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    ghost = engine::Ref<::Ghost>(dynamic_cast<::Ghost*>(role));
    // Set directly, without resizing the sphere; the agent's Init gives it the matching 0.8.
    speed = DefaultSpeed;
    flightCount = StartFlightCount;
    lastScaryRole = NeverScared;
    // A pooled ghost stunned when its last life ended must not carry the stun into this one.
    clickFightCount = NoClickFlightCount;
    RoleType(::RoleType::Ghost);
}

::Ghost* GhostData::Ghost() const {
    return ghost.Get();
}

void GhostData::CatchSphere(float radius) const {
    const ::Ghost* owner = ghost.Get();
    GhostNavMeshAgent* agent = owner ? owner->GhostNavMeshAgent() : nullptr;
    if (engine::SphereCollider* sphere = agent ? agent->CatchSphere() : nullptr) sphere->radius(radius);
}

void GhostData::FlightCount(int32_t value) {
    flightCount = value;
    CatchSphere(CatchRadius(value));
}

void GhostData::SetClickGhostFlightCount() {
    // The ghost's own count stays untouched beneath the stun, while the sphere takes the radius
    // for 1, which is 0.4.
    clickFightCount = 1;
    CatchSphere(CatchRadius(1));
}

void GhostData::ResetClickGhostFlightCount() {
    if (clickFightCount == NoClickFlightCount) return;
    clickFightCount = NoClickFlightCount;
    // Back to the ghost's own size: 0.8 if it still has 3 flights.
    CatchSphere(CatchRadius(flightCount));
}
