#pragma once
// The restaurant's waiter: carries a shelved dish to its guest's seat.

#include "staff/Nurse.h"
#include "staff/WaiterData.h"

class WaiterAI;
class WaiterNavMeshAgent;

class Waiter : public Nurse {
  public:
    // Walking speed and acceleration with the restaurant's waiter speed bonus P.
    static float MoveSpeed(float bonus);
    static float MoveAcceleration(float bonus);

    void RegisterComponent() override;
    // A dish in hand goes back to its pool with the life.
    void Recycle() override;
    // The waiter's guest left: a dish in hand is dropped. Nothing while it is not serving.
    void GiveUpFood();
    WaiterAI* GetWaiterAI() const;
    ::WaiterData* WaiterData() const { return waiterData.Get(); }

  private:
    engine::Ref<WaiterAI> waiterAI;
    engine::Ref<::WaiterData> waiterData;
    engine::Ref<WaiterNavMeshAgent> waiterNavMeshAgent;
};
