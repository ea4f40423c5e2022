#pragma once
// The lock marker of a hospital area in the scene: its box is the area's ground and takes taps.
// Its caption (the child "Text") reads "h_tip29" in the player's language, shown or hidden.

#include <cstdint>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/render/TextMesh.h"
#include "hospital/LockBase.h"

class RegionLock : public LockBase {
  public:
    static constexpr const char* kCaptionKey = "h_tip29";

    void Awake() override;
    // The caption is written at creation and again in each new language.
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& param);

    int32_t regionID = 0;
    bool ShowUnLock = true;
    engine::Ref<engine::TextMesh> textMesh;

  private:
    void WriteCaption();
};
