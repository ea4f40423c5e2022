/*
 * Shows a list of item ids as cells and grants it on OK. Refresh reads the ids and clears
 * m_granted to allow a new grant; InitRewardsList then fills cells from GetItem, which grows the
 * pool in items on demand. Cells are kept between showings, hidden and used again, with the
 * template itself as the first one.
 */
#include "progression/UIGetRewards.h"

#include <exception>
#include <optional>

#include <fmt/format.h>

#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "core/QEventSystem.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "progression/MissionsMgr.h"
#include "progression/RewardType.h"
#include "services/ThirdPartFB.h"
#include "services/ThirdPartTAEventTool.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"

namespace {

// The ints of a boxed list; none for anything else.
std::vector<int32_t> IdsOf(const engine::Value& data) {
    std::vector<int32_t> ids;
    if (!data.IsRecord()) return ids;
    try {
        for (const engine::Value& v : data.AsRecord<std::vector<engine::Value>>())
            if (v.IsInt()) ids.push_back(v.AsInt());
    } catch (const std::exception&) {
        // A record of some other type makes AsRecord throw; the page then shows no rewards.
        ids.clear();
    }
    return ids;
}

template <class T>
T* RewardCellChild(engine::GameObject& cell, std::string_view path) {
    engine::Transform* child = cell.transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

UIGetRewards::UIGetRewards() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
}

void UIGetRewards::RegisterComponents() {
    UIBase::RegisterComponents();
    RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string& n) { OnBtnOK(n); });
    items.clear();
    if (engine::Transform* cell = FindChild(kItemTemplatePath)) items.emplace_back(&cell->gameObject());
}

void UIGetRewards::Refresh() {
    UIBase::Refresh();
    rewardIDs = IdsOf(m_pageData);
    m_granted = false;
    InitRewardsList();
}

void UIGetRewards::InitRewardsList() {
    // Cells from a longer earlier list must not stay visible: after five ids, a list of two leaves
    // three hidden.
    ALLHide();
    const ItemMgr& itemMgr = ItemMgr::GetInstance();
    for (size_t i = 0; i < rewardIDs.size(); ++i) {
        engine::GameObject* cell = GetItem(static_cast<int32_t>(i));
        if (!cell) return;
        const int32_t id = rewardIDs[i];
        PageWidgets::SetSprite(RewardCellChild<engine::Image>(*cell, "Image"), AtlasType::item,
                               itemMgr.GetItemSprite(id));
        PageWidgets::SetText(RewardCellChild<engine::Text>(*cell, "Text"),
                             fmt::format("x{}", MoneyData(itemMgr.GetItemMount(id)).GetUnitFormat()));
        cell->SetActive(true);
    }
}

engine::GameObject* UIGetRewards::GetItem(int32_t index) {
    // Without a living template there is nothing to copy, and InitRewardsList stops at the null.
    if (index < 0 || items.empty() || !items.front()) return nullptr;
    // Index 2 with only the template present makes two copies, so three cells exist and the index
    // is valid.
    while (static_cast<int32_t>(items.size()) <= index) {
        engine::GameObject& first = *items.front();
        engine::GameObject& copy = engine::Engine::Current().Service<engine::Assets>().Instantiate(
            first, first.transform().parent());
        copy.transform().SetLocalScale({1, 1, 1});
        items.emplace_back(&copy);
    }
    return items[static_cast<size_t>(index)].Get();
}

void UIGetRewards::ALLHide() {
    for (const engine::Ref<engine::GameObject>& cell : items)
        PageWidgets::Show(cell.Get(), false);
}

void UIGetRewards::OnTouchCloseMe() {
    OnBtnOK("");
}

void UIGetRewards::OnBtnOK(const std::string&) {
    CloseMe();
    // m_granted starts true and turns true again at the first OK, so a repeated tap, or one before
    // any Refresh, only closes the page.
    if (m_granted) return;
    m_granted = true;
    // Ids are not merged: a list of 7, 7 calls GetGiftReward twice.
    for (const int32_t id : rewardIDs)
        MissionsMgr::GetInstance().GetGiftReward(id, 1);
    QEventSystem::SendEvent(GameEvent::GetRewardFinish, {engine::Value(RewardType::TimeTuresure)});
    PromptText::CreatePromptText(LanguageMgr::GetInstance().GetLanguageText("kq_bonusmission40"));
    ThirdPartTAEventTool::GetInstance().OnlineRewardEvent();
    ThirdPartFB::OnlineRewardEvent();
}
