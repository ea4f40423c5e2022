#pragma once
// The experience bar of the mission page: the list's experience, a bar filling towards 1500 and the
// five reward boxes along it (MissionExpRewardItem), with the preview bubble of a box's rewards.
// A claimed mission's icon flies to the bar; the bar fills when it lands.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/MissionType.h"
#include "ui/BubbleTips.h"

// One reward box of the bar (on "item0" ... "item4").
class MissionExpRewardItem final : public engine::Component {
  public:
    static constexpr float kLightTurnSeconds = 5;
    static constexpr std::string_view kClaimedTint = "B4B4B4";

    void Awake() override;

    void InitWithTypeId(MissionType type, const std::string& id);
    void InitWithTypeId(MissionType type, int32_t id) { InitWithTypeId(type, std::to_string(id)); }
    void UpdateAccepteState();
    void ShowEffectNode(bool show);
    void ShowRotateLight(bool active);
    void InitEffectNode();
    void OnBtnBox();
    const std::string& GetRewardId() const { return m_id; }
    engine::Image* GetboxIcon() const { return m_boxIcon.Get(); }

    engine::Ref<engine::Button> m_btnBox;
    engine::Ref<engine::Image> m_boxIcon;
    engine::Ref<engine::Image> m_imgAccepted;
    engine::Ref<engine::Transform> m_popbase;
    engine::Ref<engine::Text> m_txtCount;
    engine::Ref<engine::GameObject> m_effectNode;
    engine::Ref<engine::Image> m_imgLight;
    engine::Ref<engine::Image> m_imgBoxBg;
    engine::Tween m_rotateTweener;
    engine::Vector3 m_boxOrigilScale{1, 1, 1};
    MissionType m_type = MissionType::Unkonwn;
    std::string m_id;
    float m_accepteScale = 1.1f;
    engine::Ref<engine::Transform> FlyTarget;
};

class MissionExpReward final : public engine::Component {
  public:
    static constexpr int32_t kStationCount = 6;
    static constexpr float kSecondsPerBar = 3;

    void Awake() override;
    void OnDestroy() override;

    void RegisterComponents();
    void RegisterEvents();
    void UnRegisterEvents();

    void InitWithMissionType(MissionType type);
    void AniUpdate(MissionType type);
    // The bar value for an experience total, in [0, 1].
    float CalculateSliderValue(int32_t curNum) const;

    void ShowBubble(const std::string& boxId);
    void HideBubble();
    void UpdateBubblePos(const std::string& boxId);
    void AutoAdjustBubbleOutOfWindow();
    // The box the bubble lists; empty without a bubble.
    std::string GetCurrentBuubleBoxId() const;
    MissionExpRewardItem* GetRewardBoxItem(const std::string& boxId) const;

    void OnMissionGetRewardFinish(int32_t key, const QEventSystem::Args& args);
    void OnMissionExpRewardBoxAccepted(int32_t key, const QEventSystem::Args& args);
    void OnMissionExpChanged(int32_t key, const QEventSystem::Args& args);

    engine::Ref<engine::Text> m_exp;
    engine::Ref<engine::Slider> m_sliceBar;
    engine::Tween m_sliderTween;
    engine::Ref<engine::Transform> m_sliderBase;
    std::vector<engine::Vector3> m_sliderPointList;
    std::vector<int32_t> m_sliderValueList{0, 300, 600, 900, 1200, 1500};
    engine::Ref<BubbleTips> m_bubbleTips;
    MissionType m_type = MissionType::Unkonwn;
    MissionType lastMissionType = MissionType::Unkonwn;
    std::vector<engine::Ref<MissionExpRewardItem>> m_rewardItems;

  private:
    bool m_registered = false;
};

// The keys of a list's reward boxes, in table order.
std::vector<std::string> MissionRewardBoxKeys(MissionType type);
