/*
 * Shows one subject at a time in a 3D rig, either a character or a set of treatment devices. Each
 * show call first switches to the rig it needs through UseRig, which also sets the shared
 * modelParent, then recycles the previous character, loads the new object and hands it to
 * PlaceModel. Rigs are loaded on first use and afterwards only switched on and off, while
 * characters and devices go back to ResourceMgr. Hide returns what is held and switches both rigs
 * off.
 */
#include "ui/UI3DModelMgr.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "characters/RoleAnimator.h"
#include "characters/RoleType.h"
#include "core/ResourceMgr.h"
#include "data/DepartmentConfig.h"
#include "data/PatientConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Random.h"
#include "engine/physics/LayerMask.h"
#include "hospital/DepartmentMgr.h"
#include "patients/PatientAnimator.h"

namespace {

// Walks the whole subtree because the layer is set on each object separately; setting the root
// alone would leave the child meshes on their old layer.
void SetLayerRecursively(engine::Transform& t, int32_t layer) {
    t.gameObject().SetLayer(layer);
    for (engine::Transform* child : t.children())
        SetLayerRecursively(*child, layer);
}

// A big-head patient wears its enlarged head parts instead of the normal ones.
void ShowBigHeadParts(engine::GameObject& obj) {
    for (engine::Transform* child : obj.transform().children()) {
        const std::string& name = child->gameObject().name();
        // The longer name is tested first because "HeadMax" also contains "Head"; in the reverse
        // order the enlarged parts would be switched off. Only direct children are looked at, and
        // names with neither word keep their state.
        if (name.find("HeadMax") != std::string::npos)
            child->gameObject().SetActive(true);
        else if (name.find("Head") != std::string::npos)
            child->gameObject().SetActive(false);
    }
}

}  // namespace

RoleAnimatorState UI3DModelMgr::RandomState() {
    const int32_t count = static_cast<int32_t>(roleAnimatorStates.size());
    // With ten states the index has to lie in 0 to 9, so this relies on the upper bound of Range
    // being exclusive.
    return roleAnimatorStates[static_cast<size_t>(engine::SharedRandom().Range(0, count))];
}

// ---- rigs ------------------------------------------------------------------------------------------

void UI3DModelMgr::UseRig(engine::Ref<engine::GameObject>& rig, std::string_view path,
                          engine::Ref<engine::GameObject>& other) {
    // An empty reference means the rig has not been loaded yet or is gone, and it is then loaded
    // again. When loading fails, the function returns before touching modelParent or the other
    // rig.
    if (!rig) {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(std::string(path));
        if (!obj) return;
        obj->transform().SetParent(nullptr);
        obj->transform().SetPosition(engine::Vector3(0, kParkingHeight, 0));
        obj->transform().SetLocalScale(engine::Vector3(1, 1, 1));
        rig = engine::Ref<engine::GameObject>(obj);
    }
    // Looked up on each call, not only after loading, because both rigs share this one field and
    // it may still point into the other rig.
    modelParent = engine::Ref<engine::Transform>(rig->transform().Find(kModelParentPath));
    rig->SetActive(true);
    if (other) other->SetActive(false);
}

void UI3DModelMgr::LoadUI3DModel() {
    UseRig(uiModelObject, kModelRigPath, uiCureMachineModelObj);
}

void UI3DModelMgr::LoadUICureMachine3DModel() {
    UseRig(uiCureMachineModelObj, kDeviceRigPath, uiModelObject);
}

void UI3DModelMgr::RecycleModel() {
    // An inactive model is not recycled here; either way the reference is dropped, so the next
    // show starts with no model held.
    if (model && model->activeSelf()) ResourceMgr::GetInstance().Recycle(model.Get(), false);
    model = {};
}

// Needs modelParent to be set by UseRig beforehand. The local position, scale and rotation are
// written after the parent is set, so they count from the rig's model node and replace whatever a
// reused object carried from its last place.
void UI3DModelMgr::PlaceModel(engine::GameObject& obj, const engine::Vector3& localPosition) {
    engine::Transform& t = obj.transform();
    t.SetParent(modelParent.Get(), false);
    t.SetLocalPosition(localPosition);
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    t.SetLocalRotation(engine::math::Euler(0, kModelTurn, 0));
    SetLayerRecursively(t, engine::LayerMask::NameToLayer(kModelLayer));
}

// ---- characters ------------------------------------------------------------------------------------

void UI3DModelMgr::Show3DModel(int32_t configID) {
    // The order decides when an id exists in more than one table: a patient hides a staff member
    // with the same id. A step that returns false has already recycled the previous model, and the
    // device step switches to the other rig.
    if (ShowPatient3DModel(configID)) return;
    if (ShowStaff3DModel(configID)) return;
    ShowDepartmentCureDevice3DModel(configID);
}

void UI3DModelMgr::Show3DModel_deprecated(int32_t configID) {
    if (!ShowPatient3DModel(configID)) ShowStaff3DModel(configID);
}

bool UI3DModelMgr::ShowPatient3DModel(int32_t configID) {
    LoadUI3DModel();
    RecycleModel();
    const auto row = Config::PatientConfig::getInstace().getCell(configID);
    if (!row) return false;
    const std::optional<std::string> path =
        RoleConfigDataMgr::GetInstance().ConfigIDToResPath(configID, RoleType::Patient);
    engine::GameObject* obj =
        path ? ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path) : nullptr;
    if (!obj) return false;
    model = engine::Ref<engine::GameObject>(obj);
    const auto department = static_cast<DepartmentType>(row->type());
    // The component is added only when the object lacks one, so an object that already has its
    // animator does not collect a second.
    PatientAnimator* animator = obj->GetComponent<PatientAnimator>();
    if (!animator) animator = &obj->AddComponent<PatientAnimator>();
    animator->Init(nullptr);
    animator->SetIsHealing(row->hide() == 1);
    animator->SetRoleSex(static_cast<RoleSex>(row->sexType()));
    animator->PatientDepartmentType(department);
    animator->SetStage(RandomState());
    if (department == DepartmentType::BigHead) ShowBigHeadParts(*obj);
    PlaceModel(*obj, engine::Vector3(0, 0, 0));
    return true;
}

bool UI3DModelMgr::ShowStaff3DModel(int32_t configID) {
    LoadUI3DModel();
    RecycleModel();
    const auto row = Config::StaffConfig::getInstace().getCell(configID);
    if (!row) return false;
    std::optional<std::string> path;
    try {
        path = RoleConfigDataMgr::GetInstance().ConfigIDToResPath(configID,
                                                                  static_cast<RoleType>(row->roletype()));
    } catch (const std::out_of_range&) {
        return false;  // a role type without a model table
    }
    // A missing path and an empty one are both treated as no model, so nothing is loaded and the
    // caller gets false.
    engine::GameObject* obj = path && !path->empty()
                                  ? ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path)
                                  : nullptr;
    if (!obj) return false;
    model = engine::Ref<engine::GameObject>(obj);
    RoleAnimator* animator = obj->GetComponent<RoleAnimator>();
    if (!animator) animator = &obj->AddComponent<RoleAnimator>();
    animator->Init(nullptr);
    animator->SetStage(RandomState());
    PlaceModel(*obj, engine::Vector3(0, 0, 0));
    return true;
}

// ---- devices ---------------------------------------------------------------------------------------

std::vector<engine::GameObject*> UI3DModelMgr::ShowDepartmentCureDevice3DModel(DepartmentType departType) {
    LoadUICureMachine3DModel();
    RecycleModel();
    // Drops references to devices that no longer exist. If none survive, the list is empty and the
    // devices are created again below.
    std::erase_if(cureDevice, [](const engine::Ref<engine::GameObject>& d) { return !d; });
    if (cureDevice.empty()) {
        for (engine::GameObject* device :
             DepartmentMgr::GetInstance().CreateDepartmentCureDevice(departType)) {
            if (!device) continue;
            PlaceModel(*device, engine::Vector3(0, kDeviceHeight, 0));
            cureDevice.emplace_back(device);
        }
    }
    std::vector<engine::GameObject*> shown;
    for (const auto& device : cureDevice)
        shown.push_back(device.Get());
    // With no device to show, the device rig is switched off again; UseRig has already switched
    // off the character rig, so no empty stage stays visible.
    if (shown.empty() && uiCureMachineModelObj) uiCureMachineModelObj->SetActive(false);
    return shown;
}

bool UI3DModelMgr::ShowDepartmentCureDevice3DModel(int32_t configID) {
    const auto row = Config::DepartmentConfig::getInstace().getCell(configID);
    if (!row) return false;
    // True only when at least one device is shown; a department row without devices gives false,
    // just like a missing row.
    return !ShowDepartmentCureDevice3DModel(static_cast<DepartmentType>(row->type())).empty();
}

void UI3DModelMgr::Hide() {
    if (model) {
        ResourceMgr::GetInstance().Recycle(model.Get(), false);
        model = {};
    } else {
        for (const auto& device : cureDevice)
            if (device) ResourceMgr::GetInstance().Recycle(device.Get(), false);
        // Emptied so that the next device show creates devices for the department it is given,
        // instead of returning the ones just recycled.
        cureDevice.clear();
    }
    if (uiModelObject) uiModelObject->SetActive(false);
    if (uiCureMachineModelObj) uiCureMachineModelObj->SetActive(false);
}
