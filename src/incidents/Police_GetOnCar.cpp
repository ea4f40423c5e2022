/*
 * Settles the officer at the parking place over two frames and a 0.3 s pause, then sends him on to
 * the next route point or to recycling.
 */
#include "incidents/Police_GetOnCar.h"

#include "characters/RoleEventBehaviour.h"
#include "incidents/Police.h"
#include "incidents/PoliceAI.h"
#include "incidents/PoliceData.h"
#include "incidents/Police_MovingState.h"
#include "incidents/Police_RecycleState.h"

Police_GetOnCar::Police_GetOnCar(PoliceAI& ai) : tool(*this, ai), policeAi(&ai) {}

// SetParking has to be called before the switch to this state: without a parking place nothing is
// scheduled and the drive never starts.
void Police_GetOnCar::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    Police* police = policeAi->GetPolice();
    if (!police || !roleEventBehaviour) return;
    police->SetPoliceCarState(PatientCarState::GetOn);
    PlaceOnParking(false);
    // The steps are nested, so the pause counts from the frame in which he is turned, not from
    // Enter.
    tool.NextFrame([this] {
        PlaceOnParking(true);
        tool.After(DriveOffDelay, [this] {
            PlaceOnParking(false);
            PoliceData* data = policeAi->GetPoliceData();
            // GetNext both moves the route on and tells whether a point is left; missing data
            // counts as the end of the route.
            if (data && data->GetNext())
                ChangeState<Police_MovingState>();
            else
                ChangeState<Police_RecycleState>();  // a route that ends at the parking place
        });
    });
}

void Police_GetOnCar::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

void Police_GetOnCar::PlaceOnParking(bool turn) {
    Police* police = policeAi->GetPolice();
    const RoleEventBehaviour* parking = roleEventBehaviour.Get();
    if (!police || !parking) return;
    police->transform().SetPosition(parking->Pos());
    if (turn) police->transform().SetRotation(engine::math::LookRotation(parking->Orientation()));
}
