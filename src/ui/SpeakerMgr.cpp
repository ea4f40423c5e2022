/*
 * Runs the banner as a small state machine. A message from a check or an event enters
 * ShowSpeakerMsg, which opens the banner by scaling it in x or stores the message in m_msgQueue.
 * SpeakerMsg then rolls the text and raises SpeakerMsgFinished, upon which the banner closes and
 * the end time is noted for the common pause and the cool-down. A timer tick starts the Update
 * routine, whose last check takes one waiting message from the queue.
 */
#include "ui/SpeakerMgr.h"

#include <algorithm>
#include <exception>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/TrashMgr.h"
#include "localisation/LanguageMgr.h"
#include "progression/RedDotMgr.h"
#include "progression/TrophyMgr.h"
#include "services/CrashlyticsMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIEvent.h"

namespace {

constexpr std::string_view kFurnitureLevelUpPage = "UIFurnitureLevelUp";
constexpr float kSecondsPerMinute = 60.0f;

bool IsPage(const QEventSystem::Args& args, std::string_view page) {
    return !args.empty() && args[0].IsString() && args[0].AsString() == page;
}

// The department a message is about, when its parameter holds one.
std::optional<DepartmentType> DepartmentOf(const engine::Value& param) {
    // The table's address tells the enum's type: a value of another enum with the same number is
    // refused, not read as a department.
    if (!param.IsEnum() || param.AsEnumBox().table != &engine::NamesOf<DepartmentType>()) return std::nullopt;
    return param.AsEnum<DepartmentType>();
}

// Every department kind but Unkown, by value read as unsigned: All (-1) comes last.
const std::vector<DepartmentType>& QueueDepartments() {
    static const std::vector<DepartmentType> types = [] {
        std::vector<DepartmentType> out;
        for (const auto& [type, name] : EnumNames(DepartmentType{}).Entries())
            if (type != DepartmentType::Unkown) out.push_back(type);
        // Read as unsigned, -1 becomes 4294967295, which puts All behind the kinds with small
        // positive values.
        std::sort(out.begin(), out.end(), [](DepartmentType a, DepartmentType b) {
            return static_cast<uint32_t>(a) < static_cast<uint32_t>(b);
        });
        return out;
    }();
    return types;
}

}  // namespace

// The tick, the cycle and the spy delays call back into this object, so they end with it. The
// UnRegisterEvent calls mirror those in Init; a handler added there needs its line here too.
SpeakerMgr::~SpeakerMgr() {
    m_tick.Dispose();
    m_cycle.Dispose();
    m_spyDelays.Dispose();
    QEventSystem::UnRegisterEvent(UIEvent::UIViewOpened, this, &SpeakerMgr::OnOpenPage);
    QEventSystem::UnRegisterEvent(UIEvent::UIViewClosed, this, &SpeakerMgr::OnClosePage);
    QEventSystem::UnRegisterEvent(GameEvent::SpeakerMsgFinished, this, &SpeakerMgr::OnSpeakerMsgFinished);
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentDeviceError, this, &SpeakerMgr::OnMachineDamaged);
    QEventSystem::UnRegisterEvent(GameEvent::CreateSpy, this, &SpeakerMgr::OnCreateSpy);
}

void SpeakerMgr::Init() {
    m_msgQueue.clear();
    m_lastMsgDict.Clear();
    const auto& table = Config::MsgInfoConfig::getInstace();
    for (const std::string& key : table.GetKeys())
        m_configList.push_back(table.getCell(key));

    QEventSystem::RegisterEvent(UIEvent::UIViewOpened, this, &SpeakerMgr::OnOpenPage);
    QEventSystem::RegisterEvent(UIEvent::UIViewClosed, this, &SpeakerMgr::OnClosePage);
    QEventSystem::RegisterEvent(GameEvent::SpeakerMsgFinished, this, &SpeakerMgr::OnSpeakerMsgFinished);
    QEventSystem::RegisterEvent(GameEvent::DepartmentDeviceError, this, &SpeakerMgr::OnMachineDamaged);
    QEventSystem::RegisterEvent(GameEvent::CreateSpy, this, &SpeakerMgr::OnCreateSpy);

    // updateFinish keeps cycles from overlapping: it is lowered before the routine starts and
    // raised by the routine's last statement. Outside a guide, eight waits of 0.3 s make a cycle
    // of about 2.4 s, so the ticks that fall within it do nothing.
    m_tick = engine::Scheduler::Get().Every(kTickSeconds, [this](int64_t) {
        if (!updateFinish) return;
        updateFinish = false;
        m_cycle = engine::Scheduler::Get().StartRoutine(Update());
    });
}

float SpeakerMgr::Now() {
    return static_cast<float>(engine::Time::RealTime());
}

// ---- the banner ----------------------------------------------------------------------------------

void SpeakerMgr::SetSpeakerComponent(SpeakerMsg* speaker) {
    m_speaker = engine::Ref<SpeakerMsg>(speaker);
    // Clears m_msgRunning even when speaker is null, so a message cut off by a change of banner
    // does not block later ones.
    HideSpeakerMsg(false);
    if (speaker) speaker->Reset();
}

void SpeakerMgr::ResetSpeakerMsg() {
    if (m_speaker) m_speaker->Reset();
}

// Moves the x scale from its present value to `to`: 1 is open, 0 closed. m_speaker must be set, as
// it is dereferenced at once; both callers test it first.
void SpeakerMgr::TweenBannerScaleX(float to, std::function<void()> onComplete) {
    engine::Transform& banner = m_speaker->transform();
    const engine::Ref<engine::Transform> target(&banner);
    if (m_scaleTween.IsActive()) m_scaleTween.Kill();
    m_scaleTween = engine::tweens::To<float>([target] { return target ? target->localScale().x : 0.0f; },
                                             [target](const float& x) {
                                                 if (!target) return;
                                                 engine::Vector3 scale = target->localScale();
                                                 scale.x = x;
                                                 target->SetLocalScale(scale);
                                             },
                                             to, kScaleSeconds)
                       .SetEase(engine::Ease::InOutSine)
                       .SetTarget(engine::Ref<engine::Object>(&banner))
                       .OnComplete(std::move(onComplete));
}

void SpeakerMgr::HideSpeakerMsg(bool animated) {
    m_msgRunning = false;
    if (!m_speaker) return;
    if (!animated) {
        if (m_scaleTween.IsActive()) m_scaleTween.Kill();
        m_speaker->transform().SetLocalScale(engine::Vector3(0, 1, 1));
        return;
    }
    const engine::Ref<SpeakerMsg> speaker = m_speaker;
    TweenBannerScaleX(0, [speaker] {
        if (speaker) speaker->Reset();
    });
}

// ---- showing and queueing ------------------------------------------------------------------------

void SpeakerMgr::ShowSpeakerMsg(SpeakerMsgType type, engine::Value param) {
    // With m_commonMsgCd at 5 and the last message ended at 100 s, a call at 103 s is queued and
    // one at 105 s may be shown. m_lastMsgTime starts at 0, so calls in the first 5 s after
    // start-up are queued too.
    if (!m_msgRunning && !GuideMgr::GetInstance().IsGuide() && Now() - m_lastMsgTime >= m_commonMsgCd) {
        // A message that fails the check in there, such as one of a kind still cooling down, is
        // dropped and not queued.
        _ShowSpeakerMsg(type, param);
        return;
    }
    PutMsgToQueue(type, std::move(param));
}

void SpeakerMgr::PutMsgToQueue(SpeakerMsgType type, engine::Value param) {
    // The entry already waiting wins: a second MachineDamage for another department is ignored and
    // the first one's parameter stays.
    if (IsQueued(type)) return;
    m_msgQueue.push_back({type, std::move(param)});
}

bool SpeakerMgr::IsQueued(SpeakerMsgType type) const {
    return std::any_of(m_msgQueue.begin(), m_msgQueue.end(),
                       [type](const SpeakerMsgData& m) { return m.type == type; });
}

void SpeakerMgr::_ShowSpeakerMsg(SpeakerMsgType type, const engine::Value& param) {
    // The check also proves that a row exists, so `row` is not null when the callback reads it.
    if (!m_speaker || !CheckIsValidMsgType(type, param)) return;
    const Config::MsgInfoConfig::CellPtr row = FindConfig(type);
    const engine::Ref<SpeakerMsg> speaker = m_speaker;
    TweenBannerScaleX(1, [this, speaker, row, type, param] {
        CrashlyticsMgr::Reported([&] {
            const std::string text = MessageText(*row, type, param);
            if (speaker) speaker->ShowRollingMsg(text, row->loop());
        });
    });
    // Set now and not in the callback, so that a message raised during the opening tween is
    // queued.
    m_msgRunning = true;
    m_curMsgType = type;
}

std::string SpeakerMgr::MessageText(const Config::MsgInfoCell& row, SpeakerMsgType type,
                                    const engine::Value& param) const {
    std::string text = LanguageMgr::GetInstance().GetLanguageText(row.desc());
    // Only MachineDamage text is formatted, with the department's name; if the parameter holds no
    // department, the text stays as the language table gives it.
    if (type != SpeakerMsgType::MachineDamage) return text;
    if (const auto department = DepartmentOf(param))
        text = engine::Format(text, DepartmentDataMgr::GetInstance().GetDepartmentName(*department));
    return text;
}

void SpeakerMgr::OnSpeakerMsgFinished(int32_t, const QEventSystem::Args&) {
    // The pause and the cool-down count from the end of the roll, not from the end of the closing
    // tween.
    HideSpeakerMsg(true);
    UpdateLastMsgTime();
}

void SpeakerMgr::UpdateLastMsgTime() {
    m_lastMsgTime = Now();
    m_lastMsgDict[m_curMsgType] = m_lastMsgTime;
    m_curMsgType = SpeakerMsgType::Unknown;
}

// ---- validity --------------------------------------------------------------------------------------

Config::MsgInfoConfig::CellPtr SpeakerMgr::FindConfig(SpeakerMsgType type) const {
    const auto it = std::find_if(m_configList.begin(), m_configList.end(), [type](const auto& row) {
        return row && row->type() == static_cast<int32_t>(type);
    });
    return it == m_configList.end() ? nullptr : *it;
}

bool SpeakerMgr::IsInCoolDown(SpeakerMsgType type) {
    const Config::MsgInfoConfig::CellPtr row = FindConfig(type);
    // The table gives cd in minutes: a kind with cd 2 whose last message ended at 100 s is held
    // back until 220 s. A kind without a row has no cool-down.
    const float coolDown = row ? static_cast<float>(row->cd()) * kSecondsPerMinute : 0.0f;
    const float lastEnd = m_lastMsgDict[type];  // a kind asked for the first time is entered with 0
    // An end time of 0 means that the kind has not been shown yet, so it is not cooling down.
    return lastEnd > 0 && Now() < lastEnd + coolDown;
}

bool SpeakerMgr::CheckIsValidMsgType(SpeakerMsgType type, const engine::Value& param) {
    return type != SpeakerMsgType::Unknown && FindConfig(type) != nullptr && !IsInCoolDown(type) &&
           IsUnconditionalMsg(type, param);
}

// True when the reason for the message holds at this moment; kinds without a case here, such as
// TooManyTrash, pass. Asked both when the queue is filtered and before showing, since the reason
// may pass while a message waits.
bool SpeakerMgr::IsUnconditionalMsg(SpeakerMsgType type, const engine::Value& param) const {
    switch (type) {
        case SpeakerMsgType::NoPatientQueue:
            return !IsAnyPatientQueueExist();
        case SpeakerMsgType::MissionReward:
            return RedDotMgr::GetInstance().GetRedDotResult(RedDotType::Mission);
        case SpeakerMsgType::UnlockDepart: {
            const auto department = DepartmentOf(param);
            return department &&
                   DepartmentMgr::GetInstance().DepartmentCanUnlock(*department) == LockStateType::CanUnLock;
        }
        default:
            return true;
    }
}

bool SpeakerMgr::IsAnyPatientQueueExist() const {
    const auto& types = QueueDepartments();
    return std::any_of(types.begin(), types.end(), [](DepartmentType t) {
        const GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
        return points && points->WaitQueueLength(t) > 0;
    });
}

// ---- the check cycle -------------------------------------------------------------------------------

engine::Routine SpeakerMgr::Update() {
    // During a guide the cycle only waits one frame and finishes, so the queue is neither filtered
    // nor emptied until a later tick finds the guide over.
    if (GuideMgr::GetInstance().IsGuide()) {
        co_await engine::NextFrame{};
    } else {
        FilterUnconditionalMsg();
        co_await engine::WaitSeconds{waitForSeconds};
        CheckDepartPatientQueue();
        co_await engine::WaitSeconds{waitForSeconds};
        CheckUnlockDepartment();
        co_await engine::WaitSeconds{waitForSeconds};
        CheckMissionRewards();
        co_await engine::WaitSeconds{waitForSeconds};
        CheckTrophyRewards();
        co_await engine::WaitSeconds{waitForSeconds};
        CheckCleanTrash();
        co_await engine::WaitSeconds{waitForSeconds};
        CheckIllegalParking();
        co_await engine::WaitSeconds{waitForSeconds};
        AutoShowNextMsg();
        co_await engine::WaitSeconds{waitForSeconds};
    }
    updateFinish = true;
}

void SpeakerMgr::FilterUnconditionalMsg() {
    m_msgQueue.remove_if([this](const SpeakerMsgData& m) { return !IsUnconditionalMsg(m.type, m.param); });
}

void SpeakerMgr::CheckDepartPatientQueue() {
    if (!IsQueued(SpeakerMsgType::NoPatientQueue) && !IsAnyPatientQueueExist())
        ShowSpeakerMsg(SpeakerMsgType::NoPatientQueue);
}

void SpeakerMgr::CheckUnlockDepartment() {
    if (DepartmentMgr::GetInstance().IsAllDepartmentsUnlocked()) return;
    // At most one department is raised per cycle, the first locked one in list order. Whether it
    // can be opened now is decided by IsUnconditionalMsg.
    for (DepartmentType type : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes()) {
        if (DepartmentMgr::GetInstance().IsDepartmentUnlock(type)) continue;
        ShowSpeakerMsg(SpeakerMsgType::UnlockDepart, engine::Value(type));
        return;
    }
}

void SpeakerMgr::CheckMissionRewards() {
    if (RedDotMgr::GetInstance().GetRedDotResult(RedDotType::Mission))
        ShowSpeakerMsg(SpeakerMsgType::MissionReward);
}

void SpeakerMgr::CheckTrophyRewards() {
    if (TrophyMgr::GetInstance().GetAvailableItemCount() > 1) ShowSpeakerMsg(SpeakerMsgType::TrophyReward);
}

void SpeakerMgr::CheckCleanTrash() {
    if (TrashMgr::GetInstance().GetTrashCount() > 2) ShowSpeakerMsg(SpeakerMsgType::TooManyTrash);
}

void SpeakerMgr::CheckIllegalParking() {
    if (RoleMgr::GetInstance().GetAwardCarCount() > 2) ShowSpeakerMsg(SpeakerMsgType::IllegalParking);
}

void SpeakerMgr::AutoShowNextMsg() {
    // GetNextMsgData has already taken the message out of the queue. If a guide began in
    // mid-cycle, ShowSpeakerMsg queues it again, now at the end.
    if (std::optional<SpeakerMsgData> next = GetNextMsgData())
        ShowSpeakerMsg(next->type, std::move(next->param));
}

std::optional<SpeakerMsgData> SpeakerMgr::GetNextMsgData() {
    if (m_msgRunning || m_msgQueue.empty() || Now() - m_lastMsgTime < m_commonMsgCd) return std::nullopt;
    // Oldest first, passing over kinds that are cooling down, which keep their place: with a
    // cooling MissionReward ahead of a TooManyTrash, the latter is taken and MissionReward stays
    // first.
    for (auto it = m_msgQueue.begin(); it != m_msgQueue.end(); ++it) {
        if (IsInCoolDown(it->type)) continue;
        SpeakerMsgData next = std::move(*it);
        m_msgQueue.erase(it);
        return next;
    }
    return std::nullopt;
}

// ---- events ----------------------------------------------------------------------------------------

void SpeakerMgr::OnOpenPage(int32_t, const QEventSystem::Args& args) {
    // Only the game object is switched off; m_msgRunning, m_curMsgType and the queue stay as they
    // are.
    if (m_speaker && IsPage(args, kFurnitureLevelUpPage)) m_speaker->gameObject().SetActive(false);
}

void SpeakerMgr::OnClosePage(int32_t, const QEventSystem::Args& args) {
    if (m_speaker && IsPage(args, kFurnitureLevelUpPage)) m_speaker->gameObject().SetActive(true);
}

void SpeakerMgr::OnMachineDamaged(int32_t, const QEventSystem::Args& args) {
    ShowSpeakerMsg(SpeakerMsgType::MachineDamage, args.empty() ? engine::Value() : args[0]);
}

void SpeakerMgr::OnCreateSpy(int32_t, const QEventSystem::Args&) {
    m_spyDelays.Add(engine::Scheduler::Get().After(
        kSpyDelaySeconds, [this] { ShowSpeakerMsg(SpeakerMsgType::SpyAppearance); }));
}
