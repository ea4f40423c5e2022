/*
 * Carries a timed offer from its table row to a button and a reward, and ticks the running boosts.
 * A row's timer only pushes its kind into AddEventQueue; the dequeue timer passes one kind at a
 * time to AddActiveEvent, which pairs it with a pooled button and runs UpdateEventButtons. Tween
 * callbacks then advance the entry's EventBtnState, and a layout pass starts a show only from Hide
 * and a hide only from Show. Boost end times stay in the player record, so TimeUpdate and the
 * countdown setters read them afresh on each call.
 */
#include "incidents/GameEventMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/RoleMgr.h"
#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "engine/base/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentMgr.h"
#include "incidents/UIGameEvent.h"
#include "services/ADMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/ButtonCtrl.h"
#include "ui/PageWidgets.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"
#include "ui/UIMoneyGroup.h"

namespace {

// Where a boost keeps its end time in the save record.
using BoostEnd = int64_t EventRevenuesInfo::*;

int64_t BoostNow() {
    // The game's time: a clock set back gives no extra time and takes none.
    return PlayerMgr::GetInstance().GameClockNow().Ticks();
}

void ShowOfferPage(std::vector<engine::Value> pageData) {
    UIManager::GetInstance().ShowPage<UIGameEvent>(engine::Value::Record(std::move(pageData)));
}

}  // namespace

GameEventMgr::~GameEventMgr() {
    // A reset of the managers must leave no timer calling into this one.
    StopGameEvent();
    addEventQueueIDisposable.Dispose();
    TimeUpdateIDisposable.Dispose();
}

// StartReduceRevenues and StartSpeedCureTime have no handler here: those two countdowns appear
// with the next one-second TimeUpdate, while the handled start events refresh theirs at once.
void GameEventMgr::Init() {
    QEventSystem::RegisterEvent(GameEvent::StartAutoClick, this, &GameEventMgr::OnStartAutoClick);
    QEventSystem::RegisterEvent(GameEvent::StopAutoClick, this, &GameEventMgr::OnStopAutoClick);
    QEventSystem::RegisterEvent(GameEvent::StartDoubleRevenues, this, &GameEventMgr::OnStartDoubleRevenues);
    QEventSystem::RegisterEvent(GameEvent::DoubleOfflineReward, this, &GameEventMgr::OnDoubleOfflineReward);
}

// The callback holds a weak_ptr to `alive`, a member that dies with the manager, and tests it
// before touching `this`. Tween and timer callbacks can outlast the manager, so new deferred work
// should be wrapped here too.
std::function<void()> GameEventMgr::Guarded(std::function<void(GameEventMgr&)> then) {
    return [this, token = std::weak_ptr<int>(alive), then = std::move(then)] {
        if (!token.expired()) then(*this);
    };
}

engine::TimerOptions GameEventMgr::TimerOwner() const {
    return {.owner = uiMainMenu};
}

// ---- controls handed over by the main screen ----------------------------------------------

void GameEventMgr::RegisterEventBtns(const std::vector<engine::Button*>& buttons) {
    for (engine::Button* button : buttons) {
        if (!button) continue;
        const engine::Ref<engine::Button> ref(button);
        // A button lent to an offer is not in m_evtBtns, so the active entries are searched as
        // well. Without that, registering the same buttons again would push a visible one off
        // screen and put it in the pool twice.
        const bool known = std::find(m_evtBtns.begin(), m_evtBtns.end(), ref) != m_evtBtns.end() ||
                           std::any_of(m_activeEvts.begin(), m_activeEvts.end(),
                                       [&](const InfoPtr& info) { return info->Btn == ref; });
        if (known) continue;
        // A free button waits off screen and shrunk: it shows nothing until an offer slides it in.
        engine::Transform& t = button->transform();
        engine::Vector3 pos = t.localPosition();
        pos.x = hidePos.x;
        t.SetLocalPosition(pos);
        t.SetLocalScale(engine::Vector3(0, 0, 0));
        button->gameObject().SetActive(true);
        // The tap arrives as an object name, which EventBtnClick compares with the buttons of the
        // active offers; the buttons therefore need distinct names, as the first match wins.
        ButtonCtrl::RegistBtnAndClick(
            &t, "", [](const std::string& name) { GameEventMgr::GetInstance().EventBtnClick(name); });
        m_evtBtns.push_back(ref);
    }
    UpdateEventButtons();
}

// A null object clears both references, and SetBuffTime then skips the widget. Without a
// "txt_value" child the widget still appears and disappears with its boost, but shows no
// countdown.
void GameEventMgr::KeepWidget(BuffWidget& widget, engine::GameObject* obj) {
    widget.obj = engine::Ref<engine::GameObject>(obj);
    engine::Transform* text = obj ? obj->transform().Find("txt_value") : nullptr;
    widget.text = engine::Ref<engine::Text>(text ? text->gameObject().GetComponent<engine::Text>() : nullptr);
    if (obj) obj->SetActive(false);
}

void GameEventMgr::SetDoubleBuffObj(engine::GameObject* widget) {
    KeepWidget(m_DoubleBuffObj, widget);
}
void GameEventMgr::SetReduceBuffObj(engine::GameObject* widget) {
    KeepWidget(m_ReduceBuffObj, widget);
}
void GameEventMgr::SetCureSpeedBuffObj(engine::GameObject* widget) {
    KeepWidget(m_CureSpeedBuffObj, widget);
}
void GameEventMgr::SetSpeedPatientsTimeObj(engine::GameObject* widget) {
    KeepWidget(m_SpeedPatientsTimeObj, widget);
}

// ---- the offer cycle ----------------------------------------------------------------------

void GameEventMgr::StartGameEvent() {
    if (InitGameEvent) return;
    if (UIManager::HasInstance())
        if (UIMainMenu* menu = UIManager::GetInstance().GetPage<UIMainMenu>()) uiMainMenu = menu->gameObject;
    engine::Scheduler& scheduler = engine::Scheduler::Get();
    const Config::EventConfig& table = Config::EventConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        const Config::EventConfig::CellPtr row = table.getCell(key);
        if (!row || !(row->cd() > 0)) continue;
        const auto type = static_cast<GameEventType>(row->type());
        // Timers are kept per kind: when two rows share a kind, the later one in key order
        // replaces the timer of the earlier.
        if (engine::Subscription* old = eventTimeIDisposable.Find(type)) old->Dispose();
        // The table gives minutes and the scheduler takes seconds: a cd of 3 becomes 180.
        const double period = static_cast<double>(row->cd()) * 60.0;
        // The timer does not look at what is already waiting or shown, so the queue can hold the
        // same kind twice; AddActiveEvent turns the surplus away.
        auto queue = Guarded([type](GameEventMgr& mgr) { mgr.AddEventQueue.push_back(type); });
        eventTimeIDisposable.Set(type, scheduler.Every(
                                           period, [queue](int64_t) { queue(); }, TimerOwner()));
    }
    if (addEventQueueIDisposable.IsDisposed()) {
        auto dequeue = Guarded([](GameEventMgr& mgr) {
            // During a tutorial the queue is left as it is, so offers that fall due meanwhile wait
            // and then come out in order, one per dequeue tick.
            if (mgr.AddEventQueue.empty() || GuideMgr::GetInstance().IsGuide()) return;
            const GameEventType type = mgr.AddEventQueue.front();
            // The kind leaves the queue before it is tried, so an offer that AddActiveEvent
            // refuses is gone until its row's timer fires again.
            mgr.AddEventQueue.pop_front();
            mgr.AddActiveEvent(type);
        });
        addEventQueueIDisposable = scheduler.Every(
            kDequeueSeconds, [dequeue](int64_t) { dequeue(); }, TimerOwner());
    }
    if (TimeUpdateIDisposable.IsDisposed()) {
        auto tick = Guarded([](GameEventMgr& mgr) { mgr.TimeUpdate(0); });
        TimeUpdateIDisposable = scheduler.Every(
            kBoostTickSeconds, [tick](int64_t) { tick(); }, TimerOwner());
        // Must run before InitGameEvent is set: TimeUpdate sends the start events of saved boosts
        // only while that flag is false. With the two lines swapped, a boost still running from
        // the last session would not get its start event.
        TimeUpdate(0);
        InitGameEvent = true;
    }
}

void GameEventMgr::StopGameEvent() {
    // Kinds already in AddEventQueue stay there and are still tried by the dequeue timer, except
    // when the destructor calls this and disposes that timer next.
    for (auto& [type, timer] : eventTimeIDisposable)
        timer.Dispose();
}

void GameEventMgr::AddActiveEvent(GameEventType gameEventType) {
    // Only a live offer blocks its own kind; one that is retiring, at -1, does not.
    for (const InfoPtr& info : m_activeEvts)
        if (info->IsLive() && info->GameEventType == gameEventType) return;
    if (gameEventType == GameEventType::DoubleRevenues && IsDoubleRevenues()) return;
    if (gameEventType == GameEventType::AutoClick && IsAutoClick()) return;
    if (gameEventType == GameEventType::ReduceRevenues && IsReduceRevenues()) return;
    if (gameEventType == GameEventType::SpeedCureTime && IsSpeedCureTime()) return;
    // An offer is taken by video: without one to play it is dropped, not kept for later.
    if (!ADMgr::GetInstance().IsCanPlayVideo()) return;
    std::optional<GameEventType> oldest;
    if (static_cast<int32_t>(m_activeEvts.size()) >= m_maxEventCount) {
        // The smallest CreatTime is the offer shown longest: with offers from 100 s and 400 s, one
        // arriving at 700 s pushes out the first. Its kind is copied because the push_back below
        // may move the vector's storage and leave the iterator dangling.
        const auto first =
            std::min_element(m_activeEvts.begin(), m_activeEvts.end(),
                             [](const InfoPtr& a, const InfoPtr& b) { return a->CreatTime < b->CreatTime; });
        oldest = (*first)->GameEventType;
    }
    // References that have become null are dropped first, so that front() below yields a button
    // that still exists.
    std::erase_if(m_evtBtns, [](const engine::Ref<engine::Button>& button) { return button == nullptr; });
    if (!m_evtBtns.empty()) {
        auto info = std::make_shared<GameEventInfo>();
        info->CreatTime = static_cast<float>(engine::Time::GameTime());
        info->GameEventType = gameEventType;
        info->EventBtnState = EventBtnState::Hide;
        // The button moves from the pool to the entry and returns in HideEventBtn's callback. A
        // newcomer to a full screen takes its button before the oldest offer gives one back, so
        // replacing an offer needs a spare button beyond those on show.
        info->Btn = m_evtBtns.front();
        m_evtBtns.erase(m_evtBtns.begin());
        m_activeEvts.push_back(std::move(info));
    }
    UpdateEventButtons();
    // Comes after the newcomer's layout pass. The second pass, inside RemoveActiveEvent, finds the
    // newcomer in ShowMoving and leaves its slide alone.
    if (oldest) RemoveActiveEvent(*oldest);
}

// Only marks the entries; each is erased when its shrink ends. The returned length therefore still
// counts offers that are on their way out.
int32_t GameEventMgr::RemoveActiveEvent(GameEventType gameEventType) {
    for (const InfoPtr& info : m_activeEvts)
        if (info->GameEventType == gameEventType) info->CreatTime = -1;
    UpdateEventButtons();
    return static_cast<int32_t>(m_activeEvts.size());
}

void GameEventMgr::UpdateEventButtons() {
    // Walks a copy of the list, so a change to m_activeEvts during the pass cannot invalidate the
    // loop, and each entry lives at least until the pass is over.
    const std::vector<InfoPtr> entries = m_activeEvts;
    for (const InfoPtr& info : entries) {
        if (info->CreatTime < 0) {
            // Takes effect only in state Show. An offer retired while it moves is skipped here and
            // hidden by the pass that its own tween callback starts. ForcedUpMove then closes the
            // gap the offer leaves.
            HideEventBtn(info, Guarded([](GameEventMgr& mgr) { mgr.ForcedUpMove(); }));
            continue;
        }
        // Does nothing for an offer already moving or shown, so repeated passes are harmless to
        // the animation; the two sprites below are set again each time.
        ShowEventBtn(info);
        engine::Button* button = info->Btn.Get();
        const Config::EventConfig::CellPtr row = GetGameEventTypeEventCell(info->GameEventType);
        if (!button || !row) continue;
        if (engine::Transform* item = button->transform().Find("img_item"))
            PageWidgets::SetSprite(item->gameObject().GetComponent<engine::Image>(), AtlasType::item,
                                   row->eventButtonIcon());
        PageWidgets::SetSprite(button->gameObject().GetComponent<engine::Image>(), AtlasType::buttons,
                               row->icon_base());
    }
}

// ---- offer buttons ------------------------------------------------------------------------

int32_t GameEventMgr::GetShowBeforeEventBtnCount(const GameEventInfo& info) const {
    int32_t count = 0;
    for (const InfoPtr& entry : m_activeEvts) {
        // A live offer counts only those before it in the list. A retired one does not stop the
        // loop and counts every live shown offer. Offers still in ShowMoving are left out, which
        // is why a position is checked again when the grow ends.
        if (entry.get() == &info && info.IsLive()) break;
        if (entry->IsLive() && entry->EventBtnState == EventBtnState::Show) ++count;
    }
    return count;
}

float GameEventMgr::GetEventBtnPosY(const GameEventInfo& info) const {
    // Slots run downwards: with no offer before it the button stands at -108, with one at -108 -
    // 223 = -331, with two at -554.
    return kFirstSlotY - Yspace * static_cast<float>(GetShowBeforeEventBtnCount(info));
}

void GameEventMgr::ShowEventBtn(const InfoPtr& info) {
    engine::Button* button = info->Btn.Get();
    if (!button || info->EventBtnState != EventBtnState::Hide) return;
    engine::Transform& t = button->transform();
    // A button back from the pool may still be moving for the offer it carried last.
    engine::tweens::KillTweens(t);
    const float targetY = GetEventBtnPosY(*info);
    const engine::Vector3 target(showPos.x, targetY, t.localPosition().z);
    t.SetLocalScale(engine::Vector3(0, 0, 0));
    // Set before the tween starts, so that a layout pass during the slide does not begin it again.
    info->EventBtnState = EventBtnState::ShowMoving;
    t.SetLocalPosition(engine::Vector3(hidePos.x, targetY, target.z));
    // The callbacks hold the entry weakly: once it has been erased from the list, lock() gives
    // null and a late callback does nothing.
    const std::weak_ptr<GameEventInfo> weak = info;
    engine::tweens::LocalMove(t, target, showTweenTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(Guarded([weak, targetY](GameEventMgr& mgr) {
            const InfoPtr entry = weak.lock();
            engine::Button* shown = entry ? entry->Btn.Get() : nullptr;
            if (!shown) return;
            // The slide runs at scale 0, so the button becomes visible only during this grow of
            // 1.5 s.
            engine::tweens::Scale(shown->transform(), 1.0f, 1.5f)
                .SetEase(engine::Ease::InElastic)
                .OnComplete(mgr.Guarded([weak, targetY](GameEventMgr& owner) {
                    const InfoPtr grown = weak.lock();
                    if (!grown) return;
                    if (grown->CreatTime < 0) {
                        // Retired while it slid in (declined during the grow): it leaves now,
                        // not at whatever layout pass comes next.
                        grown->EventBtnState = EventBtnState::Show;
                        // The state has to be Show before this call, because HideEventBtn refuses
                        // any other state and the button would stay on screen.
                        owner.UpdateEventButtons();
                        return;
                    }
                    // Against where the button stands, not where it slid to: a rearrangement
                    // during the grow may have moved it up into a slot an offer before it took.
                    const engine::Button* placed = grown->Btn.Get();
                    const float y = placed ? placed->transform().localPosition().y : targetY;
                    // UpMove sets Show itself when its tween ends, so the state stays ShowMoving
                    // until the button has reached its slot.
                    if (std::abs(owner.GetEventBtnPosY(*grown) - y) >= 0.1f)
                        owner.UpMove(grown);
                    else
                        grown->EventBtnState = EventBtnState::Show;
                }));
        }));
}

void GameEventMgr::HideEventBtn(const InfoPtr& info, std::function<void()> action) {
    engine::Button* button = info->Btn.Get();
    if (!button || info->EventBtnState != EventBtnState::Show) return;
    // Leaving Show here means that later passes over the same retired entry cannot start a second
    // shrink or schedule `action` again.
    info->EventBtnState = EventBtnState::HideScale;
    const std::weak_ptr<GameEventInfo> weak = info;
    engine::tweens::Scale(button->transform(), 0.0f, hideTweenTime)
        .OnComplete(Guarded([weak](GameEventMgr& mgr) {
            const InfoPtr entry = weak.lock();
            if (!entry) return;
            if (engine::Button* hidden = entry->Btn.Get()) {
                engine::Vector3 pos = hidden->transform().localPosition();
                pos.x = mgr.hidePos.x;
                hidden->transform().SetLocalPosition(pos);
            }
            entry->EventBtnState = EventBtnState::Hide;
            // The entry leaves the list before its button joins the pool, so no button is both
            // free and in use. The local `entry` keeps the data alive for the line after.
            std::erase(mgr.m_activeEvts, entry);
            if (entry->Btn) mgr.m_evtBtns.push_back(entry->Btn);
        }));
    // Waits for showTweenTime, 0.4 s by default, while the shrink takes 0.2 s. By then the entry
    // has been erased and no longer has to be considered when the others move up.
    if (action) engine::Scheduler::Get().After(showTweenTime, std::move(action), TimerOwner());
}

void GameEventMgr::UpMove(const InfoPtr& info) {
    engine::Button* button = info->Btn.Get();
    if (!button) return;
    const float y = GetEventBtnPosY(*info);
    engine::Transform& t = button->transform();
    // A button within 0.1 of its slot gets no tween, and its state stays as it was.
    if (std::abs(t.localPosition().y - y) <= 0.1f) return;
    const std::weak_ptr<GameEventInfo> weak = info;
    engine::tweens::LocalMove(t, engine::Vector3(showPos.x, y, t.localPosition().z), 0.2f)
        .OnComplete(Guarded([weak](GameEventMgr& mgr) {
            const InfoPtr entry = weak.lock();
            if (!entry) return;
            entry->EventBtnState = EventBtnState::Show;
            // Retired while it moved (no layout pass could hide it then): it leaves now.
            if (entry->CreatTime < 0 &&
                std::find(mgr.m_activeEvts.begin(), mgr.m_activeEvts.end(), entry) != mgr.m_activeEvts.end())
                mgr.UpdateEventButtons();
        }));
}

// Closes the gap after an offer has gone. With A at -108 and B at -331, once A is erased B has no
// shown offer before it, so its target becomes -108 and it moves up by 223.
void GameEventMgr::ForcedUpMove() {
    const std::vector<InfoPtr> entries = m_activeEvts;
    for (const InfoPtr& info : entries)
        UpMove(info);
}

void GameEventMgr::EventBtnClick(const std::string& name) {
    for (const InfoPtr& info : m_activeEvts) {
        const engine::Button* button = info->Btn.Get();
        if (!button || button->gameObject().name() != name) continue;
        // Hands the page the key of the offer's row, or -1 if the table has no row of that kind.
        // The offer itself stays in the list; this method does not retire it.
        ShowOfferPage({engine::Value(GetGameEventTypeID(info->GameEventType))});
        return;
    }
}

void GameEventMgr::OnDoubleOfflineReward(int32_t, const QEventSystem::Args& args) {
    if (args.empty()) return;
    // The event's first argument goes on to the page unread, behind the kind; an event without
    // arguments opens no page.
    ShowOfferPage({engine::Value(static_cast<int32_t>(GameEventType::OffLineRewards)), args[0]});
}

// ---- rewards ------------------------------------------------------------------------------

Config::EventConfig::CellPtr GameEventMgr::GetGameEventTypeEventCell(GameEventType gameEventType) {
    // The first row of the kind in key order wins, and GetGameEventTypeID scans the same way, so
    // both speak of the same row. Callers must expect null for a kind without a row.
    const Config::EventConfig& table = Config::EventConfig::getInstace();
    for (const std::string& key : table.GetKeys())
        if (const auto row = table.getCell(key); row && row->type() == static_cast<int32_t>(gameEventType))
            return row;
    return nullptr;
}

int32_t GameEventMgr::GetGameEventTypeID(GameEventType gameEventType) {
    const Config::EventConfig& table = Config::EventConfig::getInstace();
    for (const std::string& key : table.GetKeys())
        if (const auto row = table.getCell(key); row && row->type() == static_cast<int32_t>(gameEventType))
            return std::stoi(key);
    return -1;
}

int32_t GameEventMgr::AddMoneyAmount(const Config::EventCell& row) {
    // 32-bit gold, as the record keeps it: a product past it wraps.
    const auto pay =
        static_cast<uint32_t>(DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney());
    // Multiplied as unsigned because signed overflow is undefined. A pay of 120 and an amount of
    // 30 give 3,600; 3,000,000 times 1,000 passes the 32-bit range and comes out as
    // -1,294,967,296.
    return static_cast<int32_t>(pay * static_cast<uint32_t>(row.num01()));
}

// The table row decides kind and size of the reward; `num` counts only for OffLineRewards. An
// unknown key grants nothing and sends no event.
void GameEventMgr::AddRevenues(int32_t eventID, int32_t num) {
    const Config::EventConfig::CellPtr row = Config::EventConfig::getInstace().getCell(eventID);
    if (!row) return;
    PlayerMgr& player = PlayerMgr::GetInstance();
    const auto type = static_cast<GameEventType>(row->type());
    switch (type) {
        case GameEventType::OffLineRewards:
            player.AddGold(num);
            break;
        case GameEventType::DoubleRevenues:
            player.AddDoubleRevenues(static_cast<float>(row->num01()));
            break;
        case GameEventType::AutoClick:
            player.AddAutoClick(static_cast<float>(row->num01()));
            break;
        case GameEventType::AddMoney:
            // Worked out at the moment of the grant, from the clinics open now.
            player.AddGold(AddMoneyAmount(*row));
            break;
        case GameEventType::AddDiamond:
            player.AddDiamond(row->num01());
            break;
        case GameEventType::AddPatient:
            for (int32_t i = 0; i < row->num01(); ++i)
                RoleMgr::GetInstance().AddPatientQueueNum();
            break;
        default:
            // ReduceRevenues, SpeedCureTime and unknown kinds grant nothing here, and returning
            // skips ProcessGameEvent, which thus reports only kinds handled above.
            return;
    }
    QEventSystem::SendEvent(GameEvent::ProcessGameEvent, {engine::Value(static_cast<int32_t>(type))});
}

// ---- the boost clock ----------------------------------------------------------------------

void GameEventMgr::TimeUpdate(int64_t) {
    PlayerMgr& player = PlayerMgr::GetInstance();
    const int64_t now = BoostNow();
    // Ties a boost's end time in the record to its stop call and start event. A further boost
    // needs a row here and a setter call after the loop, or it would neither expire nor show a
    // countdown.
    struct Boost {
        BoostEnd end;
        void (PlayerMgr::*stop)();
        GameEvent start;
    };
    static constexpr Boost kBoosts[] = {
        {&::EventRevenuesInfo::DoubleRevenuesTime, &PlayerMgr::StopDoubleRevenues,
         GameEvent::StartDoubleRevenues},
        {&::EventRevenuesInfo::AutoClickTime, &PlayerMgr::StopAutoClick, GameEvent::StartAutoClick},
        {&::EventRevenuesInfo::ReduceRevenuesTime, &PlayerMgr::StopReduceRevenues,
         GameEvent::StartReduceRevenues},
        {&::EventRevenuesInfo::SpeedCureTime, &PlayerMgr::StopSpeedCureTime, GameEvent::StartSpeedCureTime},
    };
    for (const Boost& boost : kBoosts) {
        const int64_t end = player.EventRevenuesInfo().*boost.end;
        if (end <= 0) continue;
        // Tested before the start branch, so a boost that ran out while the game was closed is
        // stopped, not started. An end equal to `now` still counts as running for this tick.
        if (end < now)
            (player.*boost.stop)();
        else if (!InitGameEvent)
            QEventSystem::SendEvent(boost.start, {});
    }
    // Comes after the loop so that the widgets show the record as the stop calls have left it.
    SetDoubleRevenuesTime();
    SetAutoClickTime();
    SetReduceRevenuesTime();
    SetSpeedCureTime();
}

void GameEventMgr::SetBuffTime(const BuffWidget& widget, int64_t end) {
    engine::GameObject* obj = widget.obj.Get();
    if (!obj) return;
    // An end of 0 means the boost is not running. Comparing activeSelf first avoids switching the
    // object when it is already in the right state.
    if (end <= 0) {
        if (obj->activeSelf()) obj->SetActive(false);
        return;
    }
    if (!obj->activeSelf()) obj->SetActive(true);
    if (engine::Text* text = widget.text.Get()) {
        // An end already passed (stopped at the next tick) shows 00:00, not a negative clock.
        const int64_t left = std::max<int64_t>(0, (end - BoostNow()) / engine::TimeSpan::TicksPerSecond);
        // Part seconds are cut off: 90.9 s left shows as 90. The cap at INT32_MAX keeps a very
        // distant end from wrapping to a negative number in the cast.
        text->text =
            CSUtils::ChangeSecondsToMinutes(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)));
    }
}

void GameEventMgr::SetDoubleRevenuesTime() {
    SetBuffTime(m_DoubleBuffObj, PlayerMgr::GetInstance().EventRevenuesInfo().DoubleRevenuesTime);
}
// The auto-click countdown appears in the widget handed over through SetSpeedPatientsTimeObj.
void GameEventMgr::SetAutoClickTime() {
    SetBuffTime(m_SpeedPatientsTimeObj, PlayerMgr::GetInstance().EventRevenuesInfo().AutoClickTime);
}
void GameEventMgr::SetReduceRevenuesTime() {
    SetBuffTime(m_ReduceBuffObj, PlayerMgr::GetInstance().EventRevenuesInfo().ReduceRevenuesTime);
}
void GameEventMgr::SetSpeedCureTime() {
    SetBuffTime(m_CureSpeedBuffObj, PlayerMgr::GetInstance().EventRevenuesInfo().SpeedCureTime);
}

// Like the three tests below, this asks whether an end time is set, not whether it lies ahead.
// AddActiveEvent therefore refuses the offer until the boost has really been stopped.
bool GameEventMgr::IsDoubleRevenues() const {
    return PlayerMgr::GetInstance().EventRevenuesInfo().DoubleRevenuesTime > 0;
}
bool GameEventMgr::IsAutoClick() const {
    return PlayerMgr::GetInstance().EventRevenuesInfo().AutoClickTime > 0;
}
bool GameEventMgr::IsReduceRevenues() const {
    return PlayerMgr::GetInstance().EventRevenuesInfo().ReduceRevenuesTime > 0;
}
bool GameEventMgr::IsSpeedCureTime() const {
    return PlayerMgr::GetInstance().EventRevenuesInfo().SpeedCureTime > 0;
}

void GameEventMgr::UpdateAutoCreateRoleInterval() {
    // Does nothing without a UI manager or while it has no UIMoneyGroup page.
    if (!UIManager::HasInstance()) return;
    if (UIMoneyGroup* bar = UIManager::GetInstance().GetPage<UIMoneyGroup>())
        bar->UpdateAutoCreateRoleInterval();
}

void GameEventMgr::OnStartAutoClick(int32_t, const QEventSystem::Args&) {
    SetAutoClickTime();
    UpdateAutoCreateRoleInterval();
}

// The countdown is not touched here; the setter calls at the end of TimeUpdate bring it up to
// date.
void GameEventMgr::OnStopAutoClick(int32_t, const QEventSystem::Args&) {
    UpdateAutoCreateRoleInterval();
}

void GameEventMgr::OnStartDoubleRevenues(int32_t, const QEventSystem::Args&) {
    SetDoubleRevenuesTime();
}
