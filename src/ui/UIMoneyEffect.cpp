/*
 * Plays a money effect at a given position, using cells that are reused. Each refresh reads the
 * position and money type from the page data and starts one cell, taken from the local pool or,
 * when that has none, made from the hidden template child. A started cell stays in the running
 * list until Recycle returns it to the pool. The sprites are loaded on first request and kept.
 */
#include "ui/UIMoneyEffect.h"

#include <algorithm>

#include "core/AtlasType.h"
#include "core/PoolMgr.h"
#include "core/ResourceMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "ui/MoneyEffectCell.h"

namespace {
constexpr const char* kCellTemplate = "UIHuoBi";
// Where a fresh cell waits, out of sight, until its play places it.
const engine::Vector3 kOutOfSight{0, 99999, 0};
}  // namespace

// The Holding band keeps this page open when UIManager::GuideCloseOtherPages closes the others.
UIMoneyEffect::UIMoneyEffect() : UIBase(kClassName) {
    m_pageType = PageType::Holding;
    m_bgShadeInOut = false;
    m_bgScaleInOut = false;
}

engine::Value UIMoneyEffect::PageData(const engine::Vector2& position, MoneyType moneyType) {
    return engine::Value::Record(
        std::vector<engine::Value>{engine::Value::Record(position), engine::Value(moneyType)});
}

void UIMoneyEffect::Awake() {
    UIBase::Awake();
}

void UIMoneyEffect::Hide() {
    UIBase::Hide();
}

void UIMoneyEffect::RegisterComponents() {
    uIHuoBiTra = FindChild(kCellTemplate);
    if (uIHuoBiTra != nullptr)
        uIHuoBiTra->gameObject().SetActive(false);
    else
        engine::log::Warning("UIMoneyEffect: no {} template", kCellTemplate);
}

// The page data comes from callers: anything but [Vector2, MoneyType] is logged and ignored.
void UIMoneyEffect::Refresh() {
    UIBase::Refresh();
    try {
        const auto& items = m_pageData.AsRecord<std::vector<engine::Value>>();
        if (items.size() < 2) throw engine::BadValueCast("two items expected");
        ShowEffect(items[0].AsRecord<engine::Vector2>(), items[1].AsEnum<MoneyType>());
    } catch (const engine::BadValueCast& e) {
        engine::log::Warning("UIMoneyEffect: bad page data: {}", e.what());
    }
}

void UIMoneyEffect::ShowEffect(const engine::Vector2& position, MoneyType moneyType) {
    engine::Ref<MoneyEffectCell> cell;
    // Pooled references that have become null are dropped here until a usable cell turns up or the
    // pool is empty.
    while (!moneyEffectCellPool.empty() && cell == nullptr) {
        cell = moneyEffectCellPool.front();
        moneyEffectCellPool.pop_front();
    }
    if (cell == nullptr) {
        if (uIHuoBiTra == nullptr || gameObject == nullptr) return;
        engine::GameObject* object = PoolMgr::GetInstance().GetObject(*uIHuoBiTra, kCellTemplate);
        if (!object) return;
        MoneyEffectCell* made = object->GetComponent<MoneyEffectCell>();
        if (!made) made = &object->AddComponent<MoneyEffectCell>();
        object->transform().SetParent(transform.Get(), false);
        object->transform().SetLocalPosition(kOutOfSight);
        object->transform().SetLocalScale({1, 1, 1});
        cell = made;
    }
    cell->gameObject().SetActive(true);
    moneyEffectrRunningList.push_back(cell);
    // The play starts a frame after the cell is activated. The cell may be gone by then, so the
    // reference is tested again; position and type are copied because the arguments do not outlive
    // this call.
    engine::Scheduler::Get().NextFrame(
        [this, cell, position, moneyType] {
            if (cell != nullptr) cell->ShowEffect(position, moneyType, this);
        },
        {.owner = gameObject});
}

void UIMoneyEffect::Recycle(MoneyEffectCell* cell) {
    if (!cell) return;
    cell->gameObject().SetActive(false);
    const engine::Ref<MoneyEffectCell> ref(cell);
    // A second Recycle of the same cell stops here. Were it pooled twice, two later effects would
    // be given the same cell.
    if (std::find(moneyEffectCellPool.begin(), moneyEffectCellPool.end(), ref) != moneyEffectCellPool.end())
        return;
    std::erase_if(moneyEffectrRunningList, [&](const engine::Ref<MoneyEffectCell>& c) { return c == ref; });
    moneyEffectCellPool.push_back(ref);
}

// A failed load leaves the optional empty, so callers have to check it, and the next call tries
// again.
const std::optional<engine::Sprite>& UIMoneyEffect::MoneySprite() {
    if (!moneySprite)
        if (const engine::Sprite* s = ResourceMgr::GetInstance().LoadSprite(AtlasType::main, "h_money01"))
            moneySprite = *s;
    return moneySprite;
}

const std::optional<engine::Sprite>& UIMoneyEffect::DiamondSprite() {
    if (!diamondSprite)
        if (const engine::Sprite* s = ResourceMgr::GetInstance().LoadSprite(AtlasType::main, "h_diamond"))
            diamondSprite = *s;
    return diamondSprite;
}
