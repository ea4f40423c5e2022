#pragma once
// The statistics object: fixes the frame rate, starts the analytics, advertisement, social and
// crash-report services and loads or creates the save record. The advertisement and social
// components are added to its object.

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

class GameStat final : public engine::Component {
  public:
    static constexpr int32_t kFrameRate = 60;

    // Template type "GameStat".
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "GameStat"; }

    void Awake() override;
    void Start() override;

  private:
    // The crash reporter checks its dependencies; its answer comes some frames later.
    static void CheckCrashReporter();
};
