/*
 * Paints the bar's widgets from the managers' current values, moves the bar from page to page and
 * paces the arrival of patients. RegisterComponents looks up the widgets, Refresh paints every
 * value once, and after that the bus listeners repaint the part their event concerns. The attach
 * stack holds page names, and detaching the top page puts the bar back beside the one below.
 * Arrivals hang on one named loop timer and two flags: m_isPausePromote blocks them altogether,
 * while m_autoRunning remembers whether AutoCreatePatient last left the timer running.
 */
#include "ui/UIMoneyGroup.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "characters/RoleMgr.h"
#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/GameTool.h"
#include "core/LevelMgr.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/GlobalConfig.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/time/NamedTimers.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hospital/PowerUpMgr.h"
#include "localisation/LanguageMgr.h"
#include "progression/HistoryMgr.h"
#include "progression/HistoryType.h"
#include "services/CrashlyticsMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageOpener.h"
#include "ui/RunningNumText.h"
#include "ui/TextExtension.h"
#include "ui/TipInfo.h"
#include "ui/TweenSlider.h"
#include "ui/UIManager.h"
#include "ui/UISkillTips.h"

namespace {

#ifdef NDEBUG
// Follows NDEBUG, the switch that also turns assert off, so the cheat grant in OnBtnAddDebugRes is
// compiled in or out with it.
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

constexpr std::string_view kMainMenu = "UIMainMenu";
// Replaces the page's own sorting order when the bar is attached to the main menu.
constexpr int32_t kMainMenuOrder = 999;
constexpr float kFadeFrom = 0.1f;
constexpr float kFadeTime = 0.1f;
constexpr float kNotchOffset = 44.0f;
constexpr float kIphoneXROffset = 64.0f;
constexpr std::string_view kNotchedAndroidModel = "OPPO A5";
constexpr float kLevelSlideTime = 0.2f;
constexpr float kCountPopScale = 1.2f;
constexpr float kCountPopTime = 0.15f;
constexpr int32_t kIconFlySegments = 5;
constexpr float kIconFlyTime = 1.0f;
// Expressed in the local space of the flying icon's parent, like the start and end points it is
// combined with.
const engine::Vector3 kIconFlyControl{-250, 350, 0};
const engine::Color kWhite{1, 1, 1, 1};

// Happiness bands from the top: the lowest happiness of the band, its text colour (empty: white)
// and the icon of the main atlas.
struct HappyBand {
    int32_t from;
    const char* color;
    const char* icon;
};
// Must stay sorted from the highest bound down, because BandOf takes the first match: 7500 fails
// 9000, passes 7000 and so gets h_fur_happiness02.
constexpr std::array<HappyBand, 6> kHappyBands{{
    {9000, "27ae60", "h_fur_happiness01"},
    {7000, "2ecc71", "h_fur_happiness02"},
    {5000, "", "h_fur_happiness03"},
    {3500, "", "h_fur_happiness04"},
    {2000, "e74c3c", "h_fur_happiness05"},
    {0, "c0392b", "h_fur_happiness06"},
}};

// The same scheme as HappyBand without an icon, as the cleanliness icon does not change with the
// value.
struct CleanBand {
    int32_t from;
    const char* color;
};
constexpr std::array<CleanBand, 3> kCleanBands{{{8000, "27ae60"}, {3100, ""}, {0, "c0392b"}}};

// An empty string, not a null pointer, means white; the first character is read without a null
// test, so each band needs a string.
engine::Color BandColor(const char* hex) {
    return *hex ? CSUtils::ColorFromHex(hex) : kWhite;
}

// Works for any band type with a `from` member, which is what lets both tables share it. The bound
// is inclusive.
template <class Band, size_t N>
const Band& BandOf(const std::array<Band, N>& bands, int32_t value) {
    for (const Band& band : bands)
        if (value >= band.from) return band;
    // Reached only by a value below every bound; with tables ending in 0 that is a negative one,
    // which then counts as the lowest band.
    return bands.back();
}

}  // namespace

// ---- LoopTimer ---------------------------------------------------------------------------------

LoopTimer::LoopTimer(std::string name, float period)
    : m_name(std::move(name)), m_callbacks(std::make_shared<std::vector<std::function<void()>>>()) {
    // The named timer gets only a weak reference, so it neither keeps the list alive nor touches a
    // destroyed LoopTimer: once the owner is gone, lock() yields null and the cycle does nothing.
    std::weak_ptr<std::vector<std::function<void()>>> callbacks = m_callbacks;
    engine::NamedTimers::Get().Add(m_name, period, [callbacks] {
        const auto list = callbacks.lock();
        if (!list) return;
        // A callback added meanwhile waits for the next cycle.
        const std::vector<std::function<void()>> now = *list;
        // Walking the copy keeps a push_back from inside a callback from invalidating this loop.
        // Empty functions are skipped, since calling one throws.
        for (const auto& callback : now)
            if (callback) callback();
    });
}

// The engine may already be gone when the object dies late, and then there is no timer registry to
// remove the name from.
LoopTimer::~LoopTimer() {
    if (engine::Engine::HasCurrent()) engine::NamedTimers::Get().Remove(m_name);
}

// The list is shared with the registered timer, so a callback can be added at any time without
// registering again. It stays until the LoopTimer is destroyed.
void LoopTimer::AddCompleteCallback(std::function<void()> callback) {
    m_callbacks->push_back(std::move(callback));
}

void LoopTimer::Pause() {
    // The name is the only handle to the engine's timer; this and the methods below all look it up
    // again.
    engine::NamedTimers::Get().Pause(m_name);
}

void LoopTimer::Resume() {
    engine::NamedTimers::Get().Resume(m_name);
}

void LoopTimer::SetPeriod(float period) {
    engine::NamedTimers::Get().SetPeriod(m_name, period);
}

bool LoopTimer::IsPaused() const {
    return engine::NamedTimers::Get().IsPaused(m_name);
}

float LoopTimer::Period() const {
    return static_cast<float>(engine::NamedTimers::Get().Period(m_name));
}

float LoopTimer::Elapsed() const {
    return static_cast<float>(engine::NamedTimers::Get().Elapsed(m_name));
}

// ---- UIMoneyGroup ------------------------------------------------------------------------------

UIMoneyGroup::UIMoneyGroup() : UIBase(kClassName) {
    m_pageType = PageType::Holding;
    m_bgShadeInOut = false;
    m_bgScaleInOut = false;
    m_attachResGroup = false;
}

// UpdateIphoneXAdjust does nothing while m_nodeTop is unset, so the widgets have to be registered
// before it runs.
void UIMoneyGroup::Awake() {
    UIBase::Awake();
    UpdateAndroidNotchAdjust();
    UpdateIphoneXAdjust();
}

// The interval must be computed before CheckNewUser: that call may start the arrivals, and
// ShowCreatePatientProgress then hands m_autoCreateRoleInterval, initially 0, to the timer.
void UIMoneyGroup::Refresh() {
    UIBase::Refresh();
    UpdateResValues();
    UpdateLevelProgress();
    UpdateHospitalCleanRate();
    UpdateHospitalHappyRate();
    UpdatePatientsCount(false);
    UpdateAutoCreateRoleInterval();
    CheckNewUser();
}

void UIMoneyGroup::UpdateIphoneXAdjust() {
    if (!CSUtils::IsIphoneXFamily() || !m_nodeTop || !transform) return;
    const float offset = CSUtils::IsIphoneXR() ? kIphoneXROffset : kNotchOffset;
    // Computed from the root's position, not from the node's own, so repeated calls do not add up.
    // With the root at y 0 the node lands at -64 on an XR and at -44 on the rest of the family.
    m_nodeTop->SetLocalPosition(transform->localPosition() - engine::Vector3(0, offset, 0));
}

void UIMoneyGroup::UpdateAndroidNotchAdjust() {
    // Only this exact model string is matched; every other device keeps its position.
    if (!transform || engine::Platform::Get().device().Model() != kNotchedAndroidModel) return;
    transform->SetLocalPosition(transform->localPosition() - engine::Vector3(0, kNotchOffset, 0));
}

void UIMoneyGroup::ExternScreenAdjust() {
    UpdateAndroidNotchAdjust();
    UpdateIphoneXAdjust();
}

void UIMoneyGroup::RegisterComponents() {
    m_nodeTop = FindChild("node_top");

    m_btnDebugAddRes =
        RegistBtnAndClick("node_top/gold_diamond/btn_add", [this](auto&) { OnBtnAddDebugRes(); });
    // Hidden right after its handler is attached, in debug builds too, so a click can reach it
    // only once something activates it.
    if (m_btnDebugAddRes) m_btnDebugAddRes->gameObject().SetActive(false);
    m_btnRoleIcon = RegistBtnAndClick("node_top/lv_bg/icon", [this](auto&) { OnBtnRoleIcon(); });
    m_btnLevelBg = RegistBtnAndClick(
        "node_top/lv_bg", [this](auto&) { OnBtnLevelBg(); }, false);
    m_btnMoneyBg = RegistBtnAndClick(
        "node_top/gold_bg", [this](auto&) { OnBtnMoneyBg(); }, false);
    m_btnHappyBg = RegistBtnAndClick(
        "node_top/happy_clean/happy_bg", [this](auto&) { OnBtnHappbyBg(); }, false);
    m_btnPromoteBg = RegistBtnAndClick(
        "node_top/patient_bg", [this](auto&) { OnBtnPromoteBg(); }, false);
    m_btnDiamondBg = RegistBtnAndClick(
        "node_top/diamond_bg", [this](auto&) { OnBtnDiamondBg(); }, false);
    m_btnCleanBg = RegistBtnAndClick(
        "node_top/happy_clean/clean_bg", [this](auto&) { OnBtnCleanBg(); }, false);

    m_patientIcon = RegistCompent<engine::Image>("node_top/patient_bg/icon");
    m_gold_icon = RegistCompent<engine::Image>("node_top/gold_bg/icon");
    m_happy_icon = RegistCompent<engine::Image>("node_top/happy_clean/happy_bg/icon");
    m_clean_icon = RegistCompent<engine::Image>("node_top/happy_clean/clean_bg/icon");
    m_icon_good = RegistCompent<engine::Image>("icon_good");
    m_icon_no = RegistCompent<engine::Image>("icon_no");
    m_icon_leaf = RegistCompent<engine::Image>("icon_leaf");

    // Uses a RunningNumText already on the node, otherwise adds one where a plain Text exists.
    // With neither it returns null, and UpdateResValues then skips that number.
    auto numberText = [this](std::string_view path) -> RunningNumText* {
        if (auto* running = RegistCompent<RunningNumText>(path)) return running;
        return RegistCompent<engine::Text>(path) ? AddCompentInChildren<RunningNumText>(path) : nullptr;
    };
    m_txt_gold = numberText("node_top/gold_diamond/txt_value_gold");
    m_txt_diamond = numberText("node_top/gold_diamond/txt_value_diamond");
    m_txt_patients = RegistCompent<engine::Text>("node_top/patient_bg/txt_value");
    m_txt_level = RegistCompent<engine::Text>("node_top/lv_bg/txt_value");
    m_txt_happy = RegistCompent<engine::Text>("node_top/happy_clean/happy_bg/txt_value");
    m_txt_clean = RegistCompent<engine::Text>("node_top/happy_clean/clean_bg/txt_value");
    m_promoteText = RegistCompent<engine::Text>("node_top/patient_bg/txt_next");
    m_txt_auto = RegistCompent<engine::Text>("node_top/patient_bg/timebase/txt_auto");

    constexpr std::string_view kSlider = "node_top/lv_bg/LoadingBar";
    TweenSlider* slider = RegistCompent<TweenSlider>(kSlider);
    // The same fallback for the level bar: a TweenSlider is added only where a plain Slider is
    // found, and otherwise m_slider_level stays null.
    if (!slider && RegistCompent<engine::Slider>(kSlider))
        slider = AddCompentInChildren<TweenSlider>(kSlider);
    m_slider_level = slider;

    // Has to be taken before anything moves the icon, because OnStopAutoClick puts it back to this
    // position.
    if (m_patientIcon) m_originPatientIconPos = m_patientIcon->transform().localPosition();
}

// The listeners read the new state from the managers, so those must be updated before an event is
// sent. Only OnHappyChanged and OnUpdateDepartmentPowerUp look at the event's arguments.
void UIMoneyGroup::RegisterEvents() {
    QEventSystem::RegisterEvent(GameEvent::ExpChanged, this, &UIMoneyGroup::OnExpChanged);
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &UIMoneyGroup::OnGoldChange);
    QEventSystem::RegisterEvent(GameEvent::DiamondChanged, this, &UIMoneyGroup::OnDiamondChange);
    QEventSystem::RegisterEvent(GameEvent::HonorChanged, this, &UIMoneyGroup::OnHonorChange);
    QEventSystem::RegisterEvent(GameEvent::HappyChanged, this, &UIMoneyGroup::OnHappyChanged);
    QEventSystem::RegisterEvent(GameEvent::CleanChanged, this, &UIMoneyGroup::OnCleanChanged);
    QEventSystem::RegisterEvent(GameEvent::StarChanged, this, &UIMoneyGroup::OnStarChanged);
    QEventSystem::RegisterEvent(GameEvent::CreatePatient, this, &UIMoneyGroup::OnCreatePatient);
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &UIMoneyGroup::OnCurePatient);
    QEventSystem::RegisterEvent(GameEvent::PromotePatient, this, &UIMoneyGroup::OnPromotePatient);
    QEventSystem::RegisterEvent(GameEvent::RecyclePatient, this, &UIMoneyGroup::OnRecyclePatient);
    QEventSystem::RegisterEvent(GameEvent::StartAutoClick, this, &UIMoneyGroup::OnStartAutoClick);
    QEventSystem::RegisterEvent(GameEvent::StopAutoClick, this, &UIMoneyGroup::OnStopAutoClick);
    QEventSystem::RegisterEvent(GameEvent::StartCreatePatient, this, &UIMoneyGroup::OnStartCreatePatient);
    QEventSystem::RegisterEvent(GameEvent::PauseCreatePatient, this, &UIMoneyGroup::OnPauseCreatePatient);
    QEventSystem::RegisterEvent(GameEvent::FinishUnlockRegion, this, &UIMoneyGroup::OnFinishUnlockRegion);
    QEventSystem::RegisterEvent(GameEvent::UpdateAutoCreateRole, this, &UIMoneyGroup::OnUpdateAutoCreateRole);
    QEventSystem::RegisterEvent(GameEvent::UpdateDepartmentPowerUp, this,
                                &UIMoneyGroup::OnUpdateDepartmentPowerUp);
}

// ---- attach and detach -------------------------------------------------------------------------

bool UIMoneyGroup::AttachToPage(const std::string& pageName) {
    // The bar is a page itself and must not become its own host.
    if (pageName == kClassName) return false;
    UIBase* page = UIManager::GetInstance().GetPage(pageName);
    // Every refusal comes before the first change, so a false result leaves the bar, its order and
    // the stack as they were.
    if (!page || !page->IsAttachTopResGroup() || !page->transform || !transform) return false;

    // The bar becomes a sibling of the page, not its child. Scale, offsets and position are reset
    // afterwards so that nothing from the former parent distorts the layout.
    transform->SetParent(page->transform->parent(), false);
    transform->SetLocalScale({1, 1, 1});
    engine::RectLayout::SetOffsetMin(*transform, {0, 0});
    engine::RectLayout::SetOffsetMax(*transform, {0, 0});
    transform->anchoredPosition = {0, 0};
    // Only the depth is cleared; x and y stay as the resets above left them.
    const engine::Vector3 local = transform->localPosition();
    transform->SetLocalPosition({local.x, local.y, 0});
    // With equal orders the bar, the later child, draws above the page.
    transform->SetAsLastSibling();

    if (m_uiView) {
        engine::Canvas& canvas = m_uiView->canvas();
        canvas.overrideSorting = true;
        canvas.sortingOrder = pageName == kMainMenu ? kMainMenuOrder : page->GetSortingOrder();
    }
    // DetachFromPage comes back through here with the name already on top, which must not be
    // pushed again. Only neighbours are compared, so opening A, B and A again gives three entries.
    if (m_attachStack.empty() || m_attachStack.back() != pageName) m_attachStack.push_back(pageName);
    // The main menu shows the bar at once; on other pages it fades in, also when the bar returns
    // to them after a detach.
    if (pageName != kMainMenu) ShowFadeIn();
    return true;
}

void UIMoneyGroup::DetachFromPage(const std::string& pageName) {
    // The page must still be known to the manager at this point, otherwise the stack keeps its
    // name and the bar does not move.
    const UIBase* page = UIManager::GetInstance().GetPage(pageName);
    if (!page || !page->IsAttachTopResGroup()) return;
    // Only the top entry is removed. With UIMainMenu and A on the stack, closing A leaves
    // UIMainMenu, to which the bar then returns; closing a page further down removes nothing.
    if (!m_attachStack.empty() && m_attachStack.back() == pageName) m_attachStack.pop_back();
    // With no host left the bar simply stays under its last parent.
    if (m_attachStack.empty()) return;
    AttachToPage(m_attachStack.back());
    SetOrder();
}

void UIMoneyGroup::ShowFadeIn() {
    if (!gameObject) return;
    auto* group = gameObject->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->alpha = kFadeFrom;
    // Both lambdas test this ref, since the group may vanish while the tween runs. The getter then
    // reports 1, the end value of the fade.
    const engine::Ref<engine::CanvasGroup> target(group);
    engine::tweens::To([target] { return target ? target->alpha : 1.0f; },
                       [target](const float& a) {
                           if (target) target->alpha = a;
                       },
                       1.0f, kFadeTime)
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject);
}

// ---- values ------------------------------------------------------------------------------------

void UIMoneyGroup::UpdateResValues() {
    PlayerMgr& player = PlayerMgr::GetInstance();
    if (m_txt_gold) m_txt_gold->SetNumber(player.Gold(), 0);
    if (m_txt_diamond) m_txt_diamond->SetNumber(player.Diamond(), 0);
    // Repaints the count without the pop, which is kept for OnCreatePatient and OnPromotePatient.
    UpdatePatientsCount(false);
}

void UIMoneyGroup::UpdateLevelProgress() {
    PlayerMgr& player = PlayerMgr::GetInstance();
    const PlayerData& data = player.GetData();
    // Returns before the lookup below, which would ask for the experience of a level past the
    // last.
    if (player.IsMaxLevel()) {
        if (m_txt_level) m_txt_level->text = "LV.Max";
        if (m_slider_level) m_slider_level->SetValue(1.0f, {}, 0);
        return;
    }
    if (m_txt_level) m_txt_level->text = "LV." + std::to_string(data.playerLv);
    const int64_t need = LevelMgr::GetInstance().GetLevelUpExp(data.playerLv + 1);
    // The casts keep the fraction: 30 of 120 gives 0.25. A need of zero or less shows a full bar
    // instead of dividing by it.
    const float progress = need > 0 ? static_cast<float>(data.playerExp) / static_cast<float>(need) : 1.0f;
    if (m_slider_level) m_slider_level->SetValue(progress, {}, kLevelSlideTime);
}

void UIMoneyGroup::UpdateHospitalCleanRate() {
    if (!m_txt_clean) return;
    const int32_t clean = PlayerMgr::GetInstance().GetData().clean;
    m_txt_clean->text = PlayerMgr::RatingText(clean);
    // The bounds decide to the point: 3100 is still white, 3099 already takes the colour of the
    // lowest band.
    m_txt_clean->color = BandColor(BandOf(kCleanBands, clean).color);
}

void UIMoneyGroup::UpdateHospitalHappyRate() {
    const int32_t happy = PlayerMgr::GetInstance().GetData().happy;
    // One lookup serves both the text colour and the icon, so the two cannot disagree about the
    // band.
    const HappyBand& band = BandOf(kHappyBands, happy);
    if (m_txt_happy) {
        m_txt_happy->text = PlayerMgr::RatingText(happy);
        m_txt_happy->color = BandColor(band.color);
    }
    if (m_happy_icon) {
        const engine::Sprite* sprite = ResourceMgr::GetInstance().LoadSprite(AtlasType::main, band.icon);
        m_happy_icon->spriteName = band.icon;
        // The image keeps its own copy of the sprite. When the atlas has none, the sprite is
        // cleared, so the icon of the former band does not remain.
        m_happy_icon->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
    }
}

void UIMoneyGroup::UpdatePatientsCount(bool animate) {
    if (!m_txt_patients) return;
    m_txt_patients->text = std::to_string(RoleMgr::GetInstance().PatientCount()) + "/" +
                           std::to_string(RoleMgr::GetInstance().GetMaxPatientsCount());
    if (animate)
        Game::GameTool::PlayScaleAnimale(m_txt_patients->gameObject(), kCountPopScale, kCountPopTime,
                                         kCountPopTime, nullptr, engine::Ease::InOutSine,
                                         engine::Ease::InOutSine);
}

void UIMoneyGroup::UpdatePromoteText() {
    // Both labels follow the same test: while another patient may come each has its own text,
    // otherwise they share h_tip17.
    if (RoleMgr::GetInstance().IsCanCreatePatient()) {
        TextExtension::SetText(m_txt_auto.Get(), "h_tip16");
        TextExtension::SetText(m_promoteText.Get(), "h_tip18");
    } else {
        TextExtension::SetText(m_txt_auto.Get(), "h_tip17");
        TextExtension::SetText(m_promoteText.Get(), "h_tip17");
    }
}

// ---- happiness feedback ------------------------------------------------------------------------

void UIMoneyGroup::CheckHappyJudgementFeedBack(int32_t change, int32_t previous) {
    PlayerMgr& player = PlayerMgr::GetInstance();
    // Read from the player data, not worked out from previous and change, so the data must already
    // hold the new value.
    const int32_t current = player.GetData().happy;
    if (change < 1) {
        // Fires on the crossing only: 2100 to 2050 counts, 2050 to 2000 does not, as it was below
        // before. A change of 0 also enters this branch but cannot cross anything.
        const bool crossedBelow = previous >= kLowHappy && current <= kLowHappy - 1;
        if (!crossedBelow || GuideMgr::GetInstance().IsGuide()) return;
        // While the history has no ReduceRevenueBuff entry, the penalty is introduced by a guide;
        // later crossings open the page, unless it is already showing.
        if (HistoryMgr::GetInstance().GetHistoryCount(HistoryType::ReduceRevenueBuff) == 0)
            GuideMgr::GetInstance().StartGuide(GuideType::LowRankDeBuff);
        else if (!UIManager::GetInstance().IsActive("UIGetDebuff"))
            PageOpener::ShowOrComingSoon("UIGetDebuff");
        return;
    }
    // The upward crossing works the same way: 9999 to 10000 counts, staying at 10000 does not.
    const bool reachedTop = previous <= kTopHappy - 1 && current >= kTopHappy;
    // The test is on the stars before the gain, so a player with 2 gets a third and one with 3
    // gets nothing.
    if (reachedTop && player.GetCurrnetStar() <= kMaxStarForBoost) player.AddStar(1);
}

void UIMoneyGroup::OnStarChanged(int32_t, const QEventSystem::Args&) {
    if (GuideMgr::GetInstance().IsGuide()) return;
    // Mirrors the penalty: with no SpeedCureBuff entry in the history the guide explains the
    // boost, afterwards the page opens directly.
    if (HistoryMgr::GetInstance().GetHistoryCount(HistoryType::SpeedCureBuff) != 0)
        PageOpener::ShowOrComingSoon("UIGetBuff");
    else
        GuideMgr::GetInstance().StartGuide(GuideType::HighRankBuff);
}

// ---- patient arrivals --------------------------------------------------------------------------

LoopTimer& UIMoneyGroup::CreatePatientTimer() {
    if (!createPatientTimer) {
        // The first period only bridges the time until UpdateAutoCreateRoleInterval or
        // ShowCreatePatientProgress sets the real one.
        createPatientTimer = std::make_unique<LoopTimer>("CreatePatientTimer", kFirstTimerPeriod);
        // Capturing `this` is sound because the bar owns the timer, and the callback list dies
        // with it.
        createPatientTimer->AddCompleteCallback([this] { CreatePatientTimerCallBack(); });
    }
    return *createPatientTimer;
}

void UIMoneyGroup::UpdateAutoCreateRoleInterval() {
    // The power-up value is added, so only a negative one speeds arrivals up. A base of 10 with -2
    // gives 8, and 4 while auto-click time is left.
    float interval =
        static_cast<float>(Config::GlobalConfig::getInstace().CD_poster) +
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddRoleSpeed);
    if (PlayerMgr::GetInstance().GetAutoClickLeftTime() >= 1) interval /= 2.0f;
    // Kept beside the timer's own period, because the CleanTrash guide overrides that one and
    // ShowCreatePatientProgress needs this value to restore it.
    m_autoCreateRoleInterval = interval;
    CreatePatientTimer().SetPeriod(interval);
}

void UIMoneyGroup::CheckNewUser() {
    PlayerMgr& player = PlayerMgr::GetInstance();
    // A known player, or one past the CleanTrash guide, gets arrivals right away. Any other gets
    // the welcome guide, and the start event is not sent from here.
    if (!player.IsNewPlayer() || GuideMgr::GetInstance().IsGuideFinished(GuideType::CleanTrash)) {
        QEventSystem::SendEvent(GameEvent::StartCreatePatient);
        return;
    }
    GuideMgr::GetInstance().ResetGuideFlag();
    GuideMgr::GetInstance().StartGuide(GuideType::WelcomeNew);
}

void UIMoneyGroup::AutoCreatePatient() {
    // During a pause neither the timer nor m_autoRunning may change; OnStartCreatePatient clears
    // the flag before calling this.
    if (m_isPausePromote) return;
    LoopTimer& timer = CreatePatientTimer();
    if (RoleMgr::GetInstance().IsCanCreatePatient()) {
        timer.Resume();
        // Tells OnRecyclePatient that the timer needs no restart.
        m_autoRunning = true;
        ShowCreatePatientProgress();
    } else {
        // With no room for another patient the timer is halted, and the cleared flag lets the next
        // recycled patient start it again.
        m_autoRunning = false;
        timer.Pause();
    }
}

void UIMoneyGroup::ShowCreatePatientProgress() {
    // During the CleanTrash guide patients come at the short fixed period, so the player does not
    // wait out the normal interval.
    const bool cleanTrash = GuideMgr::GetInstance().GetCurrentGuideType() == GuideType::CleanTrash;
    CreatePatientTimer().SetPeriod(cleanTrash ? kCleanTrashPeriod : m_autoCreateRoleInterval);
}

void UIMoneyGroup::CreatePatientTimerCallBack() {
    GameMgr::GetInstance().CreatePromotePatient();
}

// ---- bus listeners -----------------------------------------------------------------------------

void UIMoneyGroup::OnExpChanged(int32_t, const QEventSystem::Args&) {
    UpdateLevelProgress();
}

void UIMoneyGroup::OnGoldChange(int32_t, const QEventSystem::Args&) {
    UpdateResValues();
}

void UIMoneyGroup::OnDiamondChange(int32_t, const QEventSystem::Args&) {
    UpdateResValues();
}

void UIMoneyGroup::OnHonorChange(int32_t, const QEventSystem::Args&) {
    UpdateResValues();
}

void UIMoneyGroup::OnHappyChanged(int32_t, const QEventSystem::Args& args) {
    UpdateHospitalHappyRate();
    // The payload must hold the change first and the previous value second. The rating is
    // repainted before any guide or page can open over it.
    CheckHappyJudgementFeedBack(args.at(0).AsInt(), args.at(1).AsInt());
}

void UIMoneyGroup::OnCleanChanged(int32_t, const QEventSystem::Args&) {
    UpdateHospitalCleanRate();
}

void UIMoneyGroup::OnCreatePatient(int32_t, const QEventSystem::Args&) {
    UpdatePatientsCount(true);
    UpdatePromoteText();
}

void UIMoneyGroup::OnCurePatient(int32_t, const QEventSystem::Args&) {
    // Each cure is worth one point of experience; the level display follows through OnExpChanged.
    PlayerMgr::GetInstance().AddExp(1);
}

void UIMoneyGroup::OnPromotePatient(int32_t, const QEventSystem::Args&) {
    UpdatePatientsCount(true);
}

void UIMoneyGroup::OnRecyclePatient(int32_t, const QEventSystem::Args&) {
    UpdatePatientsCount(false);
    // A leaving patient may have freed the room that AutoCreatePatient was waiting for. A timer
    // that is already running is left alone.
    if (RoleMgr::GetInstance().IsCanCreatePatient() && !m_autoRunning) AutoCreatePatient();
    UpdatePromoteText();
}

void UIMoneyGroup::OnStartAutoClick(int32_t, const QEventSystem::Args&) {
    if (m_txt_auto) m_txt_auto->gameObject().SetActive(true);
}

void UIMoneyGroup::OnStopAutoClick(int32_t, const QEventSystem::Args&) {
    if (m_txt_auto) m_txt_auto->gameObject().SetActive(false);
    // Undoes any displacement of the icon, so it does not stay off its place once auto-click ends.
    if (m_patientIcon) m_patientIcon->transform().SetLocalPosition(m_originPatientIconPos);
}

void UIMoneyGroup::OnStartCreatePatient(int32_t, const QEventSystem::Args&) {
    // Must come first, since AutoCreatePatient returns at once while the flag is set. That call
    // also has the last word on the timer and pauses it again if no patient can be created.
    m_isPausePromote = false;
    CreatePatientTimer().Resume();
    AutoCreatePatient();
}

void UIMoneyGroup::OnPauseCreatePatient(int32_t, const QEventSystem::Args&) {
    // The flag is needed besides the timer's pause: without it a recycled patient could resume the
    // timer through AutoCreatePatient.
    m_isPausePromote = true;
    CreatePatientTimer().Pause();
}

void UIMoneyGroup::OnFinishUnlockRegion(int32_t, const QEventSystem::Args&) {}

void UIMoneyGroup::OnUpdateAutoCreateRole(int32_t, const QEventSystem::Args&) {
    UpdateAutoCreateRoleInterval();
}

void UIMoneyGroup::OnUpdateDepartmentPowerUp(int32_t, const QEventSystem::Args& args) {
    // Shorter argument lists are ignored, which also guards the access to the second entry.
    if (args.size() < 3) return;
    const engine::Value& type = args[1];
    const auto speed = static_cast<int64_t>(PowerUpType::AddRoleSpeed);
    // The power-up type may arrive as a boxed enum or as a plain integer, and both are compared by
    // number.
    const bool isSpeed =
        (type.IsEnum() && type.AsEnumBox().value == speed) || (type.IsInt() && type.AsInt() == speed);
    if (isSpeed) UpdateAutoCreateRoleInterval();
}

// ---- buttons -----------------------------------------------------------------------------------

void UIMoneyGroup::OnBtnRoleIcon() {
    PageOpener::ShowOrComingSoon("UIOverview");
}

void UIMoneyGroup::OnBtnAddDebugRes() {
    // The cheat grant exists in debug builds only; a release build has nothing behind the button.
    if constexpr (kDebugBuild) {
        PlayerMgr::GetInstance().AddGold(kDebugGold);
        PlayerMgr::GetInstance().AddDiamond(kDebugDiamond);
    }
}

void UIMoneyGroup::OnBtnLevelBg() {
    const PlayerData& data = PlayerMgr::GetInstance().GetData();
    const std::string format = LanguageMgr::GetInstance().GetLanguageText("h_icon_desc20");
    const int64_t need = LevelMgr::GetInstance().GetLevelUpExp(data.playerLv + 1);
    // The format comes from the language table, so a faulty translation is possible. It is then
    // logged and the raw text shown, placeholders included.
    std::optional<std::string> text = engine::TryFormat(format, data.playerExp, need);
    if (!text) {
        engine::log::Error("UIMoneyGroup: bad format in \"h_icon_desc20\"");
        text = format;
    }
    // The only tip passed as finished text; the other buttons pass a text key through the same
    // TipData.
    ShowItemTips(m_btnLevelBg.Get(), *text);
}

void UIMoneyGroup::OnBtnMoneyBg() {
    ShowItemTips(m_btnMoneyBg.Get(), "h_icon_desc01");
}

void UIMoneyGroup::OnBtnPromoteBg() {
    ShowItemTips(m_btnPromoteBg.Get(), "h_icon_desc21");
}

void UIMoneyGroup::OnBtnDiamondBg() {
    ShowItemTips(m_btnDiamondBg.Get(), "h_icon_desc19");
}

void UIMoneyGroup::OnBtnHappbyBg() {
    ShowItemTips(m_btnHappyBg.Get(), "h_icon_desc06");
}

void UIMoneyGroup::OnBtnCleanBg() {
    ShowItemTips(m_btnCleanBg.Get(), "h_icon_desc05");
}

void UIMoneyGroup::ShowItemTips(engine::Button* button, const std::string& text) {
    // Tips stay closed during a guide, so they cannot cover its steps.
    if (GuideMgr::GetInstance().IsGuide() || !button) return;
    TipInfo info;
    info.TipData = text;
    info.Pos = button->transform().position();
    info.Offset = engine::Vector3(0, 0, 0);
    UIManager::GetInstance().ShowPage<UISkillTips>(engine::Value::Record(info));
}

// ---- rating icon flights -----------------------------------------------------------------------

void UIMoneyGroup::ShowOneIconBeizeirFly(engine::Image* icon, engine::Image* targetIcon,
                                         std::function<void(engine::Image*)> callback) {
    if (!icon || !targetIcon) return;
    engine::Transform& t = icon->transform();
    icon->gameObject().SetActive(true);
    // Placing the icon on the target for a moment converts the target's position into the local
    // space of the icon's parent. Both steps run before the tween starts, which then goes from the
    // local origin to that point.
    t.SetPosition(targetIcon->transform().position());
    const engine::Vector3 end = t.localPosition();
    const engine::Vector3 start{0, 0, 0};
    t.SetLocalPosition(start);
    std::vector<engine::Vector3> path = CSUtils::GetBeizerList(start, kIconFlyControl, end, kIconFlySegments);
    // The flight outlasts this call, so the completion holds a ref it can test, not the raw
    // pointer.
    const engine::Ref<engine::Image> flying(icon);
    engine::tweens::LocalPath(t, std::move(path), kIconFlyTime,
                              {.type = engine::PathType::CatmullRom, .resolution = 10})
        .SetEase(engine::Ease::Linear)
        .SetLink(engine::Ref<engine::GameObject>(&icon->gameObject()))
        .OnComplete([flying, callback = std::move(callback)] {
            CrashlyticsMgr::Reported([&] {
                // If the icon is gone by then, the callback is dropped too; the same holds when
                // the flight never started for lack of an icon or target.
                if (!flying) return;
                // Hidden before the callback runs, so the callback may start the same icon again
                // without having it switched off afterwards.
                flying->gameObject().SetActive(false);
                if (callback) callback(flying.Get());
            });
        });
}

void UIMoneyGroup::ShowHappyIconFlyAction(int32_t change, std::function<void(engine::Image*)> callback) {
    // A change of 0 counts as a loss here, as in CheckHappyJudgementFeedBack, and sends icon_no.
    ShowOneIconBeizeirFly(change < 1 ? m_icon_no.Get() : m_icon_good.Get(), m_happy_icon.Get(),
                          std::move(callback));
}

void UIMoneyGroup::ShowCleanIconFlyAction(std::function<void(engine::Image*)> callback) {
    ShowOneIconBeizeirFly(m_icon_leaf.Get(), m_clean_icon.Get(), std::move(callback));
}
