#pragma once
// Decides what the main screen's banner shows when: checks the hospital once per cycle, takes
// messages raised by events, queues them (one per kind) and keeps a common pause between messages
// and a cool-down per kind. Pauses and end times are on real time since start-up.
//   SpeakerMgr::GetInstance().SetSpeakerComponent(banner);
//   SpeakerMgr::GetInstance().ShowSpeakerMsg(SpeakerMsgType::MachineDamage,
//   engine::Value(DepartmentType::Poor));

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "data/MsgInfoConfig.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/time/Routine.h"
#include "engine/time/Subscription.h"
#include "engine/time/Tween.h"
#include "ui/SpeakerMsg.h"
#include "ui/SpeakerMsgType.h"

struct SpeakerMsgData {
    SpeakerMsgType type = SpeakerMsgType::Unknown;
    engine::Value param;  // a DepartmentType for UnlockDepart and MachineDamage
};

class SpeakerMgr : public Strake::Common::Singleton<SpeakerMgr> {
  public:
    static constexpr double kTickSeconds = 1.0;
    static constexpr double kStepSeconds = 0.3;  // between two steps of a check cycle
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr double kSpyDelaySeconds = 1.0;

    ~SpeakerMgr() override;
    void Init() override;

    void SetSpeakerComponent(SpeakerMsg* speaker);
    // The one entry of every message: shows it now or queues it.
    void ShowSpeakerMsg(SpeakerMsgType type, engine::Value param = {});
    void HideSpeakerMsg(bool animated);
    bool IsRunningMsg() const { return m_msgRunning; }
    void ResetSpeakerMsg();

    void OnOpenPage(int32_t key, const QEventSystem::Args& args);
    void OnClosePage(int32_t key, const QEventSystem::Args& args);
    void OnSpeakerMsgFinished(int32_t key, const QEventSystem::Args& args);
    void OnMachineDamaged(int32_t key, const QEventSystem::Args& args);
    void OnCreateSpy(int32_t key, const QEventSystem::Args& args);

    // One check cycle.
    engine::Routine Update();
    void FilterUnconditionalMsg();
    void CheckDepartPatientQueue();
    void CheckUnlockDepartment();
    void CheckMissionRewards();
    void CheckTrophyRewards();
    void CheckCleanTrash();
    void CheckIllegalParking();
    void AutoShowNextMsg();
    std::optional<SpeakerMsgData> GetNextMsgData();
    bool IsAnyPatientQueueExist() const;

    bool CheckIsValidMsgType(SpeakerMsgType type, const engine::Value& param);
    bool IsUnconditionalMsg(SpeakerMsgType type, const engine::Value& param) const;
    void PutMsgToQueue(SpeakerMsgType type, engine::Value param);
    void UpdateLastMsgTime();

    const std::list<SpeakerMsgData>& MsgQueue() const { return m_msgQueue; }
    SpeakerMsgType CurMsgType() const { return m_curMsgType; }

    engine::Ref<SpeakerMsg> m_speaker;
    bool m_msgRunning = false;
    std::list<SpeakerMsgData> m_msgQueue;
    std::vector<Config::MsgInfoConfig::CellPtr> m_configList;
    SpeakerMsgType m_curMsgType = SpeakerMsgType::NoPatientQueue;
    float m_commonMsgCd = 5;
    float m_lastMsgTime = 0;
    engine::Dictionary<SpeakerMsgType, float> m_lastMsgDict;
    bool updateFinish = true;
    double waitForSeconds = kStepSeconds;

  private:
    void _ShowSpeakerMsg(SpeakerMsgType type, const engine::Value& param);
    // The first row of the kind, in table order; none without one.
    Config::MsgInfoConfig::CellPtr FindConfig(SpeakerMsgType type) const;
    bool IsInCoolDown(SpeakerMsgType type);
    bool IsQueued(SpeakerMsgType type) const;
    std::string MessageText(const Config::MsgInfoCell& row, SpeakerMsgType type,
                            const engine::Value& param) const;
    void TweenBannerScaleX(float to, std::function<void()> onComplete);
    static float Now();

    engine::Subscription m_tick;
    engine::Subscription m_cycle;
    engine::SubscriptionGroup m_spyDelays;
    engine::Tween m_scaleTween;
};
