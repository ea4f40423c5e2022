/*
 * Lets the player shorten a running build and shows its progress until it ends. Refresh copies the
 * page data, sets the button texts and starts a one-second timer, whose UpdateTimerFunc redraws
 * the time and closes the page when the build is done. Both speed-up buttons lead to
 * SpeedUpUnlockOnce, the diamond one directly and the video one through the ad's callback. The
 * time left is computed afresh from the region or department record at each use, so changes made
 * elsewhere show at the next tick.
 */
#include "progression/UIUnlockSpeedup.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <memory>
#include <variant>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/SoundMgr.h"
#include "data/GlobalConfig.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/RegionDataMgr.h"
#include "localisation/LanguageMgr.h"
#include "services/ADMgr.h"
#include "services/ThirdPartMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"

namespace {
const Config::GlobalConfig& Tuning() {
    return Config::GlobalConfig::getInstace();
}
}  // namespace

UIUnlockSpeedup::UIUnlockSpeedup() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
}

// m_registered holds what RegisterEvent returned, so a page that never registered does not
// unregister.
UIUnlockSpeedup::~UIUnlockSpeedup() {
    if (m_registered)
        QEventSystem::UnRegisterEvent(GameEvent::UpdateAdBtnState, this,
                                      &UIUnlockSpeedup::OnUpdateAdBtnState);
}

void UIUnlockSpeedup::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    m_btnVideoSpeed =
        RegistBtnAndClick("bgImage/buttons/btn_video", [this](const std::string& n) { OnBtnVideoSpeed(n); });
    m_btnDiamondSpeed = RegistBtnAndClick("bgImage/buttons/btn_diamond",
                                          [this](const std::string& n) { OnBtnDiamondSpeed(n); });
    m_txtDiamond = RegistCompent<engine::Text>("bgImage/buttons/btn_diamond/txt_diamond");
    m_txtDiamondDesc = RegistCompent<engine::Text>("bgImage/buttons/btn_diamond/txt_diamondDesc");
    m_txtViedoDesc = RegistCompent<engine::Text>("bgImage/buttons/btn_video/txt_videoDesc");
    m_txtUnlockDesc = RegistCompent<engine::Text>("bgImage/txt_unlockDesc");
    m_sliderTime = RegistCompent<engine::Text>("bgImage/slider_time/time_text");
    m_slider = RegistCompent<engine::Slider>("bgImage/slider_time");
}

void UIUnlockSpeedup::RegisterEvents() {
    UIBase::RegisterEvents();
    m_registered =
        QEventSystem::RegisterEvent(GameEvent::UpdateAdBtnState, this, &UIUnlockSpeedup::OnUpdateAdBtnState);
}

void UIUnlockSpeedup::Refresh() {
    UIBase::Refresh();
    // A video asked for in an earlier showing no longer counts, as the page may now be about
    // another build.
    m_videoAsked = false;
    // The pointer form of any_cast gives null for a record of another type instead of throwing.
    // The defaults of UnLockSpeedData then apply: a department with id 0.
    const UnLockSpeedData* data = m_pageData.IsRecord()
                                      ? std::any_cast<UnLockSpeedData>(
                                            std::get<std::shared_ptr<const std::any>>(m_pageData.Raw()).get())
                                      : nullptr;
    unLockSpeedData = data ? *data : UnLockSpeedData{};
    UpdateSpeedUpBtnTime();
    UpdateDescAndCdProgress();
    // Called directly so that the video button is right without waiting for an event. It runs last
    // because it may replace the video text that UpdateSpeedUpBtnTime has just set.
    OnUpdateAdBtnState(0, {});
}

void UIUnlockSpeedup::OnOpened() {
    UIBase::OnOpened();
    GuideMgr& guide = GuideMgr::GetInstance();
    if (guide.GetCurrentGuideType() == GuideType::UnlockDepartLounge) guide.ContinueGuide();
}

void UIUnlockSpeedup::Hide() {
    // Ends the one-second timer with the showing; UpdateDescAndCdProgress starts a new one at the
    // next Refresh.
    m_iDisposable.Dispose();
    UIBase::Hide();
}

void UIUnlockSpeedup::UpdateUnlockInfo() {
    UpdateSpeedUpBtnTime();
    UpdateDescAndCdProgress();
}

void UIUnlockSpeedup::UpdateSpeedUpBtnTime() {
    PageWidgets::SetText(m_txtDiamond.Get(), fmt::format("x{}", Tuning().Accelate_building_diamond));
    TextExtension::SetText(m_txtDiamondDesc.Get(), "h_unlock_region_07",
                           std::to_string(Tuning().Accelate_building_diamond_time));
    TextExtension::SetText(m_txtViedoDesc.Get(), "h_unlock_region_08",
                           std::to_string(Tuning().Accelate_building_video_time));
}

void UIUnlockSpeedup::UpdateDescAndCdProgress() {
    // The old timer is dropped first, so repeated calls leave one running and not several.
    m_iDisposable.Dispose();
    m_iDisposable = engine::Scheduler::Get().Every(1.0, [this](int64_t) { UpdateTimerFunc(); },
                                                   {.owner = gameObject, .onlyWhileActive = true});
    UpdateTimerFunc();
}

void UIUnlockSpeedup::UpdateTimerFunc() {
    if (unLockSpeedData.isRegion)
        UpdateRegionCdTime();
    else
        UpdateDepartmentCdTime();
    const engine::Slider* slider = m_slider.Get();
    // The slider was set just above, and a value of 1 is taken as the end of the build; a page
    // without a slider asks SecondsLeft instead. The isOpen test keeps CloseMe from being called
    // on a page that is not open.
    if ((slider ? slider->value() >= 1 : SecondsLeft() < 1) && isOpen) CloseMe();
}

// Speed-ups are kept apart from the end time and subtracted here: with UnLockTime 10000, a clock
// of 9000 and SpeedUpTime 600, 400 seconds are left. With SpeedUpTime 1200 the sum is -200 and is
// raised to 0.
int64_t UIUnlockSpeedup::SecondsLeft() const {
    const int64_t now = PlayerMgr::GetInstance().GameClockSeconds();
    const int32_t id = unLockSpeedData.id;
    if (unLockSpeedData.isRegion) {
        RegionDataMgr& regions = RegionDataMgr::GetInstance();
        if (!regions.HasRegionData(id)) return 0;
        const RegionData& record = regions.GetRegionData(id);
        return std::max<int64_t>(0, record.UnLockTime - now - record.SpeedUpTime);
    }
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    const auto type = static_cast<DepartmentType>(id);
    if (!departments.HasDepartmentData(type)) return 0;
    const DepartmentData& record = departments.GetDepartmentData(type);
    return std::max<int64_t>(0, record.UnLockTime - now - record.SpeedUpTime);
}

// A build from 1000 to 2200 with 300 left gives (1200 - 300) / 1200 = 0.75. More time left than
// the whole length would give a negative part, which is held at 0.
double UIUnlockSpeedup::BuildProgress(int64_t start, int64_t end, int64_t left) {
    if (left < 1) return 1;
    const int64_t length = end - start;
    if (length <= 0) return 1;
    return std::clamp(static_cast<double>(length - left) / static_cast<double>(length), 0.0, 1.0);
}

void UIUnlockSpeedup::ShowCdTime(int64_t start, int64_t end, int64_t left, const std::string& name) {
    // Limited before the cast, since a value beyond 32 bits would not survive the narrowing.
    const std::string time =
        CSUtils::AutoChangeSecondsFormat(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)));
    PageWidgets::SetText(m_sliderTime.Get(), time);
    if (engine::Slider* slider = m_slider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(BuildProgress(start, end, left)));
    const std::string desc = LanguageMgr::GetInstance().GetLanguageText("h_unlock_region_06");
    PageWidgets::SetText(m_txtUnlockDesc.Get(), engine::TryFormat(desc, name, time).value_or(desc));
}

void UIUnlockSpeedup::UpdateRegionCdTime() {
    RegionDataMgr& regions = RegionDataMgr::GetInstance();
    const int32_t id = unLockSpeedData.id;
    const std::string pattern = LanguageMgr::GetInstance().GetLanguageText("h_unlock_region_09");
    const std::string name = engine::TryFormat(pattern, id).value_or(pattern);
    if (!regions.HasRegionData(id)) {
        // Zeros make BuildProgress return 1, so a region without a record leads UpdateTimerFunc to
        // close the open page.
        ShowCdTime(0, 0, 0, name);
        return;
    }
    const RegionData& record = regions.GetRegionData(id);
    ShowCdTime(record.StartUnLockTime, record.UnLockTime, SecondsLeft(), name);
}

void UIUnlockSpeedup::UpdateDepartmentCdTime() {
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    const auto type = static_cast<DepartmentType>(unLockSpeedData.id);
    if (!departments.HasDepartmentData(type)) {
        ShowCdTime(0, 0, 0, "");
        return;
    }
    const DepartmentData& record = departments.GetDepartmentData(type);
    ShowCdTime(record.StartUnLockTime, record.UnLockTime, SecondsLeft(), departments.GetDepartmentName(type));
}

// Hands the minutes on as seconds, 20 becoming 1200, and redraws at once. That redraw may close
// the page, so code after a call must not count on isOpen being unchanged.
void UIUnlockSpeedup::SpeedUpUnlockOnce(int32_t minutes) {
    const int32_t seconds = minutes * 60;
    if (unLockSpeedData.isRegion)
        RegionDataMgr::GetInstance().UnLockSpeedUp(unLockSpeedData.id, seconds);
    else
        DepartmentDataMgr::GetInstance().UnLockSpeedUp(static_cast<DepartmentType>(unLockSpeedData.id),
                                                       seconds);
    UpdateTimerFunc();
}

void UIUnlockSpeedup::OnBtnDiamondSpeed(const std::string&) {
    // The build may have ended since the last refresh: nothing is charged for it.
    if (SecondsLeft() < 1) {
        UpdateTimerFunc();
        return;
    }
    PlayerMgr& player = PlayerMgr::GetInstance();
    // The purchase object lives until the end of the method and so spans both the charge and the
    // speed-up. A failed charge returns before any time is taken off.
    const auto purchase = player.BeginPurchase();
    if (!player.ConsumeDiamond(Tuning().Accelate_building_diamond)) return;
    SpeedUpUnlockOnce(Tuning().Accelate_building_diamond_time);
}

void UIUnlockSpeedup::OnBtnVideoSpeed(const std::string&) {
    if (SecondsLeft() < 1) {
        UpdateTimerFunc();
        return;
    }
    // Checked at the tap, as the state drawn on the button may be older.
    if (!ADMgr::GetInstance().IsCanPlayVideo()) {
        PromptText::CreatePromptText("Video_buffing_02");
        return;
    }
    // Set before the ad is shown, so that an answer arriving at once is accepted too.
    m_videoAsked = true;
    ThirdPartTAEventTool::GetInstance().StartVideoEvent(unLockSpeedData.isRegion
                                                            ? VideoEventType::UnlockRegionSpeed_video
                                                            : VideoEventType::UnlockDepartSpeed_video);
    ThirdPartMgr::ShowRewardedAd([this](bool isSuccess) { RewardResut(isSuccess); });
}

void UIUnlockSpeedup::RewardResut(bool isSuccess) {
    if (!isSuccess) {
        engine::log::Info("UIUnlockSpeedup: the video was not watched; the build keeps its time");
        return;
    }
    ThirdPartTAEventTool::GetInstance().EndVideoEvent(unLockSpeedData.isRegion
                                                          ? VideoEventType::UnlockRegionSpeed_video
                                                          : VideoEventType::UnlockDepartSpeed_video);
    // One speed-up per video asked, and only for the build the page still shows.
    if (m_videoAsked && isOpen) {
        m_videoAsked = false;
        SpeedUpUnlockOnce(Tuning().Accelate_building_video_time);
    }
    // The sound and the cool-down follow a watched video even when the page has closed and no
    // speed-up was given.
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::ui_get_reward, false);
    ADMgr::GetInstance().PlayVideoFinish(true);
}

void UIUnlockSpeedup::OnBtnClose(const std::string&) {
    CloseMe();
}

// Both parameters are ignored and the state is read from ADMgr, which is why Refresh can pass 0
// and empty arguments.
void UIUnlockSpeedup::OnUpdateAdBtnState(int32_t, const QEventSystem::Args&) {
    const bool playable = ADMgr::GetInstance().IsCanPlayVideo();
    if (playable)
        TextExtension::SetText(m_txtViedoDesc.Get(), "h_unlock_region_08",
                               std::to_string(Tuning().Accelate_building_video_time));
    else
        TextExtension::SetText(m_txtViedoDesc.Get(), "Video_buffing_01");
    PageWidgets::SetVideoButtonSprite(m_btnVideoSpeed.Get(), playable);
}
