#pragma once
// A piece of litter in the scene. Cleaning it up comes with the incidents.

#include "engine/scene/Component.h"

class TrashItem : public engine::Component {
  public:
    virtual void Click() {}
};
