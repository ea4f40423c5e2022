/*
 * Fills the page's labels, level bar and department list from the level, player and department
 * managers, and keeps no copy of their values. Refresh redraws everything; after that each game
 * event redraws just the parts its handler calls, reading the managers again and ignoring the
 * event's arguments. The update methods work on the refs that RegisterComponents fills, so it has
 * to run before them. RegisterEvents and the destructor form a pair and must list the same events
 * and handlers.
 */
#include "ui/UIOverview.h"

#include <string>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/LevelMgr.h"
#include "core/PlayerMgr.h"
#include "engine/base/Format.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageMgr.h"
#include "ui/OverviewItemCell.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"

namespace {

// A label's format text with {0} = the text of another key.
std::string LabelText(const char* formatKey, const std::string& valueKey) {
    LanguageMgr& lang = LanguageMgr::GetInstance();
    return engine::Format(lang.GetLanguageText(formatKey), lang.GetLanguageText(valueKey));
}

}  // namespace

UIOverview::UIOverview() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

// Each registration carries this page's pointer, so every one made in RegisterEvents is taken back
// here; one left behind could be called on a destroyed page. A new event needs a line in both
// places.
UIOverview::~UIOverview() {
    QEventSystem::UnRegisterEvent(GameEvent::ExpChanged, this, &UIOverview::OnExpChanged);
    QEventSystem::UnRegisterEvent(GameEvent::PlayerLevelUp, this, &UIOverview::OnPlayerLevelUp);
    QEventSystem::UnRegisterEvent(GameEvent::UnlockDepartment, this, &UIOverview::OnUnlockDepartment);
}

void UIOverview::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    // Two components of the same object: the slider ref serves to show or hide the bar, the tween
    // ref to move its value.
    m_slider_level = RegistCompent<engine::Slider>("bgImage/progress");
    m_sliderTween = RegistCompent<TweenSlider>("bgImage/progress");
    m_departList = RegistCompent<VerticalScrollMove>("bgImage/depart_scroll");
    m_hospital_name = RegistCompent<engine::Text>("bgImage/namebase01/hospital_name");
    m_director_name = RegistCompent<engine::Text>("bgImage/namebase02/director_name");
    m_rank_name = RegistCompent<engine::Text>("bgImage/namebase03/rank_name");
    m_nextRankLv = RegistCompent<engine::Text>("bgImage/levelup_desc");
    m_playerLv = RegistCompent<engine::Text>("bgImage/level_num");
}

void UIOverview::RegisterEvents() {
    UIBase::RegisterEvents();
    QEventSystem::RegisterEvent(GameEvent::ExpChanged, this, &UIOverview::OnExpChanged);
    QEventSystem::RegisterEvent(GameEvent::PlayerLevelUp, this, &UIOverview::OnPlayerLevelUp);
    QEventSystem::RegisterEvent(GameEvent::UnlockDepartment, this, &UIOverview::OnUnlockDepartment);
}

void UIOverview::Refresh() {
    UIBase::Refresh();
    UpdateDeanBasicInfo();
    UpdateNextRankLevel();
    InitDepartItemList();
    UpdateLevelProgress();
}

void UIOverview::OnUIViewOpened() {
    UIBase::OnUIViewOpened();
}

void UIOverview::UpdateDeanBasicInfo() {
    TextExtension::SetText(m_hospital_name.Get(), LabelText("h_overview_02", "h_hospitalname_01"));
    TextExtension::SetText(m_director_name.Get(), LabelText("h_overview_03", "h_name_man_05"));
    // The rank number becomes the tail of a text key, so a new rank level also needs its own
    // h_rankname_ text.
    const std::string rankKey =
        "h_rankname_" + CSUtils::IntToTwoLengthString(LevelMgr::GetInstance().GetRankLevel());
    TextExtension::SetText(m_rank_name.Get(), LabelText("h_overview_04", rankKey));
}

void UIOverview::UpdateNextRankLevel() {
    const LevelMgr& levels = LevelMgr::GetInstance();
    const bool top = levels.IsMaxRankLevel();
    // Visibility is set both ways on each call, so a page that is drawn again always matches the
    // current rank. At the top rank the method ends before it asks for a rank that does not exist;
    // otherwise rank 3, say, shows the condition of rank 4.
    PageWidgets::Show(m_nextRankLv, !top);
    PageWidgets::Show(m_slider_level, !top);
    if (top) return;
    const int32_t next = levels.GetRankLevelCondition(levels.GetRankLevel() + 1);
    TextExtension::SetText(m_nextRankLv.Get(),
                           engine::Format(LanguageMgr::GetInstance().GetLanguageText("h_overview_05"), next));
}

void UIOverview::UpdateDeanInfo() {
    UpdateDeanBasicInfo();
    UpdateNextRankLevel();
}

void UIOverview::UpdateLevelProgress() {
    PlayerMgr& player = PlayerMgr::GetInstance();
    const int32_t level = player.GetLevel();
    PageWidgets::SetText(m_playerLv.Get(), "LV." + std::to_string(level));
    // Leaves before level + 1 is looked up. The bar is filled with a duration of 0 here, not with
    // the usual slide.
    if (player.IsMaxLevel()) {
        PageWidgets::SetText(m_playerLv.Get(), "LV.Max");
        if (TweenSlider* bar = m_sliderTween.Get()) bar->SetValue(1.0f, {}, 0);
        return;
    }
    // A level whose next step needs no experience (the table's end) shows a full bar instead of
    // dividing by zero.
    const int64_t need = LevelMgr::GetInstance().GetLevelUpExp(level + 1);
    // With 30 experience and 120 needed the bar goes to 0.25. The casts come before the division
    // because the integer quotient 30 / 120 would be 0.
    const float value =
        need > 0
            ? static_cast<float>(static_cast<double>(player.GetData().playerExp) / static_cast<double>(need))
            : 1.0f;
    ShowSliderTweenProgress(value);
}

void UIOverview::ShowSliderTweenProgress(float value, std::function<void()> callback) {
    // Without a bar the callback is dropped and never runs, so a caller must not depend on it.
    if (TweenSlider* bar = m_sliderTween.Get()) bar->SetValue(value, std::move(callback), kBarSeconds);
}

void UIOverview::InitDepartItemList() {
    VerticalScrollMove* list = m_departList.Get();
    if (!list) return;
    // Refresh and the unlock handler both reach this point with a list that may already hold rows,
    // so the old ones go first.
    list->RemoveAllItems();
    list->InitListData<OverviewItemCell>(DepartmentMgr::GetInstance().GetTotalDepartmentCount());
}

void UIOverview::ReInitDepartItemList() {
    if (VerticalScrollMove* list = m_departList.Get()) list->RemoveAllItems();
    InitDepartItemList();
}

void UIOverview::OnExpChanged(int32_t, const QEventSystem::Args&) {
    UpdateLevelProgress();
}

// Covers the names and the rank lines; the level number and its bar are redrawn by OnExpChanged.
void UIOverview::OnPlayerLevelUp(int32_t, const QEventSystem::Args&) {
    UpdateDeanBasicInfo();
    UpdateNextRankLevel();
}

void UIOverview::OnUnlockDepartment(int32_t, const QEventSystem::Args&) {
    ReInitDepartItemList();
}

void UIOverview::OnBtnClose(const std::string&) {
    CloseMe();
}
