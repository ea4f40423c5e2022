#pragma once
// Remembers the hospital camera for code that needs it without the camera component.

#include "core/Singleton.h"
#include "engine/base/Ref.h"
#include "engine/camera/Camera.h"

class MainCameraCtrl;

class MainCameraMgr : public Strake::Common::Singleton<MainCameraMgr> {
  public:
    void Init() override {}

    engine::Camera* MainCamera() const { return mainCamera.Get(); }
    void MainCamera(engine::Camera* value) { mainCamera = value; }

    engine::Ref<MainCameraCtrl> mainCameraCtrl;  // kept for symmetry; nothing reads it
    engine::Ref<engine::Camera> mainCamera;
};
