#include "core/RegisterCoreTypes.h"

#include "core/GameRoot.h"
#include "core/GameStat.h"
#include "core/Login.h"
#include "core/MainCameraCtrl.h"
#include "core/MainScene.h"
#include "core/MiniMapCtrl.h"
#include "core/SurgeryScene.h"

void RegisterCoreTypes() {
    GameRoot::RegisterComponentType();
    GameStat::RegisterComponentType();
    Login::RegisterComponentType();
    MainScene::RegisterComponentType();
    SurgeryScene::RegisterComponentType();
    MainCameraCtrl::RegisterComponentType();
    MiniMapCtrl::RegisterComponentType();
}
