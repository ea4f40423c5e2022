/*
 * Runs the chest as a loop around `second`, the seconds left in the current step.
 * StartTimeTuresure settles the day and step, SetTimeTuresure loads the step's time and keeps a
 * one-second tick going, and Interval counts down. At 0 the button opens the reward page, and the
 * claim event raises the saved Level and enters StartTimeTuresure again. Guide events switch the
 * button and decide through IsCanStart whether the chest may appear.
 */
#include "progression/TimeTuresure.h"

#include <algorithm>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/GameTool.h"
#include "core/PlayerMgr.h"
#include "data/OnlineConfig.h"
#include "engine/base/DateTime.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"
#include "localisation/LanguageMgr.h"
#include "progression/RewardType.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"
#include "ui/ButtonCtrl.h"
#include "ui/PageWidgets.h"
#include "ui/UIManager.h"

namespace {

// The guide type may arrive as an enum or as a plain integer. With neither the result is empty,
// which equals no GuideType, so the callers' comparisons simply fail.
std::optional<GuideType> TreasureGuideOf(const QEventSystem::Args& args) {
    if (args.empty()) return std::nullopt;
    if (args[0].IsEnum()) return args[0].AsEnum<GuideType>();
    if (args[0].IsInt()) return static_cast<GuideType>(args[0].AsInt());
    return std::nullopt;
}

// The table is keyed by the level as text, so Level 3 looks up "3". A level without a row gives
// null, which SetTimeTuresure takes as the end of the chain.
Config::OnlineConfig::CellPtr TreasureStepRow() {
    return Config::OnlineConfig::getInstace().getCell(
        std::to_string(PlayerMgr::GetInstance().TimeTuresure().Level));
}

}  // namespace

void TimeTuresure::Awake() {
    engine::Transform& root = transform();
    m_btn = ButtonCtrl::RegistBtnAndClick(&root, "bg/turesure", [self = Self()](const std::string& n) {
        if (TimeTuresure* chest = self.Get()) chest->BtnClick(n);
    });
    if (engine::Transform* text = root.Find("timebase/txt_time"))
        m_time = text->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* glow = root.Find("bg/img_light_bg")) effectGameObject = &glow->gameObject();
    m_light_bg = root.Find("bg/img_light_bg/img_light1");
    // A guide that began before the chest did still keeps it hidden.
    if (GuideMgr::GetInstance().IsCurrentGuideType(GuideType::WelcomeNew)) IsCanStart = false;
    // A second Awake must not register the handlers twice, or one claim event would be handled
    // more than once.
    if (m_registered) return;
    QEventSystem::RegisterEvent(GameEvent::SwitchLanguage, this, &TimeTuresure::OnSwitchLanguage);
    QEventSystem::RegisterEvent(GameEvent::GetRewardFinish, this, &TimeTuresure::OnGetRewardFinish);
    QEventSystem::RegisterEvent(GameEvent::StartGuide, this, &TimeTuresure::OnStartGuide);
    QEventSystem::RegisterEvent(GameEvent::EndGuide, this, &TimeTuresure::OnEndGuide);
    QEventSystem::RegisterEvent(GameEvent::DebugTimeTuresureAddSpeed, this, &TimeTuresure::DebugAddSpeed);
    m_registered = true;
}

// The short delay lets a welcome guide that starts in the meantime clear IsCanStart before
// StartTimeTuresure reads it.
void TimeTuresure::Start() {
    engine::Scheduler::Get().After(kStartDelaySeconds,
                                   [self = Self()] {
                                       if (TimeTuresure* chest = self.Get()) chest->StartTimeTuresure();
                                   },
                                   {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void TimeTuresure::OnDestroy() {
    if (!m_registered) return;
    QEventSystem::UnRegisterEvent(GameEvent::SwitchLanguage, this, &TimeTuresure::OnSwitchLanguage);
    QEventSystem::UnRegisterEvent(GameEvent::GetRewardFinish, this, &TimeTuresure::OnGetRewardFinish);
    QEventSystem::UnRegisterEvent(GameEvent::StartGuide, this, &TimeTuresure::OnStartGuide);
    QEventSystem::UnRegisterEvent(GameEvent::EndGuide, this, &TimeTuresure::OnEndGuide);
    QEventSystem::UnRegisterEvent(GameEvent::DebugTimeTuresureAddSpeed, this, &TimeTuresure::DebugAddSpeed);
    m_registered = false;
    iDisposable.Dispose();
}

// The common entry after the start delay, a claim, a change of day and the first-cure guide. It
// restarts the current step's countdown in full, so calling it in the middle of a step loses the
// time already waited.
void TimeTuresure::StartTimeTuresure() {
    if (!IsCanStart) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (IsNewDay()) {
        TimeTuresureData& data = PlayerMgr::GetInstance().TimeTuresure();
        // Set before SetTimeTuresure, which reads the step's row through Level.
        data.Level = 1;
        data.LastStartTime = PlayerMgr::GetInstance().WallClockNow().Ticks();
    }
    // The glow goes off first, because SetTimeTuresure may turn it on again at once for a step
    // with no waiting time.
    SetShowEffect(false);
    SetTimeTuresure();
}

bool TimeTuresure::IsSameDay() {
    PlayerMgr& player = PlayerMgr::GetInstance();
    return CSUtils::IsInSameDay(player.WallClockNow(), engine::DateTime(player.TimeTuresure().LastStartTime,
                                                                        engine::DateTimeKind::Local));
}

bool TimeTuresure::IsNewDay() {
    if (IsSameDay()) return false;
    PlayerMgr& player = PlayerMgr::GetInstance();
    const int64_t now = player.WallClockNow().Ticks();
    const int64_t start = player.TimeTuresure().LastStartTime;
    // Reached only when the dates differ. A start yesterday gives true; a start 3 hours ahead,
    // past midnight, gives false and keeps the step; one 30 hours ahead gives true and is
    // replaced.
    return start <= now || start - now > engine::TimeSpan::TicksPerDay;
}

void TimeTuresure::SetTimeTuresure() {
    const auto row = TreasureStepRow();
    if (!row) {
        gameObject().SetActive(false);
        return;
    }
    if (engine::Button* button = m_btn.Get())
        PageWidgets::SetSprite(button->gameObject().GetComponent<engine::Image>(), AtlasType::main,
                               row->icon());
    // The table's time is in minutes: 5 becomes 300 seconds. A negative time counts as 0, so the
    // chest is ready immediately.
    second = std::max(0, row->time()) * 60;
    // One tick serves all steps. Starting another while it runs would take more than one second
    // off per second.
    if (iDisposable.IsDisposed())
        iDisposable =
            engine::Scheduler::Get().Every(1.0,
                                           [self = Self()](int64_t l) {
                                               if (TimeTuresure* chest = self.Get()) chest->Interval(l);
                                           },
                                           {.owner = engine::Ref<engine::GameObject>(&gameObject())});
    SetTimeText();
}

// Draws the state that `second` stands for: the time left or, at 0, the ready text together with
// the glow. A language switch comes through here too.
void TimeTuresure::SetTimeText() {
    if (second != 0) {
        PageWidgets::SetText(m_time.Get(), CSUtils::ChangeSecondsToMinutes(second));
        return;
    }
    PageWidgets::SetText(m_time.Get(), LanguageMgr::GetInstance().GetLanguageText("h_timeturesure_01"));
    SetShowEffect(true);
}

void TimeTuresure::SetShowEffect(bool isShow) {
    PageWidgets::Show(effectGameObject.Get(), isShow);
    // Hiding the glow leaves the endless turn running, so the next show finds it active and does
    // not add a second one.
    if (isShow && !tween.IsActive())
        if (engine::Transform* light = m_light_bg.Get())
            tween = engine::tweens::LocalRotate(*light, {0, 0, 360}, kLightTurnSeconds,
                                                engine::RotateMode::FastBeyond360)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopType::Restart)
                        .SetLink(engine::Ref<engine::Object>(&light->gameObject()));
    engine::Button* button = m_btn.Get();
    if (!button) return;
    if (isShow) {
        Game::GameTool::PLayMissionExpRewardItemAni(button->transform());
    } else {
        Game::GameTool::StopAllAni(button->gameObject());
        // Puts the scale back to 1, so that a size left by a stopped animation does not stay on
        // the button.
        button->transform().SetLocalScale({1, 1, 1});
    }
}

// The tick that takes `second` from 1 to 0 also shows the ready state through SetTimeText. The day
// is checked on each tick, even at 0, so an unclaimed chest returns to step 1 when the day
// changes.
void TimeTuresure::Interval(int64_t) {
    if (second > 0) {
        --second;
        SetTimeText();
    }
    if (IsNewDay()) StartTimeTuresure();
}

std::vector<int32_t> TimeTuresure::GetRewardIDs() const {
    std::vector<int32_t> ids;
    if (const auto row = TreasureStepRow())
        for (const int32_t id : {row->item_id01(), row->item_id02(), row->item_id03()})
            if (id > 0) ids.push_back(id);
    return ids;
}

void TimeTuresure::BtnClick(const std::string&) {
    // `second` begins at kNotStarted, so clicks do nothing until a step has been loaded and has
    // run out.
    if (second != 0 || GuideMgr::GetInstance().IsGuide()) return;
    std::vector<engine::Value> ids;
    for (const int32_t id : GetRewardIDs())
        ids.emplace_back(id);
    UIManager::GetInstance().ShowPage("UIGetRewards", engine::Value::Record(std::move(ids)));
}

void TimeTuresure::OnSwitchLanguage(int32_t, const QEventSystem::Args&) {
    SetTimeText();
}

// Only the chest's own claim moves it on, and only once its countdown has ended.
void TimeTuresure::OnGetRewardFinish(int32_t, const QEventSystem::Args& args) {
    // The enum's name table is compared before its value, so a member of another enum with the
    // same number is not taken for this reward.
    if (args.empty() || !args[0].IsEnum() || args[0].AsEnumBox().table != &engine::NamesOf<RewardType>() ||
        args[0].AsEnum<RewardType>() != RewardType::TimeTuresure || second != 0)
        return;
    // Reloads the finished step's time, so `second` is no longer 0 for a step with a positive
    // time. If the next level has no row, `second` keeps that value and a repeated claim event
    // does not raise Level again.
    SetTimeTuresure();
    // Raised before StartTimeTuresure, which loads the row of the new level, or sets Level back to
    // 1 if the day has changed.
    PlayerMgr::GetInstance().TimeTuresure().Level += 1;
    StartTimeTuresure();
}

// Any guide locks the button, but the welcome guide also clears IsCanStart. That flag does not
// hide a visible chest by itself; it takes effect at the next StartTimeTuresure.
void TimeTuresure::OnStartGuide(int32_t, const QEventSystem::Args& args) {
    if (TreasureGuideOf(args) == GuideType::WelcomeNew) IsCanStart = false;
    SetButtonEnabled(false);
}

void TimeTuresure::OnEndGuide(int32_t, const QEventSystem::Args& args) {
    if (TreasureGuideOf(args) == GuideType::CuredFirstPatient) {
        // The chest is allowed from now on, though this path shows it only after
        // kShowAfterFirstCureSeconds.
        IsCanStart = true;
        engine::Scheduler::Get().After(kShowAfterFirstCureSeconds,
                                       [self = Self()] {
                                           if (TimeTuresure* chest = self.Get()) chest->StartTimeTuresure();
                                       },
                                       {.owner = engine::Ref<engine::GameObject>(&gameObject())});
    }
    SetButtonEnabled(true);
}

void TimeTuresure::DebugAddSpeed(int32_t, const QEventSystem::Args&) {
    // Takes ten minutes off but stops at 5: 1200 becomes 600 and 300 becomes 5. The last seconds
    // still run through Interval, which makes the switch to the ready state.
    second = std::max(5, second - 600);
}

engine::Ref<TimeTuresure> TimeTuresure::Self() {
    return engine::Ref<TimeTuresure>(this);
}

void TimeTuresure::SetButtonEnabled(bool enabled) {
    if (engine::Button* button = m_btn.Get()) button->interactable = enabled;
}
