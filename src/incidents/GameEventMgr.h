#pragma once
// The timed game offers (double revenues, auto-click, gifts ...) and the running boosts they
// start. The offers and their timers come with the incidents; the boost end times live in the
// save record already.

#include <vector>

#include "core/Singleton.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class GameEventMgr : public Strake::Common::Singleton<GameEventMgr> {
  public:
    void Init() override {}

    void UpdateEventButtons() {}
    void StartGameEvent() {}
    // The record's speed-cure end time is set.
    bool IsSpeedCureTime() const;
    // neutral until built
    // The record's double-revenue and reduced-revenue end times are set.
    bool IsDoubleRevenues() const;
    bool IsReduceRevenues() const;
    // The buff widgets are hidden; the manager shows them while their buff runs.
    void SetDoubleBuffObj(engine::GameObject* widget) { Hide(widget); }
    void SetCureSpeedBuffObj(engine::GameObject* widget) { Hide(widget); }
    void SetReduceBuffObj(engine::GameObject* widget) { Hide(widget); }
    void SetSpeedPatientsTimeObj(engine::GameObject* widget) { Hide(widget); }
    // No offers yet, so the offer buttons are hidden: there is nothing to tap.
    void RegisterEventBtns(const std::vector<engine::Button*>& buttons);

  private:
    static void Hide(engine::GameObject* widget);
};
