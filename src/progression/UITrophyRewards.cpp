/*
 * Shows what a trophy pays and collects it after a short delay. Refresh resets the state of the
 * last showing, works out the level range to be claimed and lays out the entries through NextEntry
 * and FillEntry. OnBtnOK shows a prompt at once, then a scheduled call claims the reward and
 * closes the page. The prompt is worded from the range Refresh found, so Refresh must run first.
 */
#include "progression/UITrophyRewards.h"

#include <array>
#include <optional>
#include <string>

#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/RectLayout.h"
#include "localisation/LanguageMgr.h"
#include "progression/TrophyItemCell.h"
#include "progression/TrophyMgr.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"

namespace {

constexpr float kEntrySpacing = 20;

std::string TrophyText(const std::string& key) {
    return LanguageMgr::GetInstance().GetLanguageText(key, LanguageId::Unknown);
}

// The children are looked up by name and a missing one is skipped, so an entry lacking its icon
// can still show its count. A null sprite clears both the image and its sprite name, so nothing
// drawn before stays in the reused template.
void FillEntry(engine::GameObject& entry, const engine::Sprite* sprite, const std::string& amount) {
    if (engine::Transform* icon = entry.transform().Find("img_icon"))
        if (auto* image = icon->gameObject().GetComponent<engine::Image>()) {
            image->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
            image->spriteName = sprite ? sprite->name : std::string();
        }
    if (engine::Transform* count = entry.transform().Find("txt_count"))
        PageWidgets::SetText(count->gameObject().GetComponent<engine::Text>(), "x" + amount);
}

}  // namespace

UITrophyRewards::UITrophyRewards() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
    m_bgScaleInOut = false;
}

void UITrophyRewards::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btn_ok = RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string&) { OnBtnOK(); });
    if (engine::Transform* item = FindChild("bgImage/Content/item")) m_itemPrefab = &item->gameObject();
    m_iconBg = RegistCompent<engine::Image>("bgImage/icon_bg");
    m_icon = RegistCompent<engine::Image>("bgImage/icon_bg/img_icon");
    m_levelBg = RegistCompent<engine::Image>("bgImage/level_icon");
    m_level = RegistCompent<engine::Text>("bgImage/level_icon/num_level");
    m_reward_desc = RegistCompent<engine::Text>("bgImage/txt_reward_desc");
}

void UITrophyRewards::Refresh() {
    UIBase::Refresh();
    m_minRewardLv = 0;
    m_maxRewardLv = 0;
    m_claimed = false;
    m_index = m_pageData.IsInt() ? m_pageData.AsInt() : -1;
    if (engine::Button* ok = m_btn_ok.Get()) ok->interactable = true;
    // Copies of the last showing go before new entries are laid out, or they would stay beside the
    // template.
    DestroyCopies();

    TrophyMgr& trophies = TrophyMgr::GetInstance();
    const int32_t completed = trophies.GetTrophyLevel(m_index, true);
    size_t shown = 0;
    if (trophies.IsTrophyRewardAvailable(m_index)) {
        // The first unpaid level is the one after the last claimed, held at the top level: 2
        // claimed of 5 gives 3.
        m_minRewardLv =
            std::min(trophies.GetTrophyClaimedLevel(m_index) + 1, trophies.GetTrophyMaxLevel(m_index));
        m_maxRewardLv = completed;
        const TrophyMgr::LevelReward reward = trophies.GetTrophyLevelReward(m_index, m_minRewardLv);
        const ItemMgr& items = ItemMgr::GetInstance();
        if (reward.gold >= 1)
            if (engine::GameObject* entry = NextEntry(shown++))
                FillEntry(*entry, items.GetItemSprite(std::string("203")), TrophyWidgets::Money(reward.gold));
        if (reward.diamond > 0)
            if (engine::GameObject* entry = NextEntry(shown++))
                FillEntry(*entry, items.GetItemSprite(std::string("101")), std::to_string(reward.diamond));
        for (const int32_t id : reward.items)
            if (engine::GameObject* entry = NextEntry(shown++))
                FillEntry(*entry, items.GetItemSprite(id), TrophyWidgets::Money(items.GetItemMount(id)));
    }
    // The template itself serves as the first entry, so it is shown with at least one reward and
    // hidden otherwise.
    PageWidgets::Show(m_itemPrefab.Get(), shown > 0);

    const std::array name{engine::Value(completed), engine::Value(trophies.GetTrophyName(m_index))};
    PageWidgets::SetText(m_reward_desc.Get(), engine::Format(TrophyText("h_trophy_txt_01"), name));
    PageWidgets::SetText(m_level.Get(), std::to_string(completed));
    TrophyWidgets::DrawBasic(m_index, nullptr, m_icon.Get());
    TrophyWidgets::DrawRarity(m_index, nullptr, m_iconBg.Get(), m_levelBg.Get(), nullptr, true);
}

// Returns the template for index 0 and a new copy for later ones. Without a template it returns
// null and the callers skip the entry. Each copy is kept in m_dupItems, the list DestroyCopies
// works from.
engine::GameObject* UITrophyRewards::NextEntry(size_t shown) {
    engine::GameObject* prefab = m_itemPrefab.Get();
    if (!prefab || shown == 0) return prefab;
    engine::GameObject& copy = engine::Engine::Current().Service<engine::Assets>().Instantiate(
        *prefab, prefab->transform().parent());
    m_dupItems.emplace_back(&copy);
    const engine::RectTransform* from = prefab->rectTransform();
    if (engine::RectTransform* to = copy.rectTransform(); from && to) {
        // With a template 100 wide the step is 120, so the entry with index 2 sits 240 to the
        // right of the template at the same height.
        const float step = engine::RectLayout::GetRect(*from).width + kEntrySpacing;
        to->anchoredPosition = {from->anchoredPosition.x + step * static_cast<float>(shown),
                                from->anchoredPosition.y};
    }
    return &copy;
}

void UITrophyRewards::DestroyCopies() {
    for (const engine::Ref<engine::GameObject>& copy : m_dupItems)
        if (copy) engine::Destroy(copy.Get());
    m_dupItems.clear();
}

// One collect per showing: a second tap (the button or outside) while the first waits does nothing.
void UITrophyRewards::OnBtnOK() {
    if (m_claimed) return;
    // Set before the delay starts, since OnTouchCloseMe also leads here and does not look at the
    // button's interactable state.
    m_claimed = true;
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    if (m_minRewardLv == m_maxRewardLv) {
        const std::array args{engine::Value(m_maxRewardLv), engine::Value(trophies.GetTrophyName(m_index))};
        PromptText::CreatePromptText(engine::Format(TrophyText("h_tip23"), args));
    } else {
        // Both ends count: levels 2 to 4 give 4 - 2 + 1 = 3.
        const std::array args{engine::Value(m_maxRewardLv - m_minRewardLv + 1)};
        PromptText::CreatePromptText(engine::Format(TrophyText("h_tip24"), args));
    }
    if (engine::Button* ok = m_btn_ok.Get()) ok->interactable = false;
    // Copied so that the delayed claim is for the trophy that was tapped, even if a Refresh
    // changes m_index in the meantime.
    const int32_t index = m_index;
    engine::Scheduler::Get().After(kClaimDelaySeconds,
                                   [this, index] {
                                       TrophyMgr::GetInstance().ClaimTrophyReward(index);
                                       CloseMe();
                                   },
                                   {.owner = gameObject});
}

void UITrophyRewards::OnClosed() {
    DestroyCopies();
    UIBase::OnClosed();
}
