#include "hospital/DepartmentTransformMono.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "hospital/DepartmentMgr.h"

void DepartmentTransformMono::Init() {
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    try {
        departments.AddDepartmentMono(*this);
        cureDevice.clear();
        const auto row = departments.GetDepartmentSceneInfoCell(MDepartmentType);
        if (!row) return;
        for (const std::string& name : engine::Split(row->cureDevice(), ','))
            cureDevice.emplace_back(transform().Find(name));
    } catch (const std::exception& e) {
        const engine::Transform* parent = transform().parent();
        engine::log::Error("{} {}/{}   {}", e.what(), parent ? parent->gameObject().name() : std::string(),
                           gameObject().name(), engine::ToString(MDepartmentType));
        throw;
    }
}

void DepartmentTransformMono::FindObj() {
    if (IsObjFindFinish) return;
    const std::string& name = gameObject().name();
    if (engine::Transform* found = transform().Find(name + "_lock")) lockObj = &found->gameObject();
    if (engine::Transform* found = transform().Find(name)) unlockObj = &found->gameObject();
    IsObjFindFinish = true;
}

void DepartmentTransformMono::Lock() {
    FindObj();
    SetChildShow(false);
    if (lockObj) lockObj->SetActive(true);
    if (unlockObj) unlockObj->SetActive(false);
}

void DepartmentTransformMono::Unlock() {
    FindObj();
    if (unlockObj) unlockObj->SetActive(true);
    if (lockObj) lockObj->SetActive(false);
    SetChildShow(true);
}

void DepartmentTransformMono::SetChildShow(bool show) {
    FindObj();
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& obj = child->gameObject();
        if (&obj == lockObj.Get() || &obj == unlockObj.Get()) continue;
        obj.SetActive(show);
    }
}

engine::Transform* DepartmentTransformMono::CureDevice(int32_t index) const {
    if (index < 1 || index > CureDeviceCount()) return nullptr;
    return cureDevice[static_cast<size_t>(index - 1)].Get();
}
