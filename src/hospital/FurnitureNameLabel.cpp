#include "hospital/FurnitureNameLabel.h"

#include "core/GameEvent.h"
#include "data/FurnitureDataMgr.h"
#include "engine/scene/Transform.h"
#include "localisation/LanguageMgr.h"

void FurnitureNameLabel::ShowOn(engine::GameObject& piece, DepartmentType departmentType,
                                int32_t furnitureType, int32_t furnitureLevel) {
    engine::Transform* child = piece.transform().Find(kChildName);
    engine::GameObject& label =
        child ? child->gameObject() : engine::GameObject::Create(kChildName, &piece.transform());
    if (!label.GetComponent<engine::TextMesh>()) label.AddComponent<engine::TextMesh>();
    FurnitureNameLabel* name = label.GetComponent<FurnitureNameLabel>();
    if (!name) name = &label.AddComponent<FurnitureNameLabel>();
    name->departmentType = departmentType;
    name->furnitureType = furnitureType;
    name->furnitureLevel = furnitureLevel;
    // Listening from here, not from Awake: a piece of a room not shown yet has not woken, and
    // still follows a switch made meanwhile. Once only: the bus refuses a second registration.
    QEventSystem::UnRegisterEvent(GameEvent::SwitchLanguage, name, &FurnitureNameLabel::OnSwitchLanguage);
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, name, &FurnitureNameLabel::OnSwitchLanguage);
    name->ShowName();
}

void FurnitureNameLabel::Awake() {
    ShowName();
}

void FurnitureNameLabel::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    ShowName();
}

void FurnitureNameLabel::ShowName() {
    if (!textMesh) textMesh = engine::Ref<engine::TextMesh>(gameObject().GetComponent<engine::TextMesh>());
    engine::TextMesh* text = textMesh.Get();
    if (!text) return;
    const FurnitureDataCell row = FurnitureDataMgr::GetInstance().GetDepartmentFurnitureLevelupCell(
        departmentType, furnitureType, furnitureLevel);
    const std::string& key = row.name();
    // A row without a name leaves the piece unnamed.
    text->text(key.empty() ? std::string() : LanguageMgr::GetInstance().GetLanguageText(key));
}
