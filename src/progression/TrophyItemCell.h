#pragma once
// A row of the trophy list: the trophy's icon in its rarity frame, name, level badge and progress,
// and, while a completed level is unpaid, the reward button under a spinning light. The row opens
// the trophy's details; the reward button opens the reward pop-up.

#include <cstdint>
#include <string>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ItemCell.h"

// What the trophy pages draw alike: the name and icon, the rarity's colour and frames, and the
// progress bar (the value a fraction 0..1; "" leaves the text as it is).
namespace TrophyWidgets {
// False, after an error line, for an index without a trophy.
bool DrawBasic(int32_t index, engine::Text* name, engine::Image* icon);
void DrawRarity(int32_t index, engine::Text* name, engine::Image* iconBg, engine::Image* levelBg,
                engine::Image* bar, bool isComplete);
void DrawBar(engine::Slider* slider, float value);
// An amount in the money-unit format.
std::string Money(int32_t amount);
}  // namespace TrophyWidgets

class TrophyItemCell final : public ItemCell {
  public:
    static constexpr float kLightTurnSeconds = 5;

    ~TrophyItemCell() override;

    void Init(engine::GameObject& object) override;
    void updateItem(int32_t index) override;
    void BeforeDestory() override;
    void OnLocalize() override { Redraw(); }

    void Redraw();
    void RegisterEvents();
    void UnRegisterEvents();
    void OnBtnDetails(const std::string& name);
    void OnBtnBonus(const std::string& name);
    void OnTrophyChanged(int32_t key, const QEventSystem::Args& args);
    void OnTrophyAddCount(int32_t key, const QEventSystem::Args& args);
    void OnClosePage(int32_t key, const QEventSystem::Args& args);

    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_iconBg;
    engine::Ref<engine::Image> m_iconMask;
    engine::Ref<engine::Image> m_rewardBg;
    engine::Ref<engine::Image> m_imgLight;
    engine::Ref<engine::Image> m_levelBg;
    engine::Ref<engine::Image> m_scrollBar;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Text> m_percent;
    engine::Ref<engine::Text> m_boxLevel;
    bool m_regEventOK = false;
    engine::Tween m_rotateTweener;
};
