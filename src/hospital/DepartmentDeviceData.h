#pragma once
// One piece of a department's furniture as placed in the scene: its object, the model its level
// shows, the highlights over it and, for a treatment device not yet bought, the cover that stands
// in for it. Not saved; built at start-up.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentType.h"

class DepartmentDeviceData {
  public:
    void AddDevice(DepartmentType departmentType, int32_t type, engine::GameObject& obj);
    void SetCureDeviceMashObj();
    bool IsCureDevice() const;
    void SetLevel(DepartmentType departmentType, int32_t level);

    int32_t Level() const { return _level; }
    int32_t DeviceType() const { return _type; }
    engine::GameObject* GetDepartmentDevice() const { return _deviceObj.Get(); }
    engine::Transform* CureDeviceMash() const { return cureDeviceMashObj.Get(); }

    void Show();
    void Hide();
    void ShowDepartmentDevice();
    void HideDepartmentDevice();
    void ShowCureDeviceMash();
    void HideCureDeviceMash();

    void SetDeviceExistFlashObj(engine::GameObject* obj);
    engine::GameObject* DeviceExistFlashObj() const { return _deviceExistFlashObj.Get(); }
    int32_t ExistFlashObjLevel() const { return existFlashObjLevel; }
    engine::GameObject* DeviceNoExistFlashObj() const { return _deviceNoExistFlashObj.Get(); }
    void DeviceNoExistFlashObj(engine::GameObject* obj) {
        _deviceNoExistFlashObj = engine::Ref<engine::GameObject>(obj);
    }

  private:
    engine::Ref<engine::GameObject> _deviceObj;
    engine::Ref<engine::GameObject> _deviceExistFlashObj;
    int32_t existFlashObjLevel = 0;
    engine::Ref<engine::GameObject> _deviceNoExistFlashObj;
    engine::Ref<engine::MeshRenderer> meshRendererDevice;
    int32_t _type = 0;
    int32_t _level = -1;
    DepartmentType _departmentType = DepartmentType::Unkown;
    engine::Ref<engine::Transform> cureDeviceMashObj;
};
