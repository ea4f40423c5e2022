#pragma once
// The shared pieces of the hospital scene: the camera controller, the scene root "scene1" and the
// "MoneyParent" object; it asks for new patients, credits cure pay, throws coins and places the
// hammer used on ghosts and spies.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class MainCameraCtrl;

class GameMgr : public Strake::Common::Singleton<GameMgr> {
  public:
    static constexpr float kCoinScatter = 0.7f;     // the coin lands within this of its target
    static constexpr int32_t kCoinSegments = 5;     // Bezier points of its flight
    static constexpr float kCoinFlightTime = 0.4f;  // seconds

    // The first step of the hospital's start-up.
    void Init() override;

    ::MainCameraCtrl* MainCameraCtrl() const;
    void MainCameraCtrl(::MainCameraCtrl* ctrl);
    // "scene1", found again whenever the stored one is gone; none when the scene has none.
    static engine::GameObject* SceneObj();
    // "MoneyParent", created empty on first use (and again when it is gone).
    engine::GameObject& MoneyParent();

    // Asks the character registry for a patient while there is room; the very first one of a
    // game is the tutorial's guided patient.
    void CreatePromotePatient();
    void AddCureMoney(int32_t money);
    // A pooled coin flying from above start to near target, holding money; none below 1.
    engine::GameObject* ThrowMoney(const engine::Vector3& startPos, const engine::Vector3& targetPos,
                                   int32_t money);
    engine::GameObject& ShowHammer(const engine::Vector3& targetPos, std::function<void()> beatCallback,
                                   std::function<void()> groundCallback);
    void Clear();

  private:
    engine::Ref<::MainCameraCtrl> mainCameraCtrl;
    engine::Ref<engine::GameObject> moneyParent;
    static void ForgetSceneObj() { sceneObj.Reset(); }

    static inline engine::Ref<engine::GameObject> sceneObj;
};
