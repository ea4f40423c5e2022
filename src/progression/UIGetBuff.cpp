/*
 * Grants a speed-cure boost, keeps the video button in step with ad availability and lights the
 * star badges. Refresh clears m_chosen and GetSpeedCureReward sets it; the claim button, the ad
 * answer and OnClosed all pay through that one method, so the first of them wins. OnOpened starts
 * the badge display, whose pulse, burst and timer run on as callbacks after it returns. Placed
 * effects are held in m_effectList or m_burst, and OnClosed hands back what is left.
 */
#include "progression/UIGetBuff.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/AtlasType.h"
#include "core/EffectName.h"
#include "core/GameEvent.h"
#include "core/GameTool.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "core/SoundMgr.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "services/ADMgr.h"
#include "services/ThirdPartMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"

namespace {
constexpr float kPulseScale = 1.5f;
constexpr float kPulseUp = 0.4f;
constexpr float kPulseDown = 0.1f;
constexpr double kBurstSeconds = 1.0;
}  // namespace

UIGetBuff::UIGetBuff() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
}

UIGetBuff::~UIGetBuff() {
    // Unregisters only what RegisterEvents put in place; a page destroyed before that step has
    // nothing to undo.
    if (!m_registered) return;
    QEventSystem::UnRegisterEvent(GameEvent::UpdateAdBtnState, this, &UIGetBuff::OnUpdateAdBtnState);
    QEventSystem::UnRegisterEvent(GameEvent::StartGuide, this, &UIGetBuff::OnStartGuide);
}

void UIGetBuff::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClaim =
        RegistBtnAndClick("bgImage/buttons/btn_claim", [this](const std::string& n) { OnBtnClaim(n); });
    m_btnDouble =
        RegistBtnAndClick("bgImage/buttons/btn_double", [this](const std::string& n) { OnBtnDouble(n); });
    m_btnDoubleText = RegistCompent<engine::Text>("bgImage/buttons/btn_double/Text");
    btn_reward_bg = RegistBtnAndClick(
        "bgImage/txt_reward_bg", [](const std::string&) {}, false);
    btn_item_bg = RegistBtnAndClick(
        "bgImage/item_bg", [](const std::string&) {}, false);
    // Badge names count from 1 and the array from 0: i = 1 finds reward01 and fills
    // m_badgeIcons[0].
    for (int32_t i = 1; i <= kBadges; ++i)
        m_badgeIcons[static_cast<size_t>(i - 1)] =
            RegistCompent<engine::Image>(fmt::format("bgImage/item_bg/reward0{}/icon_highlight", i));
}

void UIGetBuff::RegisterEvents() {
    UIBase::RegisterEvents();
    m_registered =
        QEventSystem::RegisterEvent(GameEvent::UpdateAdBtnState, this, &UIGetBuff::OnUpdateAdBtnState);
    QEventSystem::RegisterEvent(GameEvent::StartGuide, this, &UIGetBuff::OnStartGuide);
}

void UIGetBuff::Refresh() {
    UIBase::Refresh();
    m_chosen = false;
    for (const auto& badge : m_badgeIcons)
        if (engine::Image* image = badge.Get()) image->gameObject().SetActive(false);
    // The handler ignores both arguments, so it is called directly to set the button now rather
    // than at the next event.
    OnUpdateAdBtnState(0, {});
}

void UIGetBuff::OnOpened() {
    UIBase::OnOpened();
    UpdateHightIcons();
}

int32_t UIGetBuff::BadgeIndex(int32_t star) {
    return std::clamp(star, 1, kBadges);
}

void UIGetBuff::UpdateHightIcons() {
    const int32_t s = BadgeIndex(PlayerMgr::GetInstance().GetCurrnetStar());
    ResourceMgr& resources = ResourceMgr::GetInstance();
    // Badges below the current one light up at once: with s = 3 these are slots 0 and 1, while
    // slot 2 is left for the pulse below. With s = 1 the loop does nothing.
    for (int32_t i = 1; i < s; ++i) {
        engine::Image* badge = m_badgeIcons[static_cast<size_t>(i - 1)].Get();
        if (!badge) continue;
        badge->gameObject().SetActive(true);
        PlaceEffect(resources.LoadEffect(EffectName::Fx_Ui_GetBuffStar_02), badge);
    }
    engine::Image* current = m_badgeIcons[static_cast<size_t>(s - 1)].Get();
    if (!current) return;
    current->gameObject().SetActive(true);
    // The callbacks run later, so they hold a Ref and ask it again for the image instead of
    // keeping the raw pointer.
    engine::Ref<engine::Image> badge = current;
    Game::GameTool::PlayScaleAnimale(
        current->gameObject(), kPulseScale, kPulseUp, kPulseDown,
        [this, badge] {
            engine::Image* image = badge.Get();
            // The pulse may end after the page has closed; a burst loaded then would have missed
            // the clean-up in OnClosed.
            if (!isOpen || !image) return;
            if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::right, false);
            m_burst = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Ui_GetBuffStar_01);
            PlaceEffect(m_burst.Get(), image);
            // After kBurstSeconds the burst is swapped for the same effect the earlier badges
            // carry, and m_burst is emptied so that ReturnEffects does not recycle it a second
            // time.
            m_burstTimer = engine::Scheduler::Get().After(
                kBurstSeconds,
                [this, badge] {
                    if (engine::Image* target = badge.Get())
                        PlaceEffect(ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Ui_GetBuffStar_02),
                                    target);
                    if (engine::GameObject* done = m_burst.Get())
                        ResourceMgr::GetInstance().Recycle(done, true);
                    m_burst = nullptr;
                },
                {.owner = gameObject});
        },
        engine::Ease::OutSine, engine::Ease::InSine);
}

void UIGetBuff::PlaceEffect(engine::GameObject* effect, engine::Image* badge) {
    if (!effect || !badge) return;
    effect->transform().SetParent(&badge->transform(), false);
    effect->transform().SetLocalPosition({0, 0, 0});
    effect->SetActive(true);
    // The burst is tracked by m_burst alone; listing it here too would recycle it twice. This is
    // why m_burst must be set before the burst is passed in.
    if (effect != m_burst.Get()) m_effectList.emplace_back(effect);
}

void UIGetBuff::ReturnEffects() {
    // The timer is stopped first, so that it cannot place a new effect after the list has been
    // emptied.
    m_burstTimer.Dispose();
    ResourceMgr& resources = ResourceMgr::GetInstance();
    if (engine::GameObject* burst = m_burst.Get()) resources.Recycle(burst, true);
    m_burst = nullptr;
    for (const auto& ref : m_effectList)
        if (engine::GameObject* effect = ref.Get()) resources.Recycle(effect, true);
    m_effectList.clear();
}

void UIGetBuff::GetSpeedCureReward(int32_t second) {
    if (m_chosen) return;
    m_chosen = true;
    PlayerMgr& player = PlayerMgr::GetInstance();
    player.AddSpeedCureTime(static_cast<float>(second));
    // The drop grows with the star count at this moment: 1 star takes 3000, 3 stars take 5000.
    player.MinusHappy(1000 * player.GetCurrnetStar() + 2000, 0);
}

void UIGetBuff::OnBtnClaim(const std::string&) {
    GetSpeedCureReward(1);
    CloseMe();
}

void UIGetBuff::OnBtnDouble(const std::string&) {
    if (m_chosen) return;
    if (!ADMgr::GetInstance().IsCanPlayVideo()) {
        PromptText::CreatePromptText("Video_buffing_02");
        return;
    }
    ThirdPartTAEventTool::GetInstance().StartVideoEvent(VideoEventType::SpeedCure_video);
    ThirdPartMgr::ShowRewardedAd([this](bool isSuccess) { OnRewardAdResut(isSuccess); });
}

void UIGetBuff::OnRewardAdResut(bool isSuccess) {
    if (!isSuccess) {
        engine::log::Info("UIGetBuff: the video was not watched; no doubled boost");
        return;
    }
    ThirdPartTAEventTool::GetInstance().EndVideoEvent(VideoEventType::SpeedCure_video);
    // Answered after the page closed, the free minute is already granted.
    if (!m_chosen) {
        GetSpeedCureReward(2);
        CloseMe();
    }
    ADMgr::GetInstance().PlayVideoFinish(true);
}

void UIGetBuff::OnClosed() {
    if (!m_chosen) GetSpeedCureReward(1);
    ReturnEffects();
    UIBase::OnClosed();
}

void UIGetBuff::OnStartGuide(int32_t, const QEventSystem::Args&) {
    // The handler stays registered until destruction, so the event can also arrive while the page
    // is closed.
    if (isOpen) CloseMe();
}

void UIGetBuff::OnUpdateAdBtnState(int32_t, const QEventSystem::Args&) {
    const bool playable = ADMgr::GetInstance().IsCanPlayVideo();
    TextExtension::SetText(m_btnDoubleText.Get(), playable ? "DoubleReward" : "Video_buffing_01");
    PageWidgets::SetVideoButtonSprite(m_btnDouble.Get(), playable);
}
