#pragma once
// The random-mission widget of the main screen ("node_randmission").

#include "engine/scene/Component.h"

class UIBase;

class RandMissionCtrl final : public engine::Component {
  public:
    // Binds the reward button "btn_rewardbox" as a button of the owning page, where the tutorials
    // find it; the claim itself comes with the random mission.
    void BindWidgets(UIBase& page);
};
