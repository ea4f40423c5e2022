/*
 * Runs the main screen: it finds its widgets in the template, hands many of them to the managers
 * for offers, red dots, weak guides and the speaker banner, and answers button clicks and bus
 * events. Registration comes first and fills the widget refs that nearly everything else reads; a
 * widget missing from the template leaves its ref empty, so the code tests refs before use. Bus
 * events then hide and restore button groups around tutorials, redraw the speed-up countdown and
 * the level bar, and open pages. Most buttons only ask the page opener for a page by name.
 */
#include "ui/UIMainMenu.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <string>
#include <utility>

#include "core/CSUtils.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/LevelMgr.h"
#include "core/MiniMapMgr.h"
#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "incidents/GameEventMgr.h"
#include "patients/Patient.h"
#include "progression/HistoryMgr.h"
#include "progression/RandMissionCtrl.h"
#include "progression/RedDotMgr.h"
#include "progression/SpinMgr.h"
#include "progression/TimeTuresure.h"
#include "progression/UILevelUpRewards.h"
#include "progression/UISignIn.h"
#include "tutorial/GuideFingerMgr.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/WeakGuideMgr.h"
#include "ui/PageOpener.h"
#include "ui/SpeakerMgr.h"
#include "ui/SpeakerMsg.h"
#include "ui/TipInfo.h"
#include "ui/TweenSlider.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"
#include "ui/UISkillTips.h"

namespace {

using Method = QEventSystem::Method<UIMainMenu>;

// Pairs a bus key with its handler. RegisterEvents and the destructor walk the same tables, so a
// row added to a table is both registered and removed again without further code.
struct UIListener {
    UIEvent key;
    Method method;
};
// The same pairing for GameEvent keys, kept as a separate type because the two key enums differ.
struct GameListener {
    GameEvent key;
    Method method;
};

// Bus listeners, in registration order.
constexpr std::array kUIListeners = {
    UIListener{UIEvent::UIViewOpened, &UIMainMenu::OnUIViewOpened},
    UIListener{UIEvent::UIViewClosed, &UIMainMenu::OnUIViewClosed},
    UIListener{UIEvent::ClosePage, &UIMainMenu::OnClosePage},
};
// Handler names do not always follow the keys: RecyclePatient is answered by OnCurePatient.
constexpr std::array kGameListeners = {
    GameListener{GameEvent::StartGuide, &UIMainMenu::OnStartGuide},
    GameListener{GameEvent::EndGuide, &UIMainMenu::OnEndGuide},
    GameListener{GameEvent::ExpChanged, &UIMainMenu::OnExpChanged},
    GameListener{GameEvent::PlayerLevelUp, &UIMainMenu::OnPlayerLevelUp},
    GameListener{GameEvent::ApplicationFocus, &UIMainMenu::OnApplicationFocus},
    GameListener{GameEvent::PromotePatient, &UIMainMenu::OnPromotePatient},
    GameListener{GameEvent::CreatePatient, &UIMainMenu::OnCreatePatient},
    GameListener{GameEvent::RecyclePatient, &UIMainMenu::OnCurePatient},
    GameListener{GameEvent::GuidePatientGetDownWait, &UIMainMenu::OnGuidePatientGetDownWait},
    GameListener{GameEvent::ShowFingerGuide, &UIMainMenu::OnShowFingerGuide},
    GameListener{GameEvent::TrophyAccomplish, &UIMainMenu::OnTrophyAccomplish},
    GameListener{GameEvent::GetTrophyReward, &UIMainMenu::OnGetTrophyReward},
    GameListener{GameEvent::StartSpeedCureTime, &UIMainMenu::OnStartSpeedCureTime},
    GameListener{GameEvent::StopSpeedCureTime, &UIMainMenu::OnStopSpeedCureTime},
};

// Ties a kind of red dot to the path of its image, counted from the page's root. RegisterRedDots
// walks the table, so a new dot needs only a row here.
struct DotPath {
    RedDotType type;
    std::string_view path;
};
constexpr std::array kRedDots = {
    DotPath{RedDotType::SidePanel, "node_left/btn_expand/img_dot"},
    DotPath{RedDotType::SignIn, "node_left/img_panel/layout/btn_signIn/img_dot"},
    DotPath{RedDotType::Slot, "node_left/img_panel/layout/btn_slot/img_dot"},
    DotPath{RedDotType::Setting, "node_left/img_panel/layout/btn_setting/img_dot"},
    DotPath{RedDotType::Help, "node_left/img_panel/layout/btn_help/img_dot"},
    DotPath{RedDotType::Map, "node_bottom/btn_map/img_dot"},
    DotPath{RedDotType::Surgery, "node_bottom/btn_surgery/img_dot"},
    DotPath{RedDotType::Illustrate, "node_bottom/btn_illustrate/img_dot"},
    DotPath{RedDotType::Trophy, "node_bottom/btn_trophy/img_dot"},
    DotPath{RedDotType::Mission, "node_bottom/btn_task/img_dot"},
    DotPath{RedDotType::SpeedUp, "node_bottom/btn_speedup/img_dot"},
    DotPath{RedDotType::Project, "btn_project/img_dot"},
};

// The offer buttons are looked up by number, from btn_0 to btn_3, so the template's names must run
// on without a gap from 0.
constexpr int kEventButtons = 4;

// The guide type carried by StartGuide and EndGuide; none for a malformed event.
std::optional<GuideType> GuideArg(const QEventSystem::Args& args, const char* eventName) {
    // The type may arrive as an enum value or as a plain integer, and both give the same result.
    // An empty list or a first value of another kind falls through to the log line, and the
    // callers then leave the buttons as they are.
    if (!args.empty()) {
        if (args[0].IsEnum()) return args[0].AsEnum<GuideType>();
        if (args[0].IsInt()) return static_cast<GuideType>(args[0].AsInt());
    }
    engine::log::Error("UIMainMenu: {} without a guide type", eventName);
    return std::nullopt;
}

}  // namespace

UIMainMenu::UIMainMenu() : UIBase(kClassName) {
    m_pageType = PageType::Holding;
    m_bgShadeInOut = false;
    m_bgScaleInOut = false;
    m_attachResGroup = true;
    // The dictionary holds pointers to this object's own lists, so a widget added through a
    // direction lands in the matching member. The page must therefore stay at one address for as
    // long as the dictionary is used.
    m_dictWidgets.Add(Direction::Up, &m_UpWidgets);
    m_dictWidgets.Add(Direction::Down, &m_DownWidgets);
    m_dictWidgets.Add(Direction::Left, &m_LeftWidgets);
    m_dictWidgets.Add(Direction::Right, &m_RightWidgets);
}

// The page lives as long as the process; tests and tear-down destroy it, and the bus must not
// keep calling into it then.
UIMainMenu::~UIMainMenu() {
    for (const UIListener& l : kUIListeners)
        QEventSystem::UnRegisterEvent(l.key, this, l.method);
    for (const GameListener& l : kGameListeners)
        QEventSystem::UnRegisterEvent(l.key, this, l.method);
}

// ---- lifecycle -----------------------------------------------------------------------------

void UIMainMenu::Awake() {
    UIBase::Awake();
    SetDefaultHideSidePanel();
    // True is passed here and in LoginGameMainMenu; OnApplicationFocus passes false.
    HandleOfflineEffect(true);
    PlayerMgr::GetInstance().SetTaDepartUserData();
    // The date is stored before the timer is created, so it is already set when OnAutoTick first
    // runs.
    m_lastTickDate = PlayerMgr::GetInstance().WallClockNow().Date();
    m_autoTick = engine::Scheduler::Get().Every(kTickSeconds, [this](int64_t tick) { OnAutoTick(tick); },
                                                {.owner = gameObject});
    MiniMapMgr::GetInstance().InitMap();
}

void UIMainMenu::Refresh() {
    UIBase::Refresh();
    // The spin times are brought up to date before the red dots are redrawn; OnApplicationFocus
    // keeps the same order.
    SpinMgr::RefreshTime();
    RedDotMgr::GetInstance().UpdateAllRedDots();
    GameEventMgr::GetInstance().UpdateEventButtons();
    GameEventMgr::GetInstance().StartGameEvent();
    UpdateSpeedUpBtnState();
    UpdateLevelProgress();
}

void UIMainMenu::RegisterComponents() {
    // The order matters: RegisterWeakGuideWidgets reads the buttons and m_randMission that earlier
    // steps fill, and would hand null transforms to the weak guides if it were moved up.
    RegisterTexts();
    RegisterImages();
    RegisterButtons();
    RegisterSceneObjects();
    RegisterRedDots();
    RegisterWeakGuideWidgets();
    SaveComponentsOriginPos();
}

void UIMainMenu::RegisterEvents() {
    RedDotMgr::GetInstance().RegisterSystemEvent();
    for (const UIListener& l : kUIListeners)
        QEventSystem::RegisterEvent(l.key, this, l.method);
    for (const GameListener& l : kGameListeners)
        QEventSystem::RegisterEvent(l.key, this, l.method);
}

void UIMainMenu::OnOpened() {
    UIBase::OnOpened();
    engine::Scheduler::Get().After(kEnterDelay,
                                   [this] {
                                       // The page may have been hidden during the delay, so its
                                       // state is tested when the call runs and not when it is
                                       // scheduled.
                                       if (gameObject && gameObject->activeInHierarchy())
                                           ShowComponentsEnterEffect();
                                   },
                                   {.owner = gameObject});
}

void UIMainMenu::OnClosed() {
    UIBase::OnClosed();
    SetComponentsPreEnterPos();
}

void UIMainMenu::OnTouchDown(engine::GameObject* object) {
    UIBase::OnTouchDown(object);
}

// Any release on the page closes an open side panel; the main screen itself never closes.
void UIMainMenu::OnTouchUp(engine::GameObject*) {
    // ShowOrHideSidePanel is a toggle, so without this test a release with the panel closed would
    // open it. The base handler is deliberately not called here.
    if (m_isExpand) ShowOrHideSidePanel();
}

// ---- registration --------------------------------------------------------------------------

engine::GameObject* UIMainMenu::FindObject(std::string_view path) const {
    // A missing child is logged with its path and returned as null, so one gap in the template
    // does not stop the rest of the registration. Callers have to test the result.
    engine::Transform* child = FindChild(path);
    if (!child) {
        engine::log::Error("UIMainMenu: the template has no \"{}\"", path);
        return nullptr;
    }
    return &child->gameObject();
}

void UIMainMenu::RegisterTexts() {
    m_speedCureTime = RegistCompent<engine::Text>("node_bottom/btn_speedup/node_lock/str_cdTime");
}

void UIMainMenu::RegisterImages() {
    // Like FindObject, this logs a missing image and still returns, here with an empty Ref.
    auto image = [this](std::string_view path) {
        engine::Image* found = RegistCompent<engine::Image>(path);
        if (!found) engine::log::Error("UIMainMenu: the template has no image at \"{}\"", path);
        return engine::Ref<engine::Image>(found);
    };
    m_maskImg = image("bg_mask");
    m_sideArrow = image("node_left/btn_expand/img_arrow");
    m_sidePanel = image("node_left/img_panel");
    m_speedAdIcon = image("node_bottom/btn_speedup/icon_ad");
    m_speedClockIcon = image("node_bottom/btn_speedup/node_lock/icon_clock");
    // The width is measured only when both the image and its rect exist; otherwise
    // m_sidePanelWidth keeps the value it had.
    if (m_sidePanel)
        if (auto* rect = m_sidePanel->gameObject().rectTransform())
            m_sidePanelWidth = engine::RectLayout::GetRect(*rect).width;
}

void UIMainMenu::RegisterButtons() {
    // Turns a member function into the click callback that RegistBtnAndClick takes. The callback
    // captures the page by pointer, and `press` is passed on unchanged: false for the four buff
    // icons and the expand button, true for the others.
    auto bind = [this](std::string_view path, void (UIMainMenu::*handler)(const std::string&), bool press) {
        return engine::Ref<engine::Button>(RegistBtnAndClick(
            path, [this, handler](const std::string& name) { (this->*handler)(name); }, press));
    };
    // Keeps an empty ref as null, so the offer manager setters below receive a null pointer for a
    // buff icon that the template lacks.
    auto object = [](const engine::Ref<engine::Button>& button) {
        return button ? &button->gameObject() : nullptr;
    };

    m_btnBuffDoubleRevenues =
        bind("node_top/buff/buff_double_revenues", &UIMainMenu::OnBtnBuffDoubleRevenues, false);
    m_btnBuffSpeedCureTime =
        bind("node_top/buff/buff_time_cdminus", &UIMainMenu::OnBtnBuffSpeedCureTime, false);
    m_btnBuffReduceRevenues =
        bind("node_top/buff/buff_time_incomeminus", &UIMainMenu::OnBtnBuffReduceRevenues, false);
    m_btnBuffSpeedUpPaients =
        bind("node_top/buff/buff_time_hirespeedup", &UIMainMenu::OnBtnBuffSpeedUpPaients, false);
    GameEventMgr::GetInstance().SetDoubleBuffObj(object(m_btnBuffDoubleRevenues));
    GameEventMgr::GetInstance().SetCureSpeedBuffObj(object(m_btnBuffSpeedCureTime));
    GameEventMgr::GetInstance().SetReduceBuffObj(object(m_btnBuffReduceRevenues));
    GameEventMgr::GetInstance().SetSpeedPatientsTimeObj(object(m_btnBuffSpeedUpPaients));

    m_btnRole = bind("node_right/btn_roleLv", &UIMainMenu::OnBtnRoleLevel, true);
    m_btnMap = bind("node_right/btn_map", &UIMainMenu::OnBtnMap, true);
    // The map button is bound and then switched off. SetGroupsActive toggles only its parent,
    // node_right, so bringing that group back does not show this button.
    if (m_btnMap) m_btnMap->gameObject().SetActive(false);
    m_btnMission = bind("node_bottom/btn_task", &UIMainMenu::OnBtnMission, true);
    m_btnSurgery = bind("node_bottom/btn_surgery", &UIMainMenu::OnBtnSurgery, true);
    m_btnIllus = bind("node_bottom/btn_illustrate", &UIMainMenu::OnBtnIllustrated, true);
    m_btnTrophy = bind("node_bottom/btn_trophy", &UIMainMenu::OnBtnAchieve, true);
    m_btnSpeedUp = bind("node_bottom/btn_speedup", &UIMainMenu::OnBtnSpeedUp, true);
    m_btnProject = bind("btn_project", &UIMainMenu::OnBtnProject, true);
    m_btnExpand = bind("node_left/btn_expand", &UIMainMenu::OnBtnExpand, false);
    // The refs of these four side panel buttons are not kept, since nothing here but the click
    // handlers needs them.
    bind("node_left/img_panel/layout/btn_signIn", &UIMainMenu::OnBtnSignIn, true);
    bind("node_left/img_panel/layout/btn_slot", &UIMainMenu::OnBtnSlot, true);
    bind("node_left/img_panel/layout/btn_setting", &UIMainMenu::OnBtnSetting, true);
    bind("node_left/img_panel/layout/btn_help", &UIMainMenu::OnBtnHelp, true);

    std::vector<engine::Button*> eventButtons;
    for (int i = 0; i < kEventButtons; ++i) {
        // For i = 2 the path is node_right/node_evts/btn_2.
        const std::string path = "node_right/node_evts/btn_" + std::to_string(i);
        engine::Ref<engine::Button> button = bind(path, &UIMainMenu::OnBtnEvent, true);
        if (!button) continue;
        m_evtBtns.push_back(button);
        eventButtons.push_back(button.Get());
    }
    // Only the buttons that were found are passed on, so a position in this list equals the number
    // in the button's name only when all the lower numbers exist too.
    GameEventMgr::GetInstance().RegisterEventBtns(eventButtons);
}

void UIMainMenu::RegisterSceneObjects() {
    m_lockNode = FindObject("node_bottom/btn_speedup/node_lock");
    m_topNode = FindObject("node_top");
    m_leftNode = FindObject("node_left");
    m_rightNode = FindObject("node_right");
    m_bottomNode = FindObject("node_bottom");
    m_timeturesure = FindObject("btn_timeturesure");
    m_randMission = FindObject("node_randmission");
    m_logNode = FindObject("node_right/node_info");
    if (m_leftNode) {
        m_sidePanelTrans = m_leftNode->rectTransform();
        if (m_sidePanelTrans) {
            // The rect is synced before its position is read, so the stored origin is the laid-out
            // position and not an earlier one.
            engine::RectLayout::Sync(*m_sidePanelTrans);
            m_sidePanelOriginPos = m_sidePanelTrans->localPosition();
        }
    }

    SpeakerMsg* speaker = RegistCompent<SpeakerMsg>("node_top/node_speaker");
    if (!speaker) engine::log::Error("UIMainMenu: the template has no banner at \"node_top/node_speaker\"");
    // The manager is told even when the banner was not found, and then holds null instead of a
    // banner from an earlier page.
    SpeakerMgr::GetInstance().SetSpeakerComponent(speaker);
    if (m_timeturesure) {
        AddToWidgetsDict(&m_timeturesure->transform());
        // The component is added only when the template does not already carry it, so the object
        // never gets a second one from here.
        if (!m_timeturesure->GetComponent<TimeTuresure>()) m_timeturesure->AddComponent<TimeTuresure>();
    }
    if (m_randMission) {
        // An existing controller is reused and a missing one added; either way it is bound to this
        // page afterwards.
        RandMissionCtrl* ctrl = m_randMission->GetComponent<RandMissionCtrl>();
        if (!ctrl) ctrl = &m_randMission->AddComponent<RandMissionCtrl>();
        ctrl->BindWidgets(*this);
    }
}

void UIMainMenu::RegisterRedDots() {
    // A dot that the template lacks is logged by FindObject and still registered, as null, so the
    // manager gets an entry for each kind in the table.
    std::array<engine::GameObject*, kRedDots.size()> dots{};
    for (size_t i = 0; i < kRedDots.size(); ++i)
        dots[i] = FindObject(kRedDots[i].path);
    for (size_t i = 0; i < kRedDots.size(); ++i)
        RedDotMgr::GetInstance().RegisterRedDot(kRedDots[i].type, dots[i]);
}

void UIMainMenu::RegisterWeakGuideWidgets() {
    // A missing button is registered with a null transform and not left out, so each of the five
    // kinds below is passed to the manager in any case.
    auto transformOf = [](const engine::Ref<engine::Button>& button) {
        return button ? &button->gameObject().transform() : nullptr;
    };
    WeakGuideMgr::GetInstance().RegisterWeakObject(WeakGuideType::SidePanel, transformOf(m_btnExpand));
    WeakGuideMgr::GetInstance().RegisterWeakObject(WeakGuideType::MissionBtn, transformOf(m_btnMission));
    WeakGuideMgr::GetInstance().RegisterWeakObject(WeakGuideType::TrophyBtn, transformOf(m_btnTrophy));
    WeakGuideMgr::GetInstance().RegisterWeakObject(WeakGuideType::SpeedUpBtn, transformOf(m_btnSpeedUp));
    WeakGuideMgr::GetInstance().RegisterWeakObject(WeakGuideType::RandMission,
                                                   m_randMission ? &m_randMission->transform() : nullptr);
}

// ---- buttons -------------------------------------------------------------------------------

void UIMainMenu::ShowBuffItemTips(engine::Button* button, const std::string& key) {
    // The tip gets the text key itself, not a translated text, and the position the button has at
    // the moment of the click. Without a button there is no place to show it, so nothing opens.
    if (!button) return;
    UIManager::GetInstance().ShowPage<UISkillTips>(
        engine::Value::Record(TipInfo{.TipData = key, .Pos = button->gameObject().transform().position()}));
}

void UIMainMenu::OnBtnBuffDoubleRevenues(const std::string&) {
    ShowBuffItemTips(m_btnBuffDoubleRevenues.Get(), "h_bufftip01");
}

void UIMainMenu::OnBtnBuffSpeedCureTime(const std::string&) {
    ShowBuffItemTips(m_btnBuffSpeedCureTime.Get(), "h_bufftip03");
}

void UIMainMenu::OnBtnBuffReduceRevenues(const std::string&) {
    ShowBuffItemTips(m_btnBuffReduceRevenues.Get(), "h_bufftip02");
}

void UIMainMenu::OnBtnBuffSpeedUpPaients(const std::string&) {
    ShowBuffItemTips(m_btnBuffSpeedUpPaients.Get(), "h_bufftip04");
}

void UIMainMenu::OnBtnRoleLevel(const std::string&) {
    PageOpener::ShowOrComingSoon("UIOverview");
}

void UIMainMenu::OnBtnMap(const std::string&) {
    PageOpener::ShowOrComingSoon("UIMaps");
}

void UIMainMenu::OnBtnMission(const std::string&) {
    // A click does nothing while a tutorial runs. The other bottom buttons and the project button
    // have the same guard; the role, map and side panel handlers do not.
    if (GuideMgr::GetInstance().IsGuide()) return;
    PageOpener::ShowOrComingSoon("UIMission");
}

void UIMainMenu::OnBtnSurgery(const std::string&) {
    if (GuideMgr::GetInstance().IsGuide()) return;
    // Unlike its neighbours, this button names no page and goes straight to the coming-soon
    // notice.
    PageOpener::ShowComingSoon();
}

void UIMainMenu::OnBtnIllustrated(const std::string&) {
    if (GuideMgr::GetInstance().IsGuide()) return;
    PageOpener::ShowOrComingSoon("UIIllustrate");
}

void UIMainMenu::OnBtnAchieve(const std::string&) {
    if (GuideMgr::GetInstance().IsGuide()) return;
    PageOpener::ShowOrComingSoon("UITrophy");
}

void UIMainMenu::OnBtnSpeedUp(const std::string&) {
    if (GuideMgr::GetInstance().IsGuide()) return;
    PageOpener::ShowOrComingSoon("UISpeedUp");
}

void UIMainMenu::OnBtnProject(const std::string&) {
    if (GuideMgr::GetInstance().IsGuide()) return;
    PageOpener::ShowOrComingSoon("UIProject");
}

void UIMainMenu::OnBtnExpand(const std::string&) {
    ShowOrHideSidePanel();
}

void UIMainMenu::OnBtnSignIn(const std::string&) {
    PageOpener::ShowOrComingSoon("UISignIn");
    ShowOrHideSidePanel();
}

void UIMainMenu::OnBtnSlot(const std::string&) {
    PageOpener::ShowOrComingSoon("UISlot");
    ShowOrHideSidePanel();
}

void UIMainMenu::OnBtnSetting(const std::string&) {
    PageOpener::ShowOrComingSoon("UISettings");
    ShowOrHideSidePanel();
}

void UIMainMenu::OnBtnHelp(const std::string&) {
    PageOpener::ShowOrComingSoon("UIHelp");
    ShowOrHideSidePanel();
}

// The offer manager rebinds these buttons to its own handler, so this one never runs.
void UIMainMenu::OnBtnEvent(const std::string& name) {
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return;
    int32_t index = -1;
    std::from_chars(name.data() + underscore + 1, name.data() + name.size(), index);
}

void UIMainMenu::EnableAllBtns(bool enable) {
    // Changes only whether the listed buttons react; they stay visible. Hiding is done by
    // SetGroupsActive, which works on whole nodes.
    for (const engine::Ref<engine::Button>& button :
         {m_btnExpand, m_btnMap, m_btnSurgery, m_btnIllus, m_btnTrophy, m_btnMission, m_btnProject,
          m_btnBuffDoubleRevenues, m_btnBuffReduceRevenues, m_btnBuffSpeedCureTime})
        if (button) button->interactable = enable;
}

void UIMainMenu::OpenSignIn(bool) {
    // The sign-in page stays closed during a tutorial, when UISignIn::IsSameDay holds, or while
    // the offline page is active. The bool argument plays no part. Past these tests the call is
    // ShowIfBuilt, whereas the sign-in button uses ShowOrComingSoon.
    if (GuideMgr::GetInstance().IsGuide() || UISignIn::IsSameDay() ||
        UIManager::GetInstance().IsActive("UIOffline"))
        return;
    PageOpener::ShowIfBuilt("UISignIn");
}

void UIMainMenu::LoginGameMainMenu() {
    HandleOfflineEffect(true);
}

// ---- bus listeners -------------------------------------------------------------------------

void UIMainMenu::OnUIViewOpened(int32_t, const QEventSystem::Args& args) {
    // The first value is the name of the page, and its kind is tested before it is read, so other
    // payloads are ignored. A page may report its opening twice, as the help page does, so
    // whatever is done here must bear repeating.
    if (!args.empty() && args[0].IsString() && args[0].AsString() == "UIFurnitureLevelUp")
        SetSidePanelVisible(false);
}

void UIMainMenu::OnUIViewClosed(int32_t, const QEventSystem::Args& args) {
    if (!args.empty() && args[0].IsString() && args[0].AsString() == "UIFurnitureLevelUp")
        SetSidePanelVisible(true);
}

void UIMainMenu::OnClosePage(int32_t, const QEventSystem::Args&) {}

void UIMainMenu::OnStartGuide(int32_t, const QEventSystem::Args& args) {
    const std::optional<GuideType> type = GuideArg(args, "StartGuide");
    if (!type) return;
    HideGuideButtons(*type);
    if (m_isExpand) ShowOrHideSidePanel();
}

void UIMainMenu::OnEndGuide(int32_t, const QEventSystem::Args& args) {
    const std::optional<GuideType> type = GuideArg(args, "EndGuide");
    if (!type) return;
    // After CleanTrash the next tutorial follows at once, with the buttons still hidden.
    if (GuideMgr::GetInstance().IsGuide() || *type == GuideType::CleanTrash) return;
    // Reached only when no tutorial is running any more. If another one has already started, the
    // buttons stay as they are until a later EndGuide gets this far.
    ShowGuideButtons(*type);
}

void UIMainMenu::OnExpChanged(int32_t, const QEventSystem::Args&) {
    UpdateLevelProgress();
}

// During a tutorial the page stays away, but the level's reward is paid all the same.
void UIMainMenu::OnPlayerLevelUp(int32_t, const QEventSystem::Args& args) {
    if (args.empty() || !args[0].IsInt()) {
        engine::log::Error("UIMainMenu: PlayerLevelUp without a level");
        return;
    }
    const int32_t level = args[0].AsInt();
    if (GuideMgr::GetInstance().IsGuide()) {
        // The event carries the level just reached, and the claim takes the one below it: on
        // reaching level 5, 4 is passed. The claim is made here because the rewards page is not
        // opened on this path, and the data is saved right after it.
        LevelMgr::GetInstance().ClaimLevelUpReward(level - 1);
        PlayerMgr::GetInstance().SaveData();
        return;
    }
    UIManager::GetInstance().ShowPage<UILevelUpRewards>(engine::Value(level));
}

void UIMainMenu::OnApplicationFocus(int32_t, const QEventSystem::Args&) {
    SpinMgr::RefreshTime();
    // Sent after the spin times are refreshed, so that listeners redrawing dots see the current
    // times.
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState);
    HandleOfflineEffect(false);
}

void UIMainMenu::OnPromotePatient(int32_t, const QEventSystem::Args&) {}

// The first patient of a new game is followed with the interface locked; the tutorial unlocks it
// (without tutorials nothing would).
void UIMainMenu::OnCreatePatient(int32_t, const QEventSystem::Args&) {
    // The test relies on this event arriving before the history has counted the new patient. Once
    // the count is 1 or more, later patients no longer lock the interface. The lock is taken under
    // the Guide owner.
    if (HistoryMgr::GetInstance().GetHistoryCount(HistoryType::CreatePatient) < 1 &&
        GameDefine::Current().EnableGuideStep)
        UIManager::GetInstance().LockUI(true, UILockOwner::Guide);
}

void UIMainMenu::OnCurePatient(int32_t, const QEventSystem::Args&) {}

namespace {
// The tutorial patient of the CosPlay clinic waits for its own tutorial.
bool IsCosPlayPatient(const engine::Value& value) {
    // The result is false for a value that is no object, for an object of another class, where the
    // dynamic_cast gives null, and for a patient without data. The caller then treats the event as
    // one for an ordinary patient.
    if (!value.IsObject()) return false;
    const auto* patient = dynamic_cast<const Patient*>(value.AsObject().Get());
    return patient && patient->PatientData() &&
           patient->PatientData()->PatientDepartmentType() == DepartmentType::CosPlay;
}
}  // namespace

// A CosPlay patient is left for its tutorial to release.
void UIMainMenu::OnGuidePatientGetDownWait(int32_t, const QEventSystem::Args& args) {
    // An event without arguments gets no answer. Any other event is answered at once with
    // GuidePatientGetDownWaitFinish, unless its patient belongs to the CosPlay department.
    if (args.empty()) return;
    if (IsCosPlayPatient(args[0])) return;
    QEventSystem::SendEvent(GameEvent::GuidePatientGetDownWaitFinish, {engine::Value(std::string())});
}

void UIMainMenu::OnShowFingerGuide(int32_t, const QEventSystem::Args&) {
    GuideFingerMgr::GetInstance();
}

void UIMainMenu::OnTrophyAccomplish(int32_t, const QEventSystem::Args&) {
    RedDotMgr::GetInstance().UpdateRedDot(RedDotType::Trophy);
}

void UIMainMenu::OnGetTrophyReward(int32_t, const QEventSystem::Args&) {
    RedDotMgr::GetInstance().UpdateRedDot(RedDotType::Trophy);
}

void UIMainMenu::OnStartSpeedCureTime(int32_t, const QEventSystem::Args&) {
    // The button is redrawn from the manager's current state and not from the event, so the start
    // and stop handlers can share the same two calls.
    UpdateSpeedUpBtnState();
    RedDotMgr::GetInstance().UpdateRedDot(RedDotType::SpeedUp);
}

void UIMainMenu::OnStopSpeedCureTime(int32_t, const QEventSystem::Args&) {
    UpdateSpeedUpBtnState();
    RedDotMgr::GetInstance().UpdateRedDot(RedDotType::SpeedUp);
}

// ---- speed-up button and level progress ----------------------------------------------------

void UIMainMenu::UpdateSpeedUpBtnState() {
    // One flag decides the whole button: while the boost runs, the lock node and the countdown
    // show and the ad icon is hidden; otherwise it is the other way round. Refresh and both boost
    // events call this, so it has to give the same result when repeated.
    const bool active = GameEventMgr::GetInstance().IsSpeedCureTime();
    if (m_speedCureTime) m_speedCureTime->gameObject().SetActive(active);
    if (m_lockNode) m_lockNode->SetActive(active);
    if (m_speedAdIcon) m_speedAdIcon->gameObject().SetActive(!active);
    UpdateSpeedUpClockAni(active);
    // A timer is started only when none is running. Without the IsDisposed test, each Refresh
    // during a boost would replace the running timer and restart its one-second interval.
    if (active && m_speedBtnDisposal.IsDisposed())
        m_speedBtnDisposal = engine::Scheduler::Get().Every(1.0, [this](int64_t) { UpdateSpeedCureCdTime(); },
                                                            {.owner = gameObject});
    else if (!active)
        m_speedBtnDisposal.Dispose();
    // Draws the countdown right away, without waiting for the timer's next tick. With no boost
    // running, the call returns without touching the text.
    UpdateSpeedCureCdTime();
}

void UIMainMenu::UpdateSpeedUpClockAni(bool active) {
    if (!m_speedClockIcon) return;
    engine::Transform& icon = m_speedClockIcon->gameObject().transform();
    // The tween loops without end, so it is started only when none is active; repeated calls
    // during one boost leave the running one alone.
    if (active && !tweenSpeakerAuto.IsActive()) {
        tweenSpeakerAuto =
            engine::tweens::LocalMoveY(icon, kClockBobY, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    } else if (!active && tweenSpeakerAuto.IsActive()) {
        tweenSpeakerAuto.Kill();
        tweenSpeakerAuto = {};
        // Killing the tween leaves the icon wherever the bob had taken it, so y is put back to its
        // rest value while x and z are kept.
        engine::Vector3 pos = icon.localPosition();
        pos.y = kClockRestY;
        icon.SetLocalPosition(pos);
    }
}

void UIMainMenu::UpdateSpeedCureCdTime() {
    // The end time is read only while the boost runs, so the label keeps its last text after a
    // stop; UpdateSpeedUpBtnState hides it by then.
    if (!m_speedCureTime || !GameEventMgr::GetInstance().IsSpeedCureTime()) return;
    const int64_t end = PlayerMgr::GetInstance().EventRevenuesInfo().SpeedCureTime;
    // The game's time, as the boost's own countdown reads it: a clock set back adds nothing.
    const int64_t now = PlayerMgr::GetInstance().GameClockNow().Ticks();
    // Whole seconds, with the fraction dropped: 2.9 seconds left gives 2, and the last part second
    // already shows as 0. The upper bound of the clamp below keeps the cast to 32 bits from
    // overflowing.
    const int64_t left = (end - now) / engine::TimeSpan::TicksPerSecond;
    // An end time already passed (the stop event not yet in) shows 00:00, not a negative clock.
    m_speedCureTime->text =
        CSUtils::ChangeSecondsToMinutes(static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX)));
}

void UIMainMenu::UpdateLevelProgress() {
    if (!m_slider_level) return;
    auto* tween = m_slider_level->gameObject().GetComponent<TweenSlider>();
    PlayerMgr& player = PlayerMgr::GetInstance();
    // At the top level the bar is simply full, and the return comes before the experience for a
    // further level is looked up.
    if (player.IsMaxLevel()) {
        if (tween)
            tween->SetValue(1.0f, {}, 0.0f);
        else
            m_slider_level->SetValue(1.0f);
        return;
    }
    const PlayerData& data = player.GetData();
    const int64_t needed = LevelMgr::GetInstance().GetLevelUpExp(data.playerLv + 1);
    // Both values count towards the next level: with 150 points of the 600 that level needs, the
    // bar stands at 0.25. A need of 0 or less gives a full bar and avoids a division by zero.
    const float ratio = needed > 0 ? static_cast<float>(data.playerExp) / static_cast<float>(needed) : 1.0f;
    // The TweenSlider is optional; without it the plain slider takes the same value at once.
    if (tween)
        tween->SetValue(ratio, {}, 0.2f);
    else
        m_slider_level->SetValue(ratio);
}

// ---- tutorials -----------------------------------------------------------------------------

namespace {
// Tutorials during which the random-mission widget and the news stay hidden.
constexpr std::array kGuidesWithoutRandMission = {
    GuideType::WelcomeNew,           GuideType::CleanTrash,         GuideType::CuredFirstPatient,
    GuideType::UnlockDepartCasualty, GuideType::UnlockDepartLounge, GuideType::RecruitNurse};
// Tutorials that work on the random-mission widget and the news.
constexpr std::array kGuidesWithRandMission = {GuideType::RandMission, GuideType::ClickAwardCar};

// The length is a template parameter, so lists of different sizes share this one search.
template <size_t N>
bool Contains(const std::array<GuideType, N>& list, GuideType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// FindObject leaves a ref empty when the template lacks the node, and such a ref is passed over
// here.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// Switches everything a tutorial hides in one go. The top bar is not part of it, and on the left
// only the expand button is switched, not the whole left node.
void UIMainMenu::SetGroupsActive(bool active) {
    SetActive(m_rightNode, active);
    SetActive(m_bottomNode, active);
    SetActive(m_logNode, active);
    if (m_btnExpand) m_btnExpand->gameObject().SetActive(active);
    SetActive(m_randMission, active);
}

void UIMainMenu::HideGuideButtons(GuideType guideType) {
    // Everything goes off first and the exceptions come back on after it; in the reverse order
    // this call would undo them. A type outside kGuidesWithRandMission leaves all groups off.
    SetGroupsActive(false);
    if (Contains(kGuidesWithRandMission, guideType)) {
        SetActive(m_randMission, true);
        SetActive(m_logNode, true);
    }
}

void UIMainMenu::ShowGuideButtons(GuideType guideType) {
    // The same pattern the other way round: everything on, then the exceptions off. After
    // RecruitNurse the right and bottom groups return while the random-mission widget stays
    // hidden; after RandMission, which is not in the list, the widget is shown as well.
    SetGroupsActive(true);
    if (Contains(kGuidesWithoutRandMission, guideType)) {
        SetActive(m_randMission, false);
        SetActive(m_logNode, false);
    }
}
