#pragma once
// The timed offers of the main screen and the clock of the four timed boosts.
//
// Offers: every offer row with a positive period falls due again every period (minutes); due
// offers queue up and are tried one every 5 s while no tutorial runs; at most two are shown at
// once, as buttons that slide in at the right edge. A tap opens the offer page.
// Boosts: their end times live in the save record (written by the player manager); once a second
// the expired ones are stopped and the countdown widgets refreshed. The first check after a start
// sends the start event of each boost still running, so every effect resumes after a restart.
// Every timer is bound to the main screen's object, which lives as long as the process.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "data/EventConfig.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Subscription.h"
#include "incidents/GameEventInfo.h"
#include "incidents/GameEventType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class GameEventMgr : public Strake::Common::Singleton<GameEventMgr> {
  public:
    static constexpr double kDequeueSeconds = 5;
    static constexpr double kBoostTickSeconds = 1;
    static constexpr float kFirstSlotY = -108;

    using InfoPtr = std::shared_ptr<GameEventInfo>;

    ~GameEventMgr() override;
    void Init() override;

    // ---- the main screen hands over its controls ----
    // Buttons join the pool off screen at scale 0 and open the offer page when tapped.
    void RegisterEventBtns(const std::vector<engine::Button*>& buttons);
    // Each widget is kept with its child text "txt_value" and hidden until its boost runs.
    void SetDoubleBuffObj(engine::GameObject* widget);
    void SetReduceBuffObj(engine::GameObject* widget);
    void SetCureSpeedBuffObj(engine::GameObject* widget);
    void SetSpeedPatientsTimeObj(engine::GameObject* widget);

    // ---- offers ----
    // Starts the offer timers, the dequeue timer and the boost clock, once.
    void StartGameEvent();
    // Cancels the offer timers; the dequeue timer and the boost clock keep running.
    void StopGameEvent();
    void UpdateEventButtons();
    void AddActiveEvent(GameEventType gameEventType);
    // Retires every offer of the kind; the length of the offer list.
    int32_t RemoveActiveEvent(GameEventType gameEventType);
    void EventBtnClick(const std::string& name);
    // Grants the reward of the offer row with this key; `num` is the offline amount.
    void AddRevenues(int32_t eventID, int32_t num);
    static Config::EventConfig::CellPtr GetGameEventTypeEventCell(GameEventType gameEventType);
    static int32_t GetGameEventTypeID(GameEventType gameEventType);
    // The gold of an AddMoney row now: the average cure pay of the open clinics times its amount.
    static int32_t AddMoneyAmount(const Config::EventCell& row);

    // ---- boosts ----
    void TimeUpdate(int64_t tick);
    void SetDoubleRevenuesTime();
    void SetAutoClickTime();
    void SetReduceRevenuesTime();
    void SetSpeedCureTime();
    // The record's end time of the boost is set (also for a moment after it has passed).
    bool IsDoubleRevenues() const;
    bool IsAutoClick() const;
    bool IsReduceRevenues() const;
    bool IsSpeedCureTime() const;

    // ---- offer buttons ----
    void ShowEventBtn(const InfoPtr& info);
    void HideEventBtn(const InfoPtr& info, std::function<void()> action);
    void UpMove(const InfoPtr& info);
    void ForcedUpMove();
    int32_t GetShowBeforeEventBtnCount(const GameEventInfo& info) const;
    float GetEventBtnPosY(const GameEventInfo& info) const;

    const std::vector<InfoPtr>& ActiveEvents() const { return m_activeEvts; }
    const std::vector<engine::Ref<engine::Button>>& FreeEventBtns() const { return m_evtBtns; }
    const std::deque<GameEventType>& QueuedEvents() const { return AddEventQueue; }
    bool IsStarted() const { return InitGameEvent; }

    int32_t m_maxEventCount = 2;
    engine::Vector3 hidePos{266, 0, 0};
    engine::Vector3 showPos{0, 0, 0};
    float Yspace = 223;
    float showTweenTime = 0.4f;
    float hideTweenTime = 0.2f;

  private:
    struct BuffWidget {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Text> text;
    };

    void OnStartAutoClick(int32_t key, const QEventSystem::Args& args);
    void OnStopAutoClick(int32_t key, const QEventSystem::Args& args);
    void OnStartDoubleRevenues(int32_t key, const QEventSystem::Args& args);
    void OnDoubleOfflineReward(int32_t key, const QEventSystem::Args& args);

    static void KeepWidget(BuffWidget& widget, engine::GameObject* obj);
    static void SetBuffTime(const BuffWidget& widget, int64_t end);
    static void UpdateAutoCreateRoleInterval();
    // Timers live as long as the main screen's object (unbound without a main screen).
    engine::TimerOptions TimerOwner() const;
    // A deferred callback of this manager that does nothing once it is gone.
    std::function<void()> Guarded(std::function<void(GameEventMgr&)> then);

    std::vector<InfoPtr> m_activeEvts;
    std::vector<engine::Ref<engine::Button>> m_evtBtns;
    engine::Dictionary<GameEventType, engine::Subscription> eventTimeIDisposable;
    std::deque<GameEventType> AddEventQueue;
    engine::Subscription addEventQueueIDisposable;
    engine::Subscription TimeUpdateIDisposable;
    bool InitGameEvent = false;
    engine::Ref<engine::GameObject> uiMainMenu;
    BuffWidget m_DoubleBuffObj;
    BuffWidget m_ReduceBuffObj;
    BuffWidget m_CureSpeedBuffObj;
    BuffWidget m_SpeedPatientsTimeObj;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
