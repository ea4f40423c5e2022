/*
 * Draws one trophy in a list cell and keeps it current through events. Init finds the widgets, and
 * updateItem gives the cell its index, after which Redraw reads the whole state from TrophyMgr, so
 * the cell keeps no copy of the progress. Events lead back to Redraw until the trophy page closes
 * or the cell goes away. The TrophyWidgets helpers take plain widget pointers and hold no state of
 * their own.
 */
#include "progression/TrophyItemCell.h"

#include <algorithm>

#include "core/AtlasType.h"
#include "core/GameEvent.h"
#include "core/MoneyData.h"
#include "engine/base/Log.h"
#include "engine/time/Tweens.h"
#include "progression/TrophyMgr.h"
#include "progression/UITrophy.h"
#include "progression/UITrophyDetails.h"
#include "progression/UITrophyRewards.h"
#include "ui/ButtonCtrl.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace TrophyWidgets {

// Fills in the name and icon. For an unknown index it blanks both, so that a reused cell does not
// go on showing its previous trophy, and returns false.
bool DrawBasic(int32_t index, engine::Text* name, engine::Image* icon) {
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    const TrophyItem* item = trophies.GetTrophyDictItem(index);
    if (!item) {
        engine::log::Error("no trophy at index {}", index);
        PageWidgets::SetText(name, "");
        // The cast gives the null a sprite pointer type, which selects the overload that takes a
        // sprite.
        PageWidgets::SetSprite(icon, AtlasType::trophy, static_cast<const engine::Sprite*>(nullptr));
        return false;
    }
    TextExtension::SetText(name, item->name);
    PageWidgets::SetSprite(icon, AtlasType::trophy, trophies.LoadItemSprite(item->icon));
    return true;
}

void DrawRarity(int32_t index, engine::Text* name, engine::Image* iconBg, engine::Image* levelBg,
                engine::Image* bar, bool isComplete) {
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    if (name) name->color = trophies.GetItemTitleTxtColor(index);
    PageWidgets::SetSprite(iconBg, AtlasType::trophy, trophies.LoadItemBgSprite(index, isComplete));
    const bool atMax = trophies.IsTrophyMaxLevel(index);
    // The level background at the top level comes from the main atlas, the others from the trophy
    // atlas, so atlas and sprite have to be chosen by the same index.
    PageWidgets::SetSprite(levelBg, atMax ? AtlasType::main : AtlasType::trophy,
                           trophies.LoadItemLvBgSprite(index, isComplete));
    PageWidgets::SetSprite(bar, AtlasType::trophy, trophies.LoadItemProgressBarSprite(index));
}

std::string Money(int32_t amount) {
    return MoneyData(std::to_string(amount)).GetUnitFormat();
}

void DrawBar(engine::Slider* slider, float value) {
    // Values outside 0 to 1 are clamped, so 1.3 draws a full bar. The slider is set without
    // notifying, so drawing does not set off its change listeners.
    if (slider) slider->SetValueWithoutNotify(std::clamp(value, 0.0f, 1.0f));
}

}  // namespace TrophyWidgets

// The handlers are registered with this cell's plain pointer, so none may stay registered after it
// is gone.
TrophyItemCell::~TrophyItemCell() {
    UnRegisterEvents();
}

// The base Init comes first, since the lookups below work on the object it is given. The click
// handlers capture `this`, so the cell has to outlive its buttons' clicks.
void TrophyItemCell::Init(engine::GameObject& object) {
    ItemCell::Init(object);
    m_slider = GetCompent<engine::Slider>("progress");
    m_scrollBar = GetCompent<engine::Image>("progress/Fill Area/Fill");
    m_percent = GetCompent<engine::Text>("num_rate");
    m_iconBg = GetCompent<engine::Image>("icon_bg");
    m_icon = GetCompent<engine::Image>("icon_bg/img_icon");
    m_iconMask = GetCompent<engine::Image>("icon_bg/icon_mask");
    m_rewardBg = GetCompent<engine::Image>("reward_bg");
    m_imgLight = GetCompent<engine::Image>("reward_bg/img_light_bg/img_light");
    m_boxLevel = GetCompent<engine::Text>("reward_bg/img_light_bg/btn_bonus/level_bg/box_level");
    m_levelBg = GetCompent<engine::Image>("level_icon");
    m_level = GetCompent<engine::Text>("level_icon/num_level");
    m_name = GetCompent<engine::Text>("txt_name");
    ButtonCtrl::RegistBtnAndClick(
        transform(), "img_bg", [this](const std::string& n) { OnBtnDetails(n); }, nullptr, false);
    ButtonCtrl::RegistBtnAndClick(transform(), "reward_bg/img_light_bg/btn_bonus",
                                  [this](const std::string& n) { OnBtnBonus(n); });
    RegisterEvents();
}

void TrophyItemCell::updateItem(int32_t index) {
    ItemCell::updateItem(index);
    // A cell that unregistered when the page closed listens again once it is given an index;
    // otherwise the call does nothing.
    RegisterEvents();
    Redraw();
}

void TrophyItemCell::BeforeDestory() {
    UnRegisterEvents();
}

// Redraws everything from the manager, so it can be called at any time and in any number.
void TrophyItemCell::Redraw() {
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    const int32_t index = m_index;
    TrophyWidgets::DrawBasic(index, m_name.Get(), m_icon.Get());
    TrophyWidgets::DrawRarity(index, m_name.Get(), m_iconBg.Get(), m_levelBg.Get(), m_scrollBar.Get(), false);

    const int32_t level = trophies.GetTrophyLevel(index, false);
    const bool atMax = trophies.IsTrophyMaxLevel(index);
    // Level 0, before the first level is completed, is shown as 1.
    PageWidgets::SetText(m_level.Get(), std::to_string(std::max(level, 1)));
    PageWidgets::Show(m_level, !atMax);
    if (atMax) {
        TrophyWidgets::DrawBar(m_slider.Get(), 1);
        PageWidgets::SetText(m_percent.Get(), "Max");
    } else {
        // A percent of 45 sets the slider to 0.45 and the text to "45%".
        const int32_t percent = trophies.GetUnifiedTrophyPercent(index);
        TrophyWidgets::DrawBar(m_slider.Get(), static_cast<float>(percent) / 100.0f);
        PageWidgets::SetText(m_percent.Get(), std::to_string(percent) + "%");
    }

    const bool available = trophies.IsTrophyRewardAvailable(index);
    PageWidgets::Show(m_rewardBg, available);
    PageWidgets::Show(m_imgLight, available);
    // The box shows the next level to be paid, not the one reached: with level 3 claimed it reads
    // 4, even if level 6 is complete.
    PageWidgets::SetText(m_boxLevel.Get(), std::to_string(trophies.GetTrophyClaimedLevel(index) + 1));
    engine::Image* light = m_imgLight.Get();
    // Redraw runs on many events, so a new turn starts only when none is active; otherwise
    // rotations would pile up on the same light.
    if (available && light && !m_rotateTweener.IsActive())
        m_rotateTweener = engine::tweens::LocalRotate(light->transform(), {0, 0, 360}, kLightTurnSeconds,
                                                      engine::RotateMode::FastBeyond360)
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(-1, engine::LoopType::Restart)
                              .SetLink(engine::Ref<engine::Object>(&light->gameObject()));
}

// The flag lets Init and updateItem both call this without registering twice. Each event added
// here needs its counterpart in UnRegisterEvents.
void TrophyItemCell::RegisterEvents() {
    if (m_regEventOK) return;
    QEventSystem::RegisterEvent(GameEvent::TrophyAccomplish, this, &TrophyItemCell::OnTrophyChanged);
    QEventSystem::RegisterEvent(GameEvent::GetTrophyReward, this, &TrophyItemCell::OnTrophyChanged);
    QEventSystem::RegisterEvent(GameEvent::TrophyAddCount, this, &TrophyItemCell::OnTrophyAddCount);
    QEventSystem::RegisterEvent(UIEvent::ClosePage, this, &TrophyItemCell::OnClosePage);
    m_regEventOK = true;
}

void TrophyItemCell::UnRegisterEvents() {
    if (!m_regEventOK) return;
    QEventSystem::UnRegisterEvent(GameEvent::TrophyAccomplish, this, &TrophyItemCell::OnTrophyChanged);
    QEventSystem::UnRegisterEvent(GameEvent::GetTrophyReward, this, &TrophyItemCell::OnTrophyChanged);
    QEventSystem::UnRegisterEvent(GameEvent::TrophyAddCount, this, &TrophyItemCell::OnTrophyAddCount);
    QEventSystem::UnRegisterEvent(UIEvent::ClosePage, this, &TrophyItemCell::OnClosePage);
    m_regEventOK = false;
}

void TrophyItemCell::OnBtnDetails(const std::string&) {
    UIManager::GetInstance().ShowPage<UITrophyDetails>(engine::Value(m_index));
}

void TrophyItemCell::OnBtnBonus(const std::string&) {
    UIManager::GetInstance().ShowPage<UITrophyRewards>(engine::Value(m_index));
}

// Does not look at the arguments: an accomplished or claimed trophy redraws each listening cell.
void TrophyItemCell::OnTrophyChanged(int32_t, const QEventSystem::Args&) {
    Redraw();
}

void TrophyItemCell::OnTrophyAddCount(int32_t, const QEventSystem::Args& args) {
    // Counts can change often, so a cell redraws only for its own index.
    if (!args.empty() && args[0].IsInt() && args[0].AsInt() == m_index) Redraw();
}

void TrophyItemCell::OnClosePage(int32_t, const QEventSystem::Args& args) {
    // Other pages closing, such as the details or rewards page, leave the cell listening.
    if (!args.empty() && args[0].IsString() && args[0].AsString() == UITrophy::kClassName) UnRegisterEvents();
}
