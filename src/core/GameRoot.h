#pragma once
// The persistent root object of the game: components that live for the whole process (the sound
// manager) are added to it. It turns the application's focus, pause and quit notifications into
// bus events and saves.

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class GameRoot final : public engine::Component {
  public:
    // Focus losses and pauses save only after this much game time since start-up (a save already
    // waiting is written whenever they come).
    static constexpr double kNoSaveSeconds = 15.0;

    // Template type "GameRoot".
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "GameRoot"; }

    // The root; searched for in the loaded scenes when none is stored. None when there is none.
    static GameRoot* Inst();
    engine::GameObject* RootObject() const { return _rootObject.Get(); }

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    static void Forget() { _instance.Reset(); }
    // Focus lost or paused: note the leave time, announce it and save (the player may not come
    // back).
    void Leave();
    // Focus back or resumed: announce it; the absence then ends.
    void Return();

    static inline engine::Ref<GameRoot> _instance;
    engine::Ref<engine::GameObject> _rootObject;
};
