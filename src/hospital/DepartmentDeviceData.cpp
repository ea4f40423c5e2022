#include "hospital/DepartmentDeviceData.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/CSUtils.h"
#include "core/ResourceMgr.h"
#include "data/FurnitureDataMgr.h"
#include "engine/assets/Pools.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/scene/Engine.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/FurnitureNameLabel.h"

namespace {

// A pooled instance of the model takes the old object's place under its parent.
engine::GameObject* SwapModel(engine::GameObject& old, const std::string& model, bool asFirstChild) {
    auto* copy = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(
        std::string(ResourceMgr::SceneOtherPath) + model);
    if (!copy) return nullptr;
    copy->transform().SetParent(old.transform().parent(), false);
    if (asFirstChild) copy->transform().SetAsFirstSibling();
    CSUtils::GameObjectCopyData(*copy, old);
    // A model from a pool goes back to it and only there: destroying it too would leave the pool
    // a dead spare. The level-1 model was placed with the scene and has no pool to go to.
    if (engine::Engine::Current().Service<engine::Pools>().IsSpawned(old))
        ResourceMgr::GetInstance().Recycle(&old, false);
    else
        CSUtils::Destroy(&old);
    return copy;
}

}  // namespace

void DepartmentDeviceData::AddDevice(DepartmentType departmentType, int32_t type, engine::GameObject& obj) {
    _deviceObj = engine::Ref<engine::GameObject>(&obj);
    _type = type;
    _level = -1;
    _departmentType = departmentType;
    meshRendererDevice = engine::Ref<engine::MeshRenderer>(obj.GetComponent<engine::MeshRenderer>());
    SetCureDeviceMashObj();
}

bool DepartmentDeviceData::IsCureDevice() const {
    const FurnitureDataCell first =
        FurnitureDataMgr::GetInstance().GetDepartmentFurnitureLevelupCell(_departmentType, _type, 1);
    return first.name().find_first_not_of(" \t\r\n") != std::string::npos && first.img() == "kq_lvup_main";
}

void DepartmentDeviceData::SetCureDeviceMashObj() {
    if (!IsCureDevice() || !_deviceObj) return;
    const auto row = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(_departmentType);
    if (!row) return;
    const std::vector<std::string> devices = engine::Split(row->cureDevice(), ',');
    const std::string& name = _deviceObj->name();
    // The first device is always present: it has no cover.
    if (devices.empty() || devices[0] == name) return;
    size_t index = 0;
    for (size_t i = 1; i < devices.size() && index == 0; ++i)
        if (devices[i] == name) index = i;
    if (index == 0) return;
    // The lock list starts with a placeholder, so entry i covers device i.
    const std::vector<std::string> covers = engine::Split(row->cureDevice_lock(), ',');
    if (covers.size() <= index) {
        engine::log::Error("cureDevice_lock =  {}  index = {}", row->cureDevice_lock(), index);
        return;
    }
    engine::Transform* parent = _deviceObj->transform().parent();
    cureDeviceMashObj = engine::Ref<engine::Transform>(parent ? parent->Find(covers[index]) : nullptr);
}

void DepartmentDeviceData::SetLevel(DepartmentType departmentType, int32_t level) {
    // Level 1 is the object as placed in the scene.
    if (level > 1 && level != _level && _deviceObj) {
        const std::string model = FurnitureDataMgr::GetInstance()
                                      .GetDepartmentFurnitureLevelupCell(departmentType, _type, level)
                                      .model();
        engine::GameObject& obj = *_deviceObj;
        if (obj.name().find("group") != std::string::npos && obj.name() != model) {
            std::vector<engine::Ref<engine::GameObject>> children;
            for (int i = 0; i < obj.transform().childCount(); ++i)
                children.emplace_back(&obj.transform().GetChild(i)->gameObject());
            for (const auto& child : children) {
                if (!child) continue;
                const std::string& childName = child->name();
                if (model.find(childName) != std::string::npos || childName.find(model) != std::string::npos)
                    continue;
                SwapModel(*child, model, true);
            }
        } else if (model != obj.name()) {
            if (engine::GameObject* copy = SwapModel(obj, model, false))
                _deviceObj = engine::Ref<engine::GameObject>(copy);
        }
    }
    _level = level;
    if (cureDeviceMashObj) cureDeviceMashObj->gameObject().SetActive(false);
}

// The piece shown carries its name for the plan (a new level's model gets its own).
void DepartmentDeviceData::Show() {
    if ((_level > 0 || cureDeviceMashObj) && _deviceObj) {
        _deviceObj->SetActive(true);
        FurnitureNameLabel::ShowOn(*_deviceObj, _departmentType, _type, std::max(_level, 1));
    }
}

void DepartmentDeviceData::Hide() {
    // A treatment device stays in place; its cover stands for it.
    if (_deviceObj && !IsCureDevice()) _deviceObj->SetActive(false);
}

void DepartmentDeviceData::ShowDepartmentDevice() {
    if (meshRendererDevice)
        meshRendererDevice->SetEnabled(true);
    else if (_deviceObj)
        _deviceObj->SetActive(true);
}

void DepartmentDeviceData::HideDepartmentDevice() {
    if (meshRendererDevice)
        meshRendererDevice->SetEnabled(false);
    else if (_deviceObj)
        _deviceObj->SetActive(false);
}

void DepartmentDeviceData::ShowCureDeviceMash() {
    if (cureDeviceMashObj && _level < 1) cureDeviceMashObj->gameObject().SetActive(true);
}

void DepartmentDeviceData::HideCureDeviceMash() {
    if (cureDeviceMashObj) cureDeviceMashObj->gameObject().SetActive(false);
}

void DepartmentDeviceData::SetDeviceExistFlashObj(engine::GameObject* obj) {
    _deviceExistFlashObj = engine::Ref<engine::GameObject>(obj);
    existFlashObjLevel = obj ? _level : 0;
}
