#pragma once
// The prize wheel: a three-reel slot machine. A spin costs diamonds, uses the day's free spin or is
// paid by a rewarded video; the result is drawn by weight before the reels move and its prize is
// granted with the spin, so leaving the game while the reels turn loses nothing. The reels stop on
// it after about six seconds; a win then shows the prize page, a miss a toast. The page lives for
// the process once made.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/SlotMgr.h"
#include "ui/UIBase.h"

class UISlot final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UISlot";
    static constexpr int32_t kReels = 3;
    static constexpr float kRowHeight = 200;
    static constexpr float kReelStagger = 0.5f;

    UISlot();
    ~UISlot() override;

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override;
    void OnTouchUp(engine::GameObject* go) override;

    void OnBtnGetCoinSlot(const std::string& btnName);
    void OnBtnGetFreeSlot(const std::string& btnName);
    void PlayComplete(bool isSuc);
    void onBtnClose(const std::string& btnName);
    void OnUpdateAdBtnState(int32_t key, const QEventSystem::Args& param);
    void UpdateReward();
    void ShowSlotItems(bool visible, const std::vector<int32_t>& exclude);

    // The spin's result before any reel moves: the first spin ever and the one after two misses
    // in a row always win. None is a miss.
    SlotMgr::SlotRow GetRandomSlotResultItem();
    void DoGetLotteryOnce();
    void ShowLotteryAction(const SlotMgr::SlotRow& slotItem, std::function<void()> callback);
    void OnLotteryFinish();
    void UpdateShareAndAdButtons();
    void EnableButtons(bool enable);
    bool IsSpinning() const { return m_spinning; }

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnCoinSlot;
    engine::Ref<engine::Button> m_btnFreeSlot;
    engine::Ref<engine::Image> m_imgVideoSlot;
    engine::Ref<engine::Text> m_imgVideoSlotText;
    engine::Ref<engine::Text> m_textFreeSlot;
    engine::Ref<engine::Text> m_txtCostDiamond;
    std::vector<engine::Ref<engine::RectTransform>> m_slotItemBgs;
    // [reel][row]: the picture of each reel cell.
    std::vector<std::vector<engine::Ref<engine::Image>>> m_slotItems;
    std::array<std::array<std::optional<engine::Sprite>, 3>, kReels> m_lastTopSlotSprites{};
    engine::Vector2 m_originPos{0, 0};

  private:
    void MakeReelCells();
    engine::RectTransform* Strip(int32_t reel) const;
    void SetCell(int32_t reel, int32_t row, const std::optional<engine::Sprite>& sprite);
    // Grants a won prize at once, with the diamond event for diamonds.
    static void GrantPrize(const SlotMgr::SlotRow& prize);

    SlotMgr::SlotRow m_result;
    bool m_spinning = false;
    bool m_registered = false;
};
