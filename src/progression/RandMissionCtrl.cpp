#include "progression/RandMissionCtrl.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "ui/ButtonCtrl.h"
#include "ui/UIBase.h"

void RandMissionCtrl::BindWidgets(UIBase& page) {
    ButtonCtrl::RegistBtnAndClick(
        &gameObject().transform(), "btn_rewardbox", [](const std::string&) {}, &page);
}
