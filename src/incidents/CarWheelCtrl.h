#pragma once
// The tappable wheel of a parked car. Its animation and sound come with the incidents.

#include "engine/scene/Component.h"

class CarWheelCtrl : public engine::Component {
  public:
    virtual void Click() {}

    // neutral until built
    // The wheels spin while the car drives and stop when it parks.
    void Run() {}
    void Stop() {}
};
