/*
 * Registers the core components one type at a time, plus the ads bridge from the services folder.
 * A new core component needs its own line here before scenes and templates can carry it.
 */
#include "core/RegisterCoreTypes.h"

#include "core/GameRoot.h"
#include "core/GameStat.h"
#include "core/Login.h"
#include "core/MainCameraCtrl.h"
#include "core/MainScene.h"
#include "core/MiniMapCtrl.h"
#include "core/SurgeryScene.h"
#include "services/VessaSdk.h"

void RegisterCoreTypes() {
    GameRoot::RegisterComponentType();
    GameStat::RegisterComponentType();
    SDK::VessaSdk::RegisterComponentType();  // the ads bridge, beside it on the start-up object
    Login::RegisterComponentType();
    MainScene::RegisterComponentType();
    SurgeryScene::RegisterComponentType();
    MainCameraCtrl::RegisterComponentType();
    MiniMapCtrl::RegisterComponentType();
}
