// DepartmentMgr: the furniture shown in the scene, its highlight copies and the forwarders to the
// departments' scene roots.
#include <charconv>
#include <string>
#include <vector>

#include "characters/AnimationTool.h"
#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/ResourceMgr.h"
#include "engine/assets/Assets.h"
#include "engine/base/Split.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentDeviceData.h"
#include "hospital/DepartmentFlash.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/FurnitureNameLabel.h"
#include "staff/CureDoctor.h"
#include "ui/FurnitureItemLevelUPTipMgr.h"

namespace {

// Matches the lower-case text shadow anywhere in the name: floor_shadow keeps its material, Shadow
// does not. A null slot gives false, so CopyFurniture fills it with the highlight material.
bool KeepsOwnMaterial(const std::shared_ptr<engine::Material>& material) {
    return material && material->name().find("shadow") != std::string::npos;
}

// Copies the local pose, so the copy lands exactly on the original only while both hang from the
// same parent, as both callers arrange.
void CopyPose(engine::GameObject& copy, const engine::GameObject& original) {
    copy.SetName(original.name());
    const engine::Transform& from = original.transform();
    engine::Transform& to = copy.transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
}

// Clones the whole object with its children and components beside the original, where the plain
// mesh case of CopyFurniture builds a bare object. The name and pose are set explicitly after
// instantiation.
engine::GameObject& FullCopy(const engine::GameObject& original) {
    engine::GameObject& copy = engine::Engine::Current().Service<engine::Assets>().Instantiate(
        original, original.transform().parent());
    CopyPose(copy, original);
    return copy;
}

void MarkSelected(const engine::GameObject& highlight) {
    const engine::Vector3 at = highlight.transform().position();
    FurnitureItemLevelUPTipMgr::GetInstance().SetFurnitureItemPos(at);
}

}  // namespace

// A piece just bought or raised gets the placement effect; the start-up pass runs before any
// patient exists and so shows none.
void DepartmentMgr::UpdateDepartmentDevice(DepartmentType departmentType) {
    DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    std::vector<DepartmentDeviceData>* records = data.GetDepartmentDeviceData(departmentType);
    // Leaves every piece as it is when the department has no records or is still locked, so
    // callers must open the data side first.
    if (!records || records->empty() || !data.GetDepartmentUnlock(departmentType)) return;
    const auto& owned = data.GetDepartmentData(departmentType).FurnitureData;
    const bool patients = RoleMgr::GetInstance().PatientCount() >= 1;
    for (DepartmentDeviceData& record : *records) {
        // The owned map may be null; every record then counts as not bought and is hidden.
        const int32_t* level = owned ? owned->Find(record.DeviceType()) : nullptr;
        if (!level) {
            record.Hide();
            continue;
        }
        // Both tests below read the state before SetLevel and Show can change it. A first purchase
        // at level 1 counts while its object is still inactive; a raise counts when the record is
        // one behind, for example shown level 2 and owned level 3. A jump from 2 to 4 plays
        // nothing.
        const engine::GameObject* obj = record.GetDepartmentDevice();
        if (patients && obj && ((*level == 1 && !obj->activeSelf()) || *level == record.Level() + 1))
            AnimationTool::PlayDepartmentShowAni(obj->transform());
        record.SetLevel(departmentType, *level);
        record.Show();
        record.HideCureDeviceMash();
    }
}

// The purchase must reach the data first, because the refresh reads the owned levels from there
// and shows the piece at its new level.
void DepartmentMgr::DepartmentBuyDevice(DepartmentType departmentType, int32_t type) {
    DepartmentDataMgr::GetInstance().BuyDepartmentDevice(departmentType, type);
    UpdateDepartmentDevice(departmentType);
}

bool DepartmentMgr::IsHaveDepartmentFurniture(DepartmentType departmentType, int32_t furnitureType) const {
    return DepartmentDataMgr::GetInstance().IsHaveDepartmentFurnitureType(departmentType, furnitureType);
}

engine::Transform* DepartmentMgr::GetFurnitureTransform(DepartmentType departmentType, int32_t type) const {
    const DepartmentDeviceData* record =
        DepartmentDataMgr::GetInstance().GetDepartmentDeviceData(departmentType, type);
    engine::GameObject* obj = record ? record->GetDepartmentDevice() : nullptr;
    return obj ? &obj->transform() : nullptr;
}

// Swaps each matching piece for its buy highlight. The loop does not stop at the first match, so
// records sharing a type are all swapped.
void DepartmentMgr::ShowBuyFurnitureFlash(DepartmentType departmentType, int32_t furnitureType) {
    std::vector<DepartmentDeviceData>* records =
        DepartmentDataMgr::GetInstance().GetDepartmentDeviceData(departmentType);
    if (!records) return;
    for (DepartmentDeviceData& record : *records) {
        engine::GameObject* obj = record.GetDepartmentDevice();
        if (record.DeviceType() != furnitureType || !obj) continue;
        // Made once per piece and kept.
        engine::GameObject* flash = record.DeviceNoExistFlashObj();
        if (!flash) {
            flash = CopyFurniture(*obj, kBuyFurnitureMaterial);
            record.DeviceNoExistFlashObj(flash);
        }
        // A piece without any mesh has no highlight and stays as it was.
        if (!flash) continue;
        flash->SetActive(true);
        obj->SetActive(false);
        record.HideCureDeviceMash();
        if (!record.IsCureDevice()) MarkSelected(*flash);
    }
}

// The call names no piece, so it goes over all records: highlights are switched off and kept for
// the next use, then Show and ShowCureDeviceMash are called on each record in turn.
void DepartmentMgr::HideBuyFurnitureFlash(DepartmentType departmentType) {
    std::vector<DepartmentDeviceData>* records =
        DepartmentDataMgr::GetInstance().GetDepartmentDeviceData(departmentType);
    if (!records) return;
    for (DepartmentDeviceData& record : *records) {
        if (engine::GameObject* flash = record.DeviceNoExistFlashObj()) flash->SetActive(false);
        record.Show();
        record.ShowCureDeviceMash();
    }
}

// Puts the level-up highlight over every record of this type and hides the piece under it. The
// copy is reused as long as its stored level equals the record's; a copy made at level 2 is
// destroyed and rebuilt once the record is at 3.
void DepartmentMgr::ShowFurnitureLevelUpFlash(DepartmentType departmentType, int32_t id) {
    std::vector<DepartmentDeviceData>* records =
        DepartmentDataMgr::GetInstance().GetDepartmentDeviceData(departmentType);
    if (!records) return;
    for (DepartmentDeviceData& record : *records) {
        engine::GameObject* obj = record.GetDepartmentDevice();
        if (record.DeviceType() != id || !obj) continue;
        // A highlight made from an older model is made again from the piece as it is now.
        if (record.DeviceExistFlashObj() && record.ExistFlashObjLevel() != record.Level()) {
            CSUtils::Destroy(record.DeviceExistFlashObj());
            record.SetDeviceExistFlashObj(nullptr);
        }
        if (!record.DeviceExistFlashObj()) {
            record.SetDeviceExistFlashObj(CopyFurniture(*obj, kFurnitureLevelupMaterial));
            if (engine::GameObject* buy = record.DeviceNoExistFlashObj()) buy->SetActive(false);
        }
        engine::GameObject* flash = record.DeviceExistFlashObj();
        if (!flash) continue;
        flash->SetActive(true);
        if (!record.IsCureDevice()) MarkSelected(*flash);
        // Hidden only after a highlight exists; the other order would leave an empty spot for a
        // piece without a mesh.
        record.HideDepartmentDevice();
    }
}

// Only owned pieces are shown again, so ending the preview does not reveal furniture not bought.
// Records whose object is gone are passed over.
void DepartmentMgr::HideFurnitureLevelUpFlash(DepartmentType departmentType) {
    std::vector<DepartmentDeviceData>* records =
        DepartmentDataMgr::GetInstance().GetDepartmentDeviceData(departmentType);
    if (!records) return;
    for (DepartmentDeviceData& record : *records) {
        if (!record.GetDepartmentDevice()) continue;
        if (engine::GameObject* flash = record.DeviceExistFlashObj()) flash->SetActive(false);
        if (IsHaveDepartmentFurniture(departmentType, record.DeviceType())) record.ShowDepartmentDevice();
    }
}

void DepartmentMgr::HideAllFlash(DepartmentType departmentType) {
    HideBuyFurnitureFlash(departmentType);
    HideFurnitureLevelUpFlash(departmentType);
    FurnitureItemLevelUPTipMgr::GetInstance().Hide();
}

// Picks one of three ways by what the piece draws with: its own mesh filter, a skinned mesh, or
// mesh renderers in its children. The first that fits wins, and a piece with none of them gives
// null, which both callers treat as no highlight. The caller keeps the copy.
engine::GameObject* DepartmentMgr::CopyFurniture(engine::GameObject& furnitureObj,
                                                 const std::string& pathMaterial) {
    const std::shared_ptr<engine::Material> material = engine::MaterialLibrary::Get().Load(pathMaterial);
    engine::GameObject* copy = nullptr;
    if (const auto* filter = furnitureObj.GetComponent<engine::MeshFilter>()) {
        // A bare copy of the mesh: the piece's own components stay with the piece.
        copy = &engine::GameObject::Create(furnitureObj.name(), furnitureObj.transform().parent());
        CopyPose(*copy, furnitureObj);
        copy->AddComponent<engine::MeshFilter>().sharedMesh(filter->sharedMesh());
        std::vector<std::shared_ptr<engine::Material>> materials;
        // One material per slot of the original, in the same order, so a mesh with three parts
        // whose second is a shadow gets highlight, shadow, highlight.
        if (const auto* renderer = furnitureObj.GetComponent<engine::MeshRenderer>())
            for (const auto& own : renderer->sharedMaterials())
                materials.push_back(KeepsOwnMaterial(own) ? own : material);
        // A piece drawn without materials of its own still shows as a highlight.
        if (materials.empty()) materials.push_back(material);
        copy->AddComponent<engine::MeshRenderer>().sharedMaterials(std::move(materials));
    } else if (furnitureObj.GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        copy = &FullCopy(furnitureObj);
        // Only the first skinned renderer found takes the highlight material; further ones keep
        // what they were cloned with.
        copy->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->sharedMaterial(material);
    } else if (furnitureObj.GetComponentInChildren<engine::MeshRenderer>(true)) {
        copy = &FullCopy(furnitureObj);
        for (engine::MeshRenderer* renderer : copy->GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->sharedMaterial(material);
    }
    if (!copy) return nullptr;
    // A highlight shows the shape only: no smoke or sparks of the piece's own. The effects go at the
    // end of the frame but test as none at once; one nested in another goes with the outer one, so
    // each is held by a reference.
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    for (engine::ParticleSystem* system : copy->GetComponentsInChildren<engine::ParticleSystem>(true))
        effects.emplace_back(system);
    for (const auto& effect : effects) {
        engine::ParticleSystem* system = effect.Get();
        if (!system) continue;
        // On the copy's own object only the component goes, since destroying that object would
        // take the whole highlight with it.
        if (&system->gameObject() == copy)
            engine::Destroy(system);
        else
            engine::Destroy(&system->gameObject());
    }
    // Nor the piece's name: the piece itself carries it.
    if (engine::Transform* label = copy->transform().Find(FurnitureNameLabel::kChildName))
        engine::Destroy(&label->gameObject());
    // Added after the materials are set, because DepartmentFlash::Awake collects the arrays it
    // will animate from the renderers.
    copy->AddComponent<DepartmentFlash>();
    // DepartmentFlash::Awake sets the scale to 1, so the piece's own scale is written once more
    // here.
    copy->transform().SetLocalScale(furnitureObj.transform().localScale());
    return copy;
}

// Looks the device up through the department's scene root; an unregistered or destroyed root and
// an unknown device index all give null.
engine::GameObject* DepartmentMgr::GetDepartmentCureDevice(DepartmentType departmentType,
                                                           int32_t cureDeviceIndex) const {
    const engine::Ref<DepartmentTransformMono>* root = departmentTransformDic.Find(departmentType);
    engine::Transform* device = root && *root ? (*root)->CureDevice(cureDeviceIndex) : nullptr;
    return device ? &device->gameObject() : nullptr;
}

// The ward's and the pharmacy's rows name furniture types ("2", "1,1") where the clinics' name
// child objects of their scene roots.
std::vector<engine::GameObject*> DepartmentMgr::CreateDepartmentCureDevice(
    DepartmentType departmentType) const {
    // Departments with a device number 1 under their scene root return a single copy; the table is
    // read only for the rest.
    if (const engine::GameObject* first = GetDepartmentCureDevice(departmentType, 1))
        return {ResourceMgr::GetInstance().Instantiate(*first)};
    std::vector<engine::GameObject*> copies;
    const auto* row = departmentSceneInfoCells.Find(departmentType);
    if (!row || !*row) return copies;
    // Each entry makes its own copy, so 1,1 gives two copies of the same piece.
    for (const std::string& entry : engine::Split((*row)->cureDevice(), ',')) {
        int32_t type = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), type);
        // The whole entry must be a number: 2 is taken, while 2a and an entry with a leading space
        // are skipped without ending the loop.
        if (error != std::errc() || end != entry.data() + entry.size()) continue;
        const DepartmentDeviceData* record =
            DepartmentDataMgr::GetInstance().GetDepartmentDeviceData(departmentType, type);
        if (const engine::GameObject* piece = record ? record->GetDepartmentDevice() : nullptr)
            copies.push_back(ResourceMgr::GetInstance().Instantiate(*piece));
    }
    return copies;
}

bool DepartmentMgr::IsCureFinishChangePatientModel(DepartmentType departmentType) const {
    switch (departmentType) {
        case DepartmentType::Poor:
        case DepartmentType::CosPlay:
        case DepartmentType::Frog:
        case DepartmentType::Zombie:
            return true;
        default:
            return false;
    }
}

// Without a live scene root it returns before playing anything, and action is then never called; a
// caller waiting on it must allow for that.
void DepartmentMgr::DepartmentPlayCureAni(DepartmentType departmentType, float speed,
                                          std::function<void()> action, int32_t cureDeviceIndex) {
    const engine::Ref<DepartmentTransformMono>* root = departmentTransformDic.Find(departmentType);
    if (!root || !*root) return;
    (*root)->PlayCureAni(cureDeviceIndex, speed, std::move(action));
    // The frog clinic's treatment is its device's doctor's work as well.
    if (departmentType == DepartmentType::Frog)
        if (CureDoctor* doctor =
                RoleMgr::GetInstance().GetDepartmentTypeCureDoctor(departmentType, cureDeviceIndex))
            doctor->StartCure();
}

void DepartmentMgr::DepartmentStopCureAni(DepartmentType departmentType, int32_t cureDeviceIndex) {
    const engine::Ref<DepartmentTransformMono>* root = departmentTransformDic.Find(departmentType);
    if (!root || !*root) return;
    (*root)->StopCureAni(cureDeviceIndex);
}
