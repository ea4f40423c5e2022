/*
 * Runs a three-reel spin from payment to prize. The coin button, the free button and the video's
 * answer all lead to DoGetLotteryOnce, which draws the result, grants it and starts the reels; the
 * last reel's tween then calls OnLotteryFinish to show the outcome. m_spinning marks the time
 * between those two and keeps new spins and picture resets out. The strips are long columns of
 * cells that slide from a shared start position, and the three pictures they stop on are
 * remembered so the next spin can begin from them.
 */
#include "progression/UISlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/ItemType.h"
#include "core/PlayerMgr.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Tweens.h"
#include "progression/RedDotType.h"
#include "progression/SpinMgr.h"
#include "progression/UISlotGetReward.h"
#include "services/ADMgr.h"
#include "services/CrashlyticsMgr.h"
#include "services/ThirdPartMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"
#include "ui/UIManager.h"

namespace {

constexpr std::string_view kButtons = "Image/bgImage/buttons/";

// The diamonds a paid spin charges, rounded down: a factor of 1.5 and a cost of 25 give 37. The
// label set in Awake uses the same formula, so a change to one has to be made in the other.
int32_t SlotPrice() {
    return static_cast<int32_t>(std::floor(CSUtils::GetCostDiamondScaleFactor() *
                                           static_cast<float>(GameDefine::Current().SlotCost)));
}

// The price label: floor(factor x amount), after an "x" when asked.
void UpdateCostDiamond(engine::Text* text, int32_t amount, bool prefix) {
    if (!text) return;
    const auto price =
        static_cast<int32_t>(std::floor(CSUtils::GetCostDiamondScaleFactor() * static_cast<float>(amount)));
    text->text = fmt::format("{}{}", prefix ? "x" : "", price);
}

}  // namespace

UISlot::UISlot() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    m_attachResGroup = true;
}

UISlot::~UISlot() {
    // The event system was given this object and its handler, so a registration that succeeded has
    // to be undone before the object goes.
    if (m_registered)
        QEventSystem::UnRegisterEvent(GameEvent::UpdateAdBtnState, this, &UISlot::OnUpdateAdBtnState);
}

// ---- lifecycle ---------------------------------------------------------------------------------

void UISlot::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose =
        RegistBtnAndClick("Image/bgImage/btn_close", [this](const std::string& n) { onBtnClose(n); });
    m_btnCoinSlot = RegistBtnAndClick(std::string(kButtons) + "btn_coin_slot",
                                      [this](const std::string& n) { OnBtnGetCoinSlot(n); });
    m_btnFreeSlot = RegistBtnAndClick(std::string(kButtons) + "btn_free_slot",
                                      [this](const std::string& n) { OnBtnGetFreeSlot(n); });
    m_imgVideoSlot = RegistCompent<engine::Image>(std::string(kButtons) + "btn_free_slot/img_video_slot");
    m_imgVideoSlotText =
        RegistCompent<engine::Text>(std::string(kButtons) + "btn_free_slot/img_video_slot/Text");
    m_textFreeSlot = RegistCompent<engine::Text>(std::string(kButtons) + "btn_free_slot/text_free_slot");
    m_txtCostDiamond = RegistCompent<engine::Text>(std::string(kButtons) + "btn_coin_slot/Text");
    for (int32_t reel = 0; reel < kReels; ++reel) {
        engine::Transform* strip = FindChild("Image/bgImage/img_slot_bg/slot_items/img_mask" +
                                             std::to_string(reel) + "/node_content");
        // A strip that is not found still adds an empty entry, so the index in this list stays
        // equal to the reel number that Strip takes.
        m_slotItemBgs.emplace_back(strip ? strip->gameObject().rectTransform() : nullptr);
    }
}

void UISlot::RegisterEvents() {
    UIBase::RegisterEvents();
    m_registered =
        QEventSystem::RegisterEvent(GameEvent::UpdateAdBtnState, this, &UISlot::OnUpdateAdBtnState);
}

void UISlot::Awake() {
    UIBase::Awake();
    MakeReelCells();
    // One start position serves all reels, taken from the first strip and raised by one row. With
    // the cells hanging downwards, row 1 then lies where row 0 was laid out. Cells must exist on
    // the strips before a spin, but this position does not depend on them.
    if (!m_slotItemBgs.empty())
        if (engine::RectTransform* first = m_slotItemBgs[0].Get())
            m_originPos = first->anchoredPosition + engine::Vector2{0, kRowHeight};
    UpdateCostDiamond(m_txtCostDiamond.Get(), GameDefine::Current().SlotCost, true);
}

// Row 0 of each reel is the strip's own cell; the rows below it are copies, one row height apart.
void UISlot::MakeReelCells() {
    // The result lands in row n = SlotActItemNum and one more row is needed below it, so the rows
    // run from 0 to n + 1. For n = 20 that is 22 cells.
    const int32_t rows = GameDefine::Current().SlotActItemNum + 2;
    auto& assets = engine::Engine::Current().Service<engine::Assets>();
    m_slotItems.assign(kReels, {});
    for (int32_t reel = 0; reel < kReels; ++reel) {
        engine::RectTransform* strip = Strip(reel);
        engine::Transform* first = strip ? strip->Find("itembg") : nullptr;
        if (!first) {
            engine::log::Error("UISlot: reel {} has no itembg", reel);
            // This reel keeps an empty cell list, which SetCell's range check passes over, and the
            // other reels are still built.
            continue;
        }
        const engine::Vector2 top = first->gameObject().rectTransform()
                                        ? first->gameObject().rectTransform()->anchoredPosition
                                        : engine::Vector2{0, 0};
        for (int32_t row = 0; row < rows; ++row) {
            // Row 0 is also the source of the copies, so the loop leaves its name, scale and
            // position alone.
            engine::GameObject& cell =
                row == 0 ? first->gameObject() : assets.Instantiate(first->gameObject(), strip);
            if (row > 0) {
                cell.SetName("itembg" + std::to_string(row));
                cell.transform().SetLocalScale(engine::Vector3{1, 1, 1});
                // Rows go downwards from the first cell: row 3 sits 600 units below it.
                if (engine::RectTransform* rect = cell.rectTransform())
                    rect->anchoredPosition = top - engine::Vector2{0, kRowHeight * static_cast<float>(row)};
            }
            engine::Transform* picture = cell.transform().Find("Image");
            // A cell without a picture adds an empty entry, so the list index still equals the row
            // number.
            m_slotItems[static_cast<size_t>(reel)].emplace_back(
                picture ? picture->gameObject().GetComponent<engine::Image>() : nullptr);
        }
    }
}

void UISlot::Refresh() {
    UIBase::Refresh();
    SpinMgr::RefreshTime();
    // A page refreshed while the reels turn must keep its strip positions, pictures and locked
    // buttons, as the tweens are still moving the strips. Only an idle page goes back to the start
    // with new random pictures.
    if (!m_spinning) {
        SlotMgr& slots = SlotMgr::GetInstance();
        for (int32_t reel = 0; reel < kReels; ++reel) {
            if (engine::RectTransform* strip = Strip(reel)) strip->anchoredPosition = m_originPos;
            for (int32_t row = 0; row < 3; ++row) {
                // The picture is remembered as well as shown, because ShowLotteryAction begins by
                // putting the remembered ones into rows 0 to 2. Without this the pictures would
                // change at the moment the spin starts.
                auto& top = m_lastTopSlotSprites[static_cast<size_t>(reel)][static_cast<size_t>(row)];
                top = slots.getRandomSlotSpriteFrame();
                SetCell(reel, row, top);
            }
        }
        EnableButtons(true);
    }
    UpdateShareAndAdButtons();
    // The handler ignores both arguments, so a direct call brings the button up to date without
    // waiting for an event.
    OnUpdateAdBtnState(0, {});
}

void UISlot::OnTouchUp(engine::GameObject* go) {
    // EnableButtons switches the close button off during a spin, and this check then keeps the
    // base class's touch handling from running as well.
    if (engine::Button* close = m_btnClose.Get(); close && close->interactable) UIBase::OnTouchUp(go);
}

// ---- spins -------------------------------------------------------------------------------------

void UISlot::OnBtnGetCoinSlot(const std::string&) {
    if (m_spinning) return;
    const int32_t price = SlotPrice();
    PlayerMgr& player = PlayerMgr::GetInstance();
    // Too few diamonds ends the press with nothing charged or drawn. The toast appears only when
    // the diamond shop is disabled.
    if (player.Diamond() < price) {
        if (!GameDefine::Current().EnableDiamondShop) PromptText::CreatePromptText("Diamonds_insufficient");
        return;
    }
    // The price and the prize are one change of the record: a kill during the reels keeps both.
    const auto purchase = player.BeginPurchase();
    // The purchase object has to stay in scope until DoGetLotteryOnce returns, since the prize is
    // granted in there. A failed charge leaves before any draw.
    if (!player.ConsumeDiamond(price)) return;
    ThirdPartTAEventTool::GetInstance().DiamondEvent(DiamondEventType::buy_Wheel, price);
    UpdateShareAndAdButtons();
    DoGetLotteryOnce();
}

void UISlot::OnBtnGetFreeSlot(const std::string&) {
    if (m_spinning) return;
    // A stored free spin is used up before a video is considered, and it is deducted before the
    // draw.
    if (PlayerMgr::GetInstance().GetData().spinRewardNum >= 1) {
        SpinMgr::ReduceRewardNum();
        SpinMgr::ForceUpdateNextResetTime();
        UpdateShareAndAdButtons();
        DoGetLotteryOnce();
        QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {engine::Value(RedDotType::Slot)});
        QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {engine::Value(RedDotType::SidePanel)});
        // The count has just dropped, and the button's look depends on it: going from 1 to 0
        // leaves the ad state alone to decide.
        OnUpdateAdBtnState(0, {});
        return;
    }
    if (!ADMgr::GetInstance().IsCanPlayVideo()) {
        PromptText::CreatePromptText("Video_buffing_02");
        return;
    }
    ThirdPartTAEventTool::GetInstance().StartVideoEvent(VideoEventType::freewheel_video);
    // The callback holds a plain pointer to this page, so the page must still exist when the ad
    // answers.
    ThirdPartMgr::ShowRewardedAd([this](bool isSuc) { PlayComplete(isSuc); });
}

void UISlot::PlayComplete(bool isSuc) {
    if (!isSuc) {
        engine::log::Info("UISlot: the video was not watched; no spin");
        return;
    }
    if (!m_spinning) DoGetLotteryOnce();
    ThirdPartTAEventTool::GetInstance().EndVideoEvent(VideoEventType::freewheel_video);
    ADMgr::GetInstance().PlayVideoFinish(true);
}

void UISlot::UpdateReward() {
    if (!m_spinning) DoGetLotteryOnce();
}

SlotMgr::SlotRow UISlot::GetRandomSlotResultItem() {
    SlotMgr& slots = SlotMgr::GetInstance();
    PlayerData& data = PlayerMgr::GetInstance().GetData();
    SlotMgr::SlotRow result;
    // The first spin draws from the winning rows and leaves the miss counter as it was. After
    // that, two misses take the counter from 0 to 1 to 2, so the next spin wins and sets it back
    // to 0. An ordinary win also resets it, so only misses in a row count.
    if (data.slotNum == 0) {
        result = slots.getRandomValidSlotItem();
    } else if (slots.continueSlotEmptyNum >= 2) {
        result = slots.getRandomValidSlotItem();
        slots.continueSlotEmptyNum = 0;
    } else {
        result = slots.getRandomItem();
        slots.continueSlotEmptyNum = SlotMgr::IsEmpty(result) ? slots.continueSlotEmptyNum + 1 : 0;
    }
    // Counted for wins and misses alike; once it is above 0 the first-spin branch no longer
    // applies.
    data.slotNum = SaturatingAdd(data.slotNum, 1);
    // An empty row is turned into null here, which lets OnLotteryFinish tell a miss by testing the
    // pointer alone.
    return SlotMgr::IsEmpty(result) ? nullptr : result;
}

void UISlot::GrantPrize(const SlotMgr::SlotRow& prize) {
    if (SlotMgr::IsEmpty(prize)) return;
    ItemMgr& items = ItemMgr::GetInstance();
    const int32_t itemId = prize->itemId();
    // If the item manager refuses the item, no diamond event is sent either.
    if (!items.GrantItem(itemId)) return;
    if (static_cast<ItemType>(items.GetItemType(itemId)) == ItemType::Diamond)
        if (const auto row = items.GetItemData(itemId))
            ThirdPartTAEventTool::GetInstance().GetDiamondEvent(DiamondEventType::get_SlotGetReward,
                                                                row->mount());
}

void UISlot::DoGetLotteryOnce() {
    // There is no check for a running spin in here, so each caller tests m_spinning first.
    // m_result holds the drawn row until OnLotteryFinish takes it.
    m_result = GetRandomSlotResultItem();
    m_spinning = true;
    GrantPrize(m_result);
    ShowLotteryAction(m_result, [this] { OnLotteryFinish(); });
    EnableButtons(false);
}

engine::RectTransform* UISlot::Strip(int32_t reel) const {
    // Null stands for both a reel number out of range and a strip that was not found, so callers
    // test the result before use.
    return reel >= 0 && static_cast<size_t>(reel) < m_slotItemBgs.size()
               ? m_slotItemBgs[static_cast<size_t>(reel)].Get()
               : nullptr;
}

void UISlot::SetCell(int32_t reel, int32_t row, const std::optional<engine::Sprite>& sprite) {
    // Rows and reels out of range are ignored, which covers reels whose cells could not be built.
    if (reel < 0 || static_cast<size_t>(reel) >= m_slotItems.size()) return;
    const auto& cells = m_slotItems[static_cast<size_t>(reel)];
    if (row < 0 || static_cast<size_t>(row) >= cells.size()) return;
    engine::Image* image = cells[static_cast<size_t>(row)].Get();
    PageWidgets::SetSprite(image, AtlasType::item, sprite ? &*sprite : nullptr);
}

void UISlot::ShowLotteryAction(const SlotMgr::SlotRow& slotItem, std::function<void()> callback) {
    // Traced with n = 20: rows 0 to 2 take the pictures of the last stop, rows 3 to 21 get new
    // ones, and the result goes into row 20. Since rows 0 to 2 at the start position look just
    // like the rows the reels stopped on, moving the strips back does not show as a jump.
    SlotMgr& slots = SlotMgr::GetInstance();
    const int32_t n = GameDefine::Current().SlotActItemNum;
    for (int32_t reel = 0; reel < kReels; ++reel)
        for (int32_t row = 0; row < 3; ++row)
            SetCell(reel, row, m_lastTopSlotSprites[static_cast<size_t>(reel)][static_cast<size_t>(row)]);
    for (const auto& strip : m_slotItemBgs)
        if (engine::RectTransform* rect = strip.Get()) rect->anchoredPosition = m_originPos;

    const auto remember = [this, n](int32_t reel, int32_t row, const std::optional<engine::Sprite>& sprite) {
        // Keeps the three rows around the result for the next spin: with n = 20, rows 19, 20 and
        // 21 go to indexes 0, 1 and 2. Other rows are not stored.
        if (row >= n - 1 && row <= n + 1)
            m_lastTopSlotSprites[static_cast<size_t>(reel)][static_cast<size_t>(row - (n - 1))] = sprite;
    };
    for (int32_t row = 3; row <= n + 1; ++row) {
        std::vector<engine::Sprite> pictures = slots.getRandValidSlotSpriteFrames(kReels);
        // The result row: the prize on every reel, or three different pictures for a miss.
        if (row == n && !SlotMgr::IsEmpty(slotItem))
            if (auto prize = slots.getSlotSpriteFrame(slotItem)) pictures.assign(kReels, *prize);
        for (int32_t reel = 0; reel < kReels; ++reel) {
            std::optional<engine::Sprite> sprite;
            // When fewer pictures than reels were drawn, the remaining reels get no sprite instead
            // of a read past the end.
            if (static_cast<size_t>(reel) < pictures.size()) sprite = pictures[static_cast<size_t>(reel)];
            SetCell(reel, row, sprite);
            remember(reel, row, sprite);
        }
    }

    const float seconds = static_cast<float>(GameDefine::Current().SlotActionTime);
    // Moving up by n - 1 rows brings row n to where row 1 was at the start. With n = 20 that is 19
    // x 200 = 3800 units.
    const engine::Vector2 end{0, m_originPos.y + kRowHeight * static_cast<float>(n - 1)};
    for (int32_t reel = 0; reel < kReels; ++reel) {
        engine::RectTransform* strip = Strip(reel);
        if (!strip) {
            if (reel == kReels - 1 && callback) callback();
            continue;
        }
        // The reels start 0, 0.5 and 1 second after the call and each moves for the same time, so
        // the last one stops last. That is why the completion callback hangs on it alone.
        engine::Tween tween = engine::tweens::AnchorPos(*strip, end, seconds)
                                  .SetEase(engine::Ease::InOutSine)
                                  .SetDelay(kReelStagger * static_cast<float>(reel));
        if (reel == kReels - 1)
            tween.OnComplete([callback] {
                CrashlyticsMgr::Reported([&callback] {
                    if (callback) callback();
                });
            });
    }
}

void UISlot::OnLotteryFinish() {
    m_spinning = false;
    // The row is moved out and m_result left null, so no finished prize stays behind for a later
    // spin.
    const SlotMgr::SlotRow prize = std::exchange(m_result, nullptr);
    // During a guide a win shows only a toast. The early return skips the prize page, the miss
    // message and the SlotOnce event.
    if (GuideMgr::GetInstance().IsGuide()) {
        // The prize was granted with the spin; the page becomes usable again for after the guide.
        if (prize) ItemMgr::GetInstance().ShowItemToast(prize->itemId());
        EnableButtons(true);
        return;
    }
    // The page receives the row's key and looks the row up again by it, so KeyOf and getItemData
    // have to agree.
    if (prize)
        UIManager::GetInstance().ShowPage(std::string(UISlotGetReward::kClassName),
                                          engine::Value(SlotMgr::GetInstance().KeyOf(prize)));
    else
        PromptText::CreatePromptText("kq_slotfail");
    EnableButtons(true);
    UpdateShareAndAdButtons();
    // Sent after wins and misses alike, once the buttons work again.
    QEventSystem::SendEvent(GameEvent::SlotOnce, {engine::Value(std::string())});
}

// ---- widgets -----------------------------------------------------------------------------------

void UISlot::EnableButtons(bool enable) {
    for (engine::Button* button : {m_btnClose.Get(), m_btnCoinSlot.Get(), m_btnFreeSlot.Get()})
        if (button) button->interactable = enable;
}

void UISlot::UpdateShareAndAdButtons() {
    // The two conditions are opposites for whole numbers, so exactly one of them holds: 1 left
    // selects the free text, 0 the video picture.
    const int32_t left = PlayerMgr::GetInstance().GetData().spinRewardNum;
    PageWidgets::Show(m_textFreeSlot.Get(), left > 0);
    PageWidgets::Show(m_imgVideoSlot.Get(), left < 1);
}

void UISlot::OnUpdateAdBtnState(int32_t, const QEventSystem::Args&) {
    // True when a press can lead to a spin, either from a stored free spin or through a video that
    // is ready.
    const bool free =
        ADMgr::GetInstance().IsCanPlayVideo() || PlayerMgr::GetInstance().GetData().spinRewardNum > 0;
    TextExtension::SetText(m_imgVideoSlotText.Get(), free ? "kq_slot05" : "Video_buffing_01");
    PageWidgets::SetVideoButtonSprite(m_btnFreeSlot.Get(), free);
}

void UISlot::ShowSlotItems(bool visible, const std::vector<int32_t>& exclude) {
    // Excluded rows keep their present state whichever way the others go, and the row numbers
    // apply to every reel. Hiding with {1} leaves row 1 of each reel untouched. The picture's
    // parent is switched, so the whole cell goes with it.
    for (const auto& reel : m_slotItems)
        for (size_t row = 0; row < reel.size(); ++row) {
            if (std::find(exclude.begin(), exclude.end(), static_cast<int32_t>(row)) != exclude.end())
                continue;
            if (engine::Image* image = reel[row].Get())
                if (engine::Transform* cell = image->transform().parent())
                    cell->gameObject().SetActive(visible);
        }
}

void UISlot::onBtnClose(const std::string&) {
    CloseMe();
}
