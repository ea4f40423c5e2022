#include "hospital/RegionLock.h"

#include "core/GameEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "localisation/LanguageMgr.h"

void RegionLock::Awake() {
    if (engine::Transform* caption = transform().Find("Text"))
        textMesh = engine::Ref<engine::TextMesh>(caption->gameObject().GetComponent<engine::TextMesh>());
    WriteCaption();
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &RegionLock::OnSwitchLanguage);
}

void RegionLock::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    WriteCaption();
}

// Hidden or not: whatever shows the caption later shows it in the player's language.
void RegionLock::WriteCaption() {
    if (textMesh != nullptr) textMesh->text(LanguageMgr::GetInstance().GetLanguageText(kCaptionKey));
}
