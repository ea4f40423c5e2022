#pragma once
// The mission page: today's and this week's missions on two tabs over a paged scroll area (one
// vertical list per tab), the experience bar with its five reward boxes, the time left until the
// shown list is dealt anew, a help and a close button. The page follows the mission manager through
// the mission events and lives for the process once made.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/MissionExpReward.h"
#include "progression/MissionType.h"
#include "ui/ScrollPage.h"
#include "ui/UIBase.h"
#include "ui/VerticalScrollMove.h"

class UIMission final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIMission";
    static constexpr float kSwipeThreshold = 20;

    UIMission();
    ~UIMission() override;

    void Awake() override;
    void Refresh() override;
    void UpdateIphoneXAdjust() override {}
    void RegisterComponents() override;
    void RegisterEvents() override;
    void OnOpened() override;
    void OnUIViewOpened() override;
    void OnTouchDown(engine::GameObject* object) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Update() override;
    void Hide() override;

    void SwitchToMission(MissionType type);
    void InitMissionItemList(MissionType type);
    void UpdateMissionItemList(MissionType type, int32_t index = 0);
    void UpdateMissionListHeight();
    void UpdateMissionResetCdTime(MissionType type);
    void UpdateMissionExpRewardProgress(MissionType type);
    void UpdateCdTime();
    void UpdateRedDotWithType(MissionType type);
    void UpdateRedDots();
    void UpdateDailyRedDots();
    void UpdateWeeklyRedDots();

    void ShowBubble(const std::string& boxId);
    void HideBubble();
    // The box the open page's preview bubble lists; empty without an open page.
    static std::string GetBuubleRewardBoxId();
    engine::Vector3 GetScrollPagePos() const;
    static MissionType GetDefaultMissionType();
    void InitWithMissionType(MissionType type) { InitMissionItemList(type); }

    void OnBtnTabDaily(const std::string& name);
    void OnBtnTabWeekly(const std::string& name);
    void OnBtnHelp(const std::string& name);
    void OnBtnClose(const std::string& name);

    void OnMissionStateChanged(int32_t key, const QEventSystem::Args& args);
    void OnMissionExpChanged(int32_t key, const QEventSystem::Args& args);
    void OnMissionExpRewardBoxAccepted(int32_t key, const QEventSystem::Args& args);

    engine::Ref<engine::Button> m_btn_help;
    engine::Ref<engine::Button> m_btn_close;
    engine::Ref<engine::Button> m_btn_daily;
    engine::Ref<engine::Button> m_btn_weekly;
    engine::Ref<engine::Image> m_tabDailyImg;
    engine::Ref<engine::Image> m_tabWeeklyImg;
    engine::Ref<engine::Image> m_daliyRedDot;
    engine::Ref<engine::Image> m_weeklyRedDot;
    engine::Ref<engine::RectTransform> m_img_title_bg;
    engine::Ref<engine::RectTransform> m_img_top_bg;
    engine::Ref<engine::Text> m_txt_title;
    engine::Ref<engine::Text> m_txt_cd_desc;
    engine::Ref<engine::Text> m_txt_cd_time;
    engine::Ref<MissionExpReward> m_expReward;
    engine::Ref<VerticalScrollMove> m_dailyList;
    engine::Ref<VerticalScrollMove> m_weeklyList;
    engine::Ref<ScrollPage> m_scrollPage;
    MissionType m_curMisionType = MissionType::Unkonwn;
    float m_normalTabHeight = 0;
    float m_selectTabHeight = 0;
    bool m_isDarging = false;
    bool m_init = false;
    engine::Vector2 m_dragDelta{0, 0};

  private:
    VerticalScrollMove* ListOf(MissionType type) const;
    void MakeWeeklyList();
    // The last second ends: the date-based check, at most once a game second, until a list is dealt.
    void CheckResetAtZero();
    bool m_zeroWait = false;
    int64_t m_zeroDate = 0;       // local date ticks when the countdown reached 0
    int64_t m_lastZeroCheck = 0;  // wall-clock ticks of the last check while waiting
};
