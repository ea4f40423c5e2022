/*
 * Ties the hospital's scene component types to the names that scene data uses for them. Types with
 * their own RegisterComponentType do it themselves; the others are registered here, each with a
 * list pairing a field's name with the member it fills.
 */
#include "hospital/RegisterHospitalTypes.h"

#include "characters/RoleEventBehaviour.h"
#include "engine/assets/ComponentTypes.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentNameLabel.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/DoorCtrl.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/RegionLock.h"
#include "patients/ParkingPoleCtrl.h"
#include "patients/PharmacyPoleCtrl.h"

void RegisterHospitalTypes() {
    using engine::ComponentTypes;
    using engine::Fields;
    // The points belong to the characters; the scene that holds them is the hospital's.
    RoleEventBehaviour::RegisterComponentType();
    GameSceneEventTarget::RegisterComponentType();
    // The quoted type and field names are what scene data is matched against, so a C++ member can
    // be renamed freely, but a changed string no longer matches existing scenes.
    ComponentTypes::Register<DepartmentBehaviour>("DepartmentBehaviour", [](Fields<DepartmentBehaviour>& f) {
        f.Add("_departmentType", &DepartmentBehaviour::_departmentType);
    });
    ComponentTypes::Register<DepartmentLock>("DepartmentLock", [](Fields<DepartmentLock>& f) {
        f.Add("_departmentType", &DepartmentLock::_departmentType);
    });
    DepartmentNameLabel::RegisterComponentType();
    PharmacyPoleCtrl::RegisterComponentType();
    // Field names are spelled per type: MDepartmentType here, _departmentType on the click box and
    // lock, departmentType on the door.
    ComponentTypes::Register<DepartmentTransformMono>(
        "DepartmentTransformMono", [](Fields<DepartmentTransformMono>& f) {
            f.Add("MDepartmentType", &DepartmentTransformMono::MDepartmentType);
        });
    ComponentTypes::Register<DoorCtrl>("DoorCtrl", [](Fields<DoorCtrl>& f) {
        f.Add("OpenOrientation", &DoorCtrl::OpenOrientation)
            .Add("departmentType", &DoorCtrl::departmentType)
            .Add("unLockObjName", &DoorCtrl::unLockObjName);
    });
    // The car park's barrier belongs to the patients; the car park is the scene's.
    ParkingPoleCtrl::RegisterComponentType();
    ComponentTypes::Register<RegionLock>("RegionLock", [](Fields<RegionLock>& f) {
        f.Add("regionID", &RegionLock::regionID).Add("ShowUnLock", &RegionLock::ShowUnLock);
    });
}
