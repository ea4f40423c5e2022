#pragma once
// The lock marker of a hospital area in the scene: its box is the area's ground and takes taps.
// Its caption (the child "Text") reads "h_tip29" in the player's language while it is shown.

#include <cstdint>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/render/TextMesh.h"
#include "hospital/LockBase.h"

class RegionLock : public LockBase {
  public:
    static constexpr const char* kCaptionKey = "h_tip29";

    void Awake() override;
    // A shown caption is written again in the new language; a hidden one is written when shown.
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& param);

    int32_t regionID = 0;
    bool ShowUnLock = true;
    engine::Ref<engine::TextMesh> textMesh;
};
