/*
 * Runs a two-tab page in which MissionsMgr holds the mission data and the page holds only what is
 * shown. The first Refresh builds both lists and selects the daily tab. After that, tab buttons
 * and swipes go through SwitchToMission, which sets the mission type that the countdown in Update
 * works from. The handlers added in RegisterEvents redraw a list or the red dots when the manager
 * reports a change. The weekly list is cloned from the daily one on demand, so code that uses it
 * has to allow for null.
 */
#include "progression/UIMission.h"

#include <cmath>
#include <exception>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectLayout.h"
#include "progression/MissionItemCell.h"
#include "progression/MissionsMgr.h"
#include "services/CrashlyticsMgr.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"
#include "ui/UIEvent.h"
#include "ui/UIHelp.h"
#include "ui/UIManager.h"

namespace {

constexpr int32_t kSecondsPerDay = 86400;

// Gives 0 when the image or its rect is missing, so a missing tab image records a zero height and
// does not fail.
float HeightOf(const engine::Image* image) {
    const engine::RectTransform* rect = image ? image->gameObject().rectTransform() : nullptr;
    return rect ? engine::RectLayout::GetRect(*rect).height : 0.0f;
}

// Changes the vertical axis only; a missing image or rect is skipped without notice.
void SetHeight(engine::Image* image, float height) {
    engine::RectTransform* rect = image ? image->gameObject().rectTransform() : nullptr;
    if (rect) engine::RectLayout::SetSizeWithCurrentAnchors(*rect, engine::RectAxis::Vertical, height);
}

// The row class is fixed by the template argument, so the caller must match it to the list's
// mission type. The null check lets callers pass a Get() result directly.
template <class Cell>
void Build(VerticalScrollMove* view, int32_t count) {
    if (view) view->InitListData<Cell>(count);
}

}  // namespace

UIMission::UIMission() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

// Mirrors RegisterEvents entry by entry. The registrations carry this page's address, so a handler
// added there needs its counterpart here or an event could reach a destroyed page.
UIMission::~UIMission() {
    QEventSystem::UnRegisterEvent(GameEvent::MissionExpChanged, this, &UIMission::OnMissionExpChanged);
    QEventSystem::UnRegisterEvent(GameEvent::MissionStateChanged, this, &UIMission::OnMissionStateChanged);
    QEventSystem::UnRegisterEvent(GameEvent::MissionExpRewardBoxAccepted, this,
                                  &UIMission::OnMissionExpRewardBoxAccepted);
}

// ---- lifecycle ---------------------------------------------------------------------------------

void UIMission::Awake() {
    UIBase::Awake();
    UpdateIphoneXAdjust();
}

void UIMission::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btn_close = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    m_btn_daily = RegistBtnAndClick(
        "bgImage/btn_today", [this](const std::string& n) { OnBtnTabDaily(n); }, false);
    m_btn_weekly = RegistBtnAndClick(
        "bgImage/btn_week", [this](const std::string& n) { OnBtnTabWeekly(n); }, false);
    m_btn_help = RegistBtnAndClick("bgImage/img_top_bg/exp_reward/btn_help",
                                   [this](const std::string& n) { OnBtnHelp(n); });
    // Each tab's image is looked up on the same object as its button, so the later height changes
    // resize the button's own rect.
    m_tabDailyImg = RegistCompent<engine::Image>("bgImage/btn_today");
    m_tabWeeklyImg = RegistCompent<engine::Image>("bgImage/btn_week");
    m_daliyRedDot = RegistCompent<engine::Image>("bgImage/btn_today/img_dot");
    m_weeklyRedDot = RegistCompent<engine::Image>("bgImage/btn_week/img_dot");
    if (engine::Transform* top = FindChild("bgImage/img_top_bg")) {
        AddToWidgetsDict(top);
        m_img_top_bg = top->gameObject().rectTransform();
    }
    m_txt_cd_desc = RegistCompent<engine::Text>("bgImage/img_top_bg/cd_bg/txt_cd_desc");
    m_txt_cd_time = RegistCompent<engine::Text>("bgImage/img_top_bg/cd_bg/txt_cd_time");
    m_dailyList =
        RegistCompent<VerticalScrollMove>("img_items_bg/scroll_page/Viewport/Content/mission_scroll");
    m_scrollPage = RegistCompent<ScrollPage>("img_items_bg/scroll_page");
    // The template shows the daily tab selected.
    m_selectTabHeight = HeightOf(m_tabDailyImg.Get());
    // Both heights have to be read before the first SwitchToMission, which resizes the two tabs
    // from these very values.
    m_normalTabHeight = HeightOf(m_tabWeeklyImg.Get());
    if (ScrollPage* pager = m_scrollPage.Get()) pager->SetEnabled(true);
    // Agrees with the template's daily selection: the selected tab cannot be tapped, the other one
    // can.
    if (engine::Button* daily = m_btn_daily.Get()) daily->interactable = false;
    if (engine::Button* weekly = m_btn_weekly.Get()) weekly->interactable = true;
    m_expReward = AddCompentInChildren<MissionExpReward>("bgImage/img_top_bg/exp_reward");
}

void UIMission::RegisterEvents() {
    UIBase::RegisterEvents();
    QEventSystem::RegisterEvent(GameEvent::MissionExpChanged, this, &UIMission::OnMissionExpChanged);
    QEventSystem::RegisterEvent(GameEvent::MissionStateChanged, this, &UIMission::OnMissionStateChanged);
    QEventSystem::RegisterEvent(GameEvent::MissionExpRewardBoxAccepted, this,
                                &UIMission::OnMissionExpRewardBoxAccepted);
}

// Data first, widgets second: the manager brings its missions up to date before any list is
// counted or any dot is set. The lists are built on the first showing only, so a later showing
// keeps its tab and rows, apart from a height change.
void UIMission::Refresh() {
    UIBase::Refresh();
    MissionsMgr& missions = MissionsMgr::GetInstance();
    missions.CheckToResetMissionData();
    missions.UpdateUncontinuableMissions();
    if (!m_init) {
        m_init = true;
        // Weekly goes first because MakeWeeklyList clones the daily list. With the daily rows
        // already built, the clone would be taken from a filled list.
        InitMissionItemList(MissionType::Weekly);
        InitMissionItemList(MissionType::Daily);
        SwitchToMission(MissionType::Daily);
    }
    // Comes after the build, since a height change rebuilds through UpdateMissionItemList and
    // needs the lists to exist.
    UpdateMissionListHeight();
    UpdateRedDotWithType(MissionType::Daily);
    UpdateRedDotWithType(MissionType::Weekly);
}

// The base announces the page (its ready event is the page's own).
void UIMission::OnUIViewOpened() {
    UIBase::OnUIViewOpened();
}

void UIMission::OnOpened() {
    UIBase::OnOpened();
}

void UIMission::Hide() {
    UIBase::Hide();
}

void UIMission::Update() {
    UpdateCdTime();
}

// ---- lists -------------------------------------------------------------------------------------

VerticalScrollMove* UIMission::ListOf(MissionType type) const {
    if (type == MissionType::Daily) return m_dailyList.Get();
    if (type == MissionType::Weekly) return m_weeklyList.Get();
    return nullptr;
}

// The weekly list is a copy of the daily one, one page to its right in the scroll area.
void UIMission::MakeWeeklyList() {
    VerticalScrollMove* daily = m_dailyList.Get();
    // Makes repeated calls harmless: once the copy exists it is kept, and without a daily list
    // there is nothing to clone.
    if (!daily || m_weeklyList) return;
    engine::GameObject& copy = engine::Engine::Current().Service<engine::Assets>().Instantiate(
        daily->gameObject(), daily->transform().parent());
    copy.SetName("mission_scroll_weekly");
    m_weeklyList = copy.GetComponent<VerticalScrollMove>();
    const engine::RectTransform* from = daily->gameObject().rectTransform();
    if (engine::RectTransform* to = copy.rectTransform(); from && to) {
        const engine::Vector2 p = from->anchoredPosition;
        // The offset is the daily list's own width. With the daily list at x = 10 and 700 wide,
        // the copy lands at x = 710 with the same y.
        to->anchoredPosition = engine::Vector2{p.x + engine::RectLayout::GetRect(*from).width, p.y};
    }
}

void UIMission::InitMissionItemList(MissionType type) {
    const auto* list = MissionsMgr::GetInstance().GetUserMissionList(type);
    // Without a mission list from the manager the rows on screen stay as they are.
    if (!list) return;
    const auto count = static_cast<int32_t>(list->size());
    if (type == MissionType::Daily) {
        Build<DailyMissionItemCell>(m_dailyList.Get(), count);
    } else if (type == MissionType::Weekly) {
        // On a repeated call the weekly list already exists and MakeWeeklyList leaves it alone, so
        // its old rows have to be removed here before the new build.
        if (VerticalScrollMove* weekly = m_weeklyList.Get()) weekly->RemoveAllItems();
        MakeWeeklyList();
        Build<WeeklyMissionItemCell>(m_weeklyList.Get(), count);
    }
}

// A claim closes its gap by sliding the rows below it up; any other change rebuilds the list. A
// list scrolled away from its top is rebuilt too: the slide expects the rows as first laid out.
void UIMission::UpdateMissionItemList(MissionType type, int32_t /*index*/) {
    MissionsMgr& missions = MissionsMgr::GetInstance();
    const auto* list = missions.GetUserMissionList(type);
    if (!list) return;
    const auto count = static_cast<int32_t>(list->size());
    // A weekly list made here is built from the current data straight away, so there is no slide
    // or removal to do.
    if (type == MissionType::Weekly && !m_weeklyList) {
        MakeWeeklyList();
        Build<WeeklyMissionItemCell>(m_weeklyList.Get(), count);
        return;
    }
    VerticalScrollMove* view = ListOf(type);
    if (!view) return;
    // A value of 0 or more is the row of a claim that has not been shown yet; -1 means there is
    // none.
    const int32_t accepted = missions.GetAcceptIndex(type);
    if (view->GetCount() > 0 && accepted >= 0) {
        // The index is used up before choosing between slide and rebuild. Left set, the next
        // unrelated change would slide the rows again.
        missions.SetAcceptIndex(type, -1);
        if (view->upIndex == 0) {
            view->UpdateMovePos(accepted);
            return;
        }
    }
    view->RemoveAllItems();
    if (type == MissionType::Daily)
        Build<DailyMissionItemCell>(view, count);
    else
        Build<WeeklyMissionItemCell>(view, count);
}

// Fits both lists to the height of the scroll area. A changed height also needs the rows laid out
// again, so each resized list goes through UpdateMissionItemList.
void UIMission::UpdateMissionListHeight() {
    const engine::RectTransform* area = m_scrollPage ? m_scrollPage->gameObject().rectTransform() : nullptr;
    if (!area) return;
    const float h = engine::RectLayout::GetRect(*area).height;
    for (MissionType type : {MissionType::Daily, MissionType::Weekly}) {
        VerticalScrollMove* view = ListOf(type);
        engine::RectTransform* rect = view ? view->gameObject().rectTransform() : nullptr;
        // A list that already has the right height is skipped, which spares it a rebuild on every
        // Refresh.
        if (!rect || engine::RectLayout::GetRect(*rect).height == h) continue;
        engine::RectLayout::SetSizeWithCurrentAnchors(*rect, engine::RectAxis::Vertical, h);
        UpdateMissionItemList(type);
    }
}

// ---- tabs --------------------------------------------------------------------------------------

void UIMission::SwitchToMission(MissionType type) {
    // "Open" here means the tab can still be opened, so it is true for the tab that is not
    // selected. For Daily, dailyOpen is false: the daily button is off and has the selected
    // height, while the weekly button is on and has the normal height.
    const bool dailyOpen = type == MissionType::Weekly;
    const bool weeklyOpen = type == MissionType::Daily;
    if (engine::Button* daily = m_btn_daily.Get()) daily->interactable = dailyOpen;
    if (engine::Button* weekly = m_btn_weekly.Get()) weekly->interactable = weeklyOpen;
    SetHeight(m_tabDailyImg.Get(), dailyOpen ? m_normalTabHeight : m_selectTabHeight);
    SetHeight(m_tabWeeklyImg.Get(), weeklyOpen ? m_normalTabHeight : m_selectTabHeight);
    TextExtension::SetText(m_txt_title.Get(),
                           type == MissionType::Daily ? "kq_bonusmission12" : "kq_bonusmission13");
    UpdateMissionResetCdTime(type);
    UpdateMissionExpRewardProgress(type);
    // Second chance for the weekly list, in case it could not be made during the first Refresh.
    if (!m_weeklyList) InitMissionItemList(MissionType::Weekly);
    HideBubble();
    // From here on UpdateCdTime counts for this type; until the first switch the type is Unkonwn
    // and the countdown stays idle.
    m_curMisionType = type;
    // Drops a wait at zero that belonged to the previous tab, so the next Update asks for the
    // remaining time of the new one.
    m_zeroWait = false;
}

void UIMission::UpdateMissionResetCdTime(MissionType type) {
    TextExtension::SetText(m_txt_cd_desc.Get(),
                           type == MissionType::Daily ? "kq_bonusmission14" : "kq_bonusmission15");
}

void UIMission::UpdateMissionExpRewardProgress(MissionType type) {
    if (MissionExpReward* bar = m_expReward.Get()) bar->InitWithMissionType(type);
}

// Also called by OnEndDrag with an empty name, so the name must not be relied on. The same holds
// for OnBtnTabWeekly.
void UIMission::OnBtnTabDaily(const std::string&) {
    SwitchToMission(MissionType::Daily);
    if (ScrollPage* pager = m_scrollPage.Get()) pager->LastPage(true);
}

void UIMission::OnBtnTabWeekly(const std::string&) {
    SwitchToMission(MissionType::Weekly);
    if (ScrollPage* pager = m_scrollPage.Get()) pager->NextPage(true);
}

void UIMission::OnBtnHelp(const std::string&) {
    UIManager::GetInstance().ShowPage<UIHelp>(engine::Value(std::string("Missions")));
}

void UIMission::OnBtnClose(const std::string&) {
    CloseMe();
}

// ---- swipe -------------------------------------------------------------------------------------

void UIMission::OnTouchDown(engine::GameObject* object) {
    UIBase::OnTouchDown(object);
    HideBubble();
}

void UIMission::OnBeginDrag(engine::PointerEventData& eventData) {
    UIBase::OnBeginDrag(eventData);
    m_isDarging = true;
}

void UIMission::OnDrag(engine::PointerEventData& eventData) {
    UIBase::OnDrag(eventData);
    // Sums the signed steps, so moving back and forth cancels out and only the net distance counts
    // at the end.
    if (m_isDarging) m_dragDelta = m_dragDelta + eventData.delta;
}

void UIMission::OnEndDrag(engine::PointerEventData& eventData) {
    UIBase::OnEndDrag(eventData);
    // The net vertical movement must stay under kSwipeThreshold, which keeps list scrolling from
    // switching tabs: a drag totalling (35, 25) is ignored. Exactly 20 horizontally is not enough
    // either, as those comparisons are strict.
    if (std::fabs(m_dragDelta.y) < kSwipeThreshold) {
        if (m_dragDelta.x < -kSwipeThreshold && m_curMisionType == MissionType::Weekly)
            OnBtnTabDaily("");
        else if (m_dragDelta.x > kSwipeThreshold && m_curMisionType == MissionType::Daily)
            OnBtnTabWeekly("");
    }
    m_isDarging = false;
    // Cleared whether or not a tab was switched, or the next drag would start from this one's
    // distance.
    m_dragDelta = {0, 0};
}

// ---- countdown ---------------------------------------------------------------------------------

void UIMission::UpdateCdTime() {
    if (m_curMisionType == MissionType::Unkonwn) return;
    if (!m_zeroWait) {
        const auto s =
            static_cast<int32_t>(MissionsMgr::GetInstance().GetResetMissionCdSeconds(m_curMisionType));
        if (s > 0) {
            // The day format starts above one full day: 86401 seconds uses it, while exactly 86400
            // still uses hours and minutes.
            PageWidgets::SetText(m_txt_cd_time.Get(), s > kSecondsPerDay
                                                          ? CSUtils::ChangeSecondsToDayHourMinutes(s)
                                                          : CSUtils::ChangeSecondsToHourMinutes(s));
            return;
        }
        m_zeroWait = true;
        // Date() drops the time of day, so the later comparison changes only when the local date
        // does.
        m_zeroDate = PlayerMgr::GetInstance().WallClockNow().Date().Ticks();
        // 0 stands for "not checked yet" and lets the first check run in this same call.
        m_lastZeroCheck = 0;
    }
    PageWidgets::SetText(m_txt_cd_time.Get(), CSUtils::ChangeSecondsToHourMinutes(0));
    CheckResetAtZero();
}

void UIMission::CheckResetAtZero() {
    const engine::DateTime now = PlayerMgr::GetInstance().WallClockNow();
    // The absolute difference matters when the clock is set back: a jump of an hour still counts
    // as more than a second, where a signed difference would block the checks until the clock
    // caught up.
    if (m_lastZeroCheck != 0 && std::llabs(now.Ticks() - m_lastZeroCheck) < engine::TimeSpan::TicksPerSecond)
        return;
    m_lastZeroCheck = now.Ticks();
    MissionsMgr::GetInstance().CheckToResetMissionData();
    // Ending the wait makes the next UpdateCdTime ask the manager again. If the remaining time is
    // still not above 0, a new wait begins with the new date.
    if (now.Date().Ticks() != m_zeroDate) m_zeroWait = false;
}

// ---- reacting to the manager -------------------------------------------------------------------

void UIMission::OnMissionStateChanged(int32_t, const QEventSystem::Args& args) {
    // The first argument is expected to be the mission id; a missing or non-string argument
    // becomes an empty id.
    const std::string id = !args.empty() && args[0].IsString() ? args[0].AsString() : std::string();
    try {
        MissionsMgr& missions = MissionsMgr::GetInstance();
        // Progress on an unfinished mission changes neither the rows nor the dots here.
        if (!missions.IsMissionFinished(id)) return;
        UpdateMissionItemList(missions.GetMissionType(id));
        UpdateRedDots();
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(e, "missionId = " + id);
    }
}

void UIMission::OnMissionExpChanged(int32_t, const QEventSystem::Args&) {
    UpdateRedDots();
}

void UIMission::OnMissionExpRewardBoxAccepted(int32_t, const QEventSystem::Args&) {
    UpdateRedDots();
}

void UIMission::UpdateRedDotWithType(MissionType type) {
    const bool show = MissionsMgr::GetInstance().IsNeedShowRedDotTips(type);
    // Anything other than Daily drives the weekly dot, so callers should pass only the two real
    // types.
    PageWidgets::Show(type == MissionType::Daily ? m_daliyRedDot.Get() : m_weeklyRedDot.Get(), show);
}

void UIMission::UpdateRedDots() {
    UpdateDailyRedDots();
    UpdateWeeklyRedDots();
}

void UIMission::UpdateDailyRedDots() {
    UpdateRedDotWithType(MissionType::Daily);
}

void UIMission::UpdateWeeklyRedDots() {
    UpdateRedDotWithType(MissionType::Weekly);
}

// ---- bubble and queries ------------------------------------------------------------------------

void UIMission::ShowBubble(const std::string& boxId) {
    if (MissionExpReward* bar = m_expReward.Get()) bar->ShowBubble(boxId);
}

void UIMission::HideBubble() {
    if (MissionExpReward* bar = m_expReward.Get()) bar->HideBubble();
}

// Static, so callers need no page pointer: it looks the page up through UIManager and gives an
// empty id when the page or its bar is missing.
std::string UIMission::GetBuubleRewardBoxId() {
    const UIMission* page = UIManager::GetInstance().GetPage<UIMission>();
    const MissionExpReward* bar = page ? page->m_expReward.Get() : nullptr;
    return bar ? bar->GetCurrentBuubleBoxId() : std::string();
}

// Falls back to the origin without a scroll area, which a caller cannot tell from a real position
// there.
engine::Vector3 UIMission::GetScrollPagePos() const {
    return m_scrollPage ? m_scrollPage->transform().position() : engine::Vector3{0, 0, 0};
}

// Daily wins when both tabs have a dot and also when neither has one; weekly is chosen only when
// it alone has one.
MissionType UIMission::GetDefaultMissionType() {
    MissionsMgr& missions = MissionsMgr::GetInstance();
    if (missions.IsNeedShowRedDotTips(MissionType::Daily)) return MissionType::Daily;
    if (missions.IsNeedShowRedDotTips(MissionType::Weekly)) return MissionType::Weekly;
    return MissionType::Daily;
}
