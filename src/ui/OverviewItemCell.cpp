/*
 * Draws one department's row in the overview and keeps it current while the page is open. Init
 * finds the widgets, updateItem picks the department for an index, and the Update and Init...
 * helpers paint name, power value, state text and sprites from the department managers. Game
 * events then repaint either the whole row or just its state. Listening begins in Init or
 * updateItem and ends when the overview closes or the cell is destroyed, with m_regEventOK keeping
 * both sides balanced.
 */
#include "ui/OverviewItemCell.h"

#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "engine/base/Format.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "localisation/LanguageMgr.h"
#include "ui/ButtonCtrl.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"
#include "ui/TipInfo.h"
#include "ui/UIEvent.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"
#include "ui/UIOverview.h"
#include "ui/UISkillTips.h"

namespace {

// For these kinds the row shows the department's pay in money instead of a power-up bonus.
bool IsOverviewPayKind(PowerUpType kind) {
    using enum PowerUpType;
    return kind == AddDepartmentPay || kind == AddDiningPay || kind == AddPharmacyPay ||
           kind == AddCasualtyPay;
}

// The list is fetched anew on each call, so an index follows its present order; one outside it,
// negative or too large, gives Unkown instead of reading past the end.
DepartmentType DepartmentAt(int32_t index) {
    const std::vector<DepartmentType> list = DepartmentMgr::GetInstance().GetDepartStateList();
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : DepartmentType::Unkown;
}

}  // namespace

// The event system holds handlers bound to this object, so they have to be removed before it goes
// away.
OverviewItemCell::~OverviewItemCell() {
    UnRegisterEvents();
}

void OverviewItemCell::Init(engine::GameObject& object) {
    ItemCell::Init(object);
    m_itemBg = GetCompent<engine::Image>("img_bg");
    m_icon = GetCompent<engine::Image>("icon_bg/img_icon");
    m_iconLock = GetCompent<engine::Image>("icon_bg/icon_lock");
    m_powerBg = GetCompent<engine::Image>("power_bg");
    m_powerIcon = GetCompent<engine::Image>("power_bg/icon");
    m_powerMiniIcon = GetCompent<engine::Image>("power_bg/icon/miniicon");
    m_name = GetCompent<engine::Text>("depart_name");
    m_txtLock = GetCompent<engine::Text>("txt_lock");
    m_txtState = GetCompent<engine::Text>("txt_state");
    m_txtPowerNum = GetCompent<engine::Text>("power_bg/txt_value");
    // The button handlers capture the cell itself, so it must stay alive for as long as they can
    // be clicked.
    m_btnLock = ButtonCtrl::RegistBtnAndClick(
        transform(), "icon_bg/icon_lock/img_lock", [this](const std::string& n) { OnBtnLock(n); }, nullptr,
        true);
    m_btnGoto = ButtonCtrl::RegistBtnAndClick(
        transform(), "btn_goto", [this](const std::string& n) { OnBtnGoTo(n); }, nullptr, true);
    m_btnPowerBg = ButtonCtrl::RegistBtnAndClick(
        transform(), "power_bg", [this](const std::string& n) { OnBtnPowerBg(n); }, nullptr, false);
    RegisterEvents();
}

void OverviewItemCell::updateItem(int32_t index) {
    ItemCell::updateItem(index);
    m_departType = DepartmentAt(index);
    // Stored once per updateItem; the event handlers repaint with this value and do not ask for
    // the unlock state again.
    m_isUnlocked = DepartmentMgr::GetInstance().IsDepartmentUnlock(m_departType);
    // A cell that stopped listening when the overview closed starts again when it is filled for
    // the next opening; if it is still listening, this does nothing.
    RegisterEvents();
    UpdateDepartItemInfo();
}

void OverviewItemCell::BeforeDestory() {
    UnRegisterEvents();
}

// The full repaint. The helpers rely on m_departType and m_isUnlocked, so updateItem sets both
// before it comes here.
void OverviewItemCell::UpdateDepartItemInfo() {
    InitBasicInfo();
    InitPowerUpInfo();
    UpdateDepartmentStateDesc();
    UpdateItemBgAndGotoBtn();
}

// The light repaint for rest and device events: only the state text, background and arrow depend
// on them, so name and power value are left alone.
void OverviewItemCell::InitDepartState() {
    UpdateDepartmentStateDesc();
    UpdateItemBgAndGotoBtn();
}

void OverviewItemCell::InitBasicInfo() {
    PageWidgets::SetText(m_name.Get(), DepartmentDataMgr::GetInstance().GetDepartmentName(m_departType));
    PageWidgets::SetSprite(m_icon.Get(), AtlasType::furniture,
                           DepartmentMgr::GetInstance().GetDepartmentPreviewSprite(m_departType));
    // The lock text and icon are the exact opposite of the goto button: a row shows one side or
    // the other.
    PageWidgets::Show(m_txtLock, !m_isUnlocked);
    PageWidgets::Show(m_iconLock, !m_isUnlocked);
    PageWidgets::Show(m_btnGoto, m_isUnlocked);
}

void OverviewItemCell::InitPowerUpInfo() {
    PageWidgets::Show(m_powerBg, m_isUnlocked);
    // A locked department has its power area hidden, so there is no value to work out.
    if (!m_isUnlocked) return;
    const auto row = DepartmentDataMgr::GetInstance().GetDepartmentCell(m_departType);
    if (!row) return;
    const auto kind = static_cast<PowerUpType>(row->powerid());
    // Other kinds add the current bonus to the department's default: a bonus of 5 on a default of
    // 10 gives 15, which is then converted for display.
    const float value = IsOverviewPayKind(kind)
                            ? DepartmentDataMgr::GetInstance().GetDepartmentPayMoney(m_departType)
                            : PowerUpMgr::GetInstance().GetDepartmentPowerUp(m_departType, kind) +
                                  static_cast<float>(PowerUpMgr::GetDefaultPowerUpNum(m_departType, kind));
    const float shown = PowerUpMgr::GetDisplayPowerUpNum(kind, value);
    // Kept for the tip: ShowPowerUpItemTips reads the kind from here when the power area is
    // tapped.
    m_powerData = PowerUpData{kind, shown};
    PageWidgets::SetSprite(m_powerIcon.Get(), AtlasType::main, PowerUpMgr::GetPowerUpIcon(kind));
    const engine::Sprite* mini = PowerUpMgr::GetPowerUpMiniIcon(kind);
    PageWidgets::SetSprite(m_powerMiniIcon.Get(), AtlasType::main, mini);
    // Not each kind has a small icon; hiding the image keeps one from an earlier department off a
    // reused row.
    PageWidgets::Show(m_powerMiniIcon, mini != nullptr);
    PageWidgets::SetText(m_txtPowerNum.Get(), engine::FormatNumber(shown));
}

std::string OverviewItemCell::GetCureDepartStateName() const {
    const DepartmentMgr& departments = DepartmentMgr::GetInstance();
    // Tested first, so a department with both a broken device and a resting doctor reports the
    // device.
    if (departments.GetDepartmentState(m_departType) == DepartmentState::DeviceError) return kBrokenKey;
    if (departments.IsDepartDoctorOnResting(m_departType)) return kRestingKey;
    return kAtWorkKey;
}

// Departments that do not cure have no doctor or device state to report, so their text comes from
// the config row; without a row it is empty.
std::string OverviewItemCell::GetNoneCureDepartStateName() const {
    const auto row = DepartmentDataMgr::GetInstance().GetDepartmentCell(m_departType);
    return row ? row->infotext() : std::string();
}

void OverviewItemCell::UpdateDepartmentStateDesc() {
    PageWidgets::Show(m_txtState, m_isUnlocked);
    // The text is hidden for a locked department, so its key is not looked up.
    if (!m_isUnlocked) return;
    const std::string key = DepartmentMgr::IsCureDepartment(m_departType) ? GetCureDepartStateName()
                                                                          : GetNoneCureDepartStateName();
    TextExtension::SetText(m_txtState.Get(), key);
}

// A broken device comes before a resting doctor, in the sprites as in the text.
void OverviewItemCell::UpdateItemBgAndGotoBtn() {
    const DepartmentMgr& departments = DepartmentMgr::GetInstance();
    // Start values for an unlocked department at work; each branch below replaces only what
    // differs. A locked row keeps the gray arrow, which is not seen because InitBasicInfo hides
    // the button.
    const char* bg = "h_overview_normal";
    const char* arrow = "h_overview_grayarrow";
    if (!m_isUnlocked) {
        bg = "h_overview_locked";
    } else if (departments.GetDepartmentState(m_departType) == DepartmentState::DeviceError) {
        bg = "h_overview_brokenbase";
        // Broken and resting share the red arrow and differ in the background alone.
        arrow = "h_overview_redarrow";
    } else if (DepartmentMgr::IsCureDepartment(m_departType) &&
               departments.IsDepartDoctorOnResting(m_departType)) {
        bg = "h_overview_rest";
        arrow = "h_overview_redarrow";
    }
    PageWidgets::SetSprite(m_itemBg.Get(), AtlasType::main, std::string(bg));
    // The arrow is the image on the button's own object, so it is reached through the button and
    // needs no field of its own.
    if (engine::Button* go = m_btnGoto.Get())
        PageWidgets::SetSprite(go->gameObject().GetComponent<engine::Image>(), AtlasType::main,
                               std::string(arrow));
}

void OverviewItemCell::ShowPowerUpItemTips() {
    TipInfo tip;
    tip.TipData = PowerUpMgr::GetPowerUpDesc(m_powerData.PowerUpType);
    // The tip is placed at the power area's world position; without that image the position keeps
    // its default.
    if (engine::Image* area = m_powerBg.Get()) tip.Pos = area->transform().position();
    UIManager::GetInstance().ShowPage<UISkillTips>(engine::Value::Record(tip));
}

void OverviewItemCell::OnBtnLock(const std::string&) {
    PromptText::CreatePromptText(LanguageMgr::GetInstance().GetLanguageText(kLockedTip));
}

void OverviewItemCell::OnBtnGoTo(const std::string&) {
    engine::Transform* box = DepartmentMgr::GetInstance().GetDepartmentTransform(m_departType);
    // Checked before the page closes: with no place to go to, the overview stays open and the tap
    // has no effect.
    if (!box) return;
    UIManager::GetInstance().ClosePage<UIOverview>();
    // Copied so that the callback holds the department and not the cell, since it may run after
    // the camera move, when the overview is already closed.
    const DepartmentType department = m_departType;
    auto open = [department] {
        UIManager::GetInstance().ShowPage<UIFurnitureLevelUp>(engine::Value(department));
    };
    // With a camera, the level-up page is handed over as its callback; without one it opens at
    // once, so the tap still leads there.
    if (::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl())
        camera->CameraLookAtTransform(box, false, open, true);
    else
        open();
}

void OverviewItemCell::OnBtnPowerBg(const std::string&) {
    ShowPowerUpItemTips();
}

void OverviewItemCell::RegisterEvents() {
    // Init and updateItem both call this, and updateItem runs many times; the flag prevents a
    // second registration, which could make a handler run twice per event.
    if (m_regEventOK) return;
    QEventSystem::RegisterEvent(UIEvent::ClosePage, this, &OverviewItemCell::OnClosePage);
    QEventSystem::RegisterEvent(GameEvent::StaffUpdate, this, &OverviewItemCell::OnStaffUpdate);
    QEventSystem::RegisterEvent(GameEvent::DepartmentUpdate, this, &OverviewItemCell::OnDepartmentUpdate);
    QEventSystem::RegisterEvent(GameEvent::RoleRestStart, this, &OverviewItemCell::OnRoleRest);
    QEventSystem::RegisterEvent(GameEvent::RoleGotoWork, this, &OverviewItemCell::OnRoleGotoWork);
    QEventSystem::RegisterEvent(GameEvent::DepartmentDeviceError, this,
                                &OverviewItemCell::OnDepartmentDeviceError);
    QEventSystem::RegisterEvent(GameEvent::FinishFixDepartmentDevice, this,
                                &OverviewItemCell::OnFinishFixDepartmentDevice);
    m_regEventOK = true;
}

// Mirrors RegisterEvents pair by pair: an event added there needs its line here too, or it would
// stay bound to a destroyed cell. The flag makes repeated calls harmless, as from BeforeDestory
// and then the destructor.
void OverviewItemCell::UnRegisterEvents() {
    if (!m_regEventOK) return;
    QEventSystem::UnRegisterEvent(UIEvent::ClosePage, this, &OverviewItemCell::OnClosePage);
    QEventSystem::UnRegisterEvent(GameEvent::StaffUpdate, this, &OverviewItemCell::OnStaffUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentUpdate, this, &OverviewItemCell::OnDepartmentUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::RoleRestStart, this, &OverviewItemCell::OnRoleRest);
    QEventSystem::UnRegisterEvent(GameEvent::RoleGotoWork, this, &OverviewItemCell::OnRoleGotoWork);
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentDeviceError, this,
                                  &OverviewItemCell::OnDepartmentDeviceError);
    QEventSystem::UnRegisterEvent(GameEvent::FinishFixDepartmentDevice, this,
                                  &OverviewItemCell::OnFinishFixDepartmentDevice);
    m_regEventOK = false;
}

void OverviewItemCell::OnClosePage(int32_t, const QEventSystem::Args& args) {
    // The event is raised for other pages as well, so the name in the first argument is compared;
    // an empty list or a first argument that is not a string is ignored.
    if (!args.empty() && args[0].IsString() && args[0].AsString() == UIOverview::kClassName)
        UnRegisterEvents();
}

// Takes the full repaint, as does a department update, so the power value is worked out again
// along with the state.
void OverviewItemCell::OnStaffUpdate(int32_t, const QEventSystem::Args&) {
    UpdateDepartItemInfo();
}

void OverviewItemCell::OnDepartmentUpdate(int32_t, const QEventSystem::Args&) {
    UpdateDepartItemInfo();
}

// Tells whether the role in the first argument belongs to this row's department. A missing
// argument, one that is not an object, a null role or a role without data all count as no.
bool OverviewItemCell::IsOwnStaff(const QEventSystem::Args& args) const {
    if (args.empty() || !args[0].IsObject()) return false;
    const engine::Ref<RoleBase> role = args[0].AsRef<RoleBase>();
    const RoleData* data = role ? role->GetRoleData() : nullptr;
    return data && data->BelongDepartmentType() == m_departType;
}

void OverviewItemCell::OnRoleRest(int32_t, const QEventSystem::Args& args) {
    // Each listening row receives the event; the test spares the rows of other departments a
    // repaint.
    if (IsOwnStaff(args)) InitDepartState();
}

void OverviewItemCell::OnRoleGotoWork(int32_t, const QEventSystem::Args& args) {
    if (IsOwnStaff(args)) InitDepartState();
}

// The arguments are not examined: each listening row reads its own department's state again, which
// gives the right picture whichever device broke. The handler for a finished repair works the same
// way.
void OverviewItemCell::OnDepartmentDeviceError(int32_t, const QEventSystem::Args&) {
    InitDepartState();
}

void OverviewItemCell::OnFinishFixDepartmentDevice(int32_t, const QEventSystem::Args&) {
    InitDepartState();
}
