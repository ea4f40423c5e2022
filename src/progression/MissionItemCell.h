#pragma once
// A row of the mission page: the mission's icon, text, progress and experience, with a go-to
// button while it runs, a claim button once its target is reached, and a claimed mark after.

#include <cstdint>
#include <string>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/MissionType.h"
#include "ui/ItemCell.h"

class MissionItemCell : public ItemCell {
  public:
    static constexpr float kClaimSlide = 1000;
    static constexpr float kClaimSlideSeconds = 0.2f;

    ~MissionItemCell() override;

    void Init(engine::GameObject& object) override;
    void updateItem(int32_t index) override;
    void BeforeDestory() override;
    void OnLocalize() override;

    void InitMissionId(int32_t index);
    void InitBasicMissionInfo();
    void InitMissionStatus();
    void UpdateButtonState();
    void UpdateRewardCountTxtColor(bool isAccepted);
    void RegisterEvents();
    void UnRegisterEvents();
    void OnBtnGoTo(const std::string& btn);
    void OnBtnAccept(const std::string& btn);
    void OnMissionStateChanged(int32_t key, const QEventSystem::Args& param);
    void OnClosePage(int32_t key, const QEventSystem::Args& param);
    void OnMissionExpChanged(int32_t, const QEventSystem::Args&) {}
    void OnMissionExpRewardBoxAccepted(int32_t, const QEventSystem::Args&) {}

    engine::Ref<engine::Button> m_btnGoto;
    engine::Ref<engine::Button> m_btnAccept;
    engine::Ref<engine::Image> m_redDot;
    engine::Ref<engine::Image> m_rewordIcon;
    engine::Ref<engine::Image> m_acceptedMask;
    engine::Ref<engine::Image> m_rewardNumMask;
    engine::Ref<engine::Text> m_rewordNum;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Text> m_progress;
    engine::Ref<engine::Text> m_txtAccepted;
    bool m_regEventOK = false;
    MissionType m_type = MissionType::Unkonwn;
    std::string m_id;

  private:
    // The running claim slide: a second tap while it runs claims nothing more.
    engine::Tween m_claimSlide;
};

class DailyMissionItemCell final : public MissionItemCell {
  public:
    DailyMissionItemCell() { m_type = MissionType::Daily; }
};

class WeeklyMissionItemCell final : public MissionItemCell {
  public:
    WeeklyMissionItemCell() { m_type = MissionType::Weekly; }
};
