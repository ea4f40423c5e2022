#include "hospital/DepartmentLock.h"

#include "core/GameEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "localisation/LanguageMgr.h"

void DepartmentLock::Awake() {
    for (engine::Transform* child : transform().children())
        maskObjects.emplace_back(&child->gameObject());
    // The text is hidden with the masks until the marker shows; it is found all the same.
    textMesh = engine::Ref<engine::TextMesh>(gameObject().GetComponentInChildren<engine::TextMesh>(true));
    ShowText();
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &DepartmentLock::OnSwitchLanguage);
}

void DepartmentLock::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    ShowText();
}

void DepartmentLock::ShowText() {
    if (textMesh != nullptr) textMesh->text(LanguageMgr::GetInstance().GetLanguageText(kTextKey));
}
