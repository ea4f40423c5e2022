/*
 * Lists the staff and furniture of one department, shows the selected entry's texts, price and
 * bonuses, and buys or upgrades it. Refresh takes the department from the page data, fills the
 * list and selects the first cell. A selection arrives as a ClickUIFurnitureItem event, whose
 * record is kept in m_uiFurLevelUpData and read by the drawing, buying and camera code. Staff come
 * before furniture in the list, so comparing a position with StaffTypeCount tells them apart.
 * UpdateStaffInfo and UpdateFurnitureInfo store the price in m_unlockMoney, from which both the
 * labels and PayAndBuy read it.
 */
#include "ui/UIFurnitureLevelUp.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "characters/RoleBase.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/PlayerMgr.h"
#include "core/SoundMgr.h"
#include "data/FurnitureDataMgr.h"
#include "data/PowerConfig.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "localisation/LanguageMgr.h"
#include "services/CrashlyticsMgr.h"
#include "services/ShakePhone.h"
#include "services/ThirdPartTAEventTool.h"
#include "tutorial/GuideMgr.h"
#include "ui/FurnitureItemCell.h"
#include "ui/FurnitureItemLevelUPTipMgr.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"
#include "ui/TipInfo.h"
#include "ui/UIManager.h"
#include "ui/UISkillTips.h"

namespace {

// The entry's record as JSON text, its members in order, for the crash report.
std::string RecordJson(const UIFurnitureLevelUpData& data) {
    // ordered_json keeps the order of insertion; the plain json type would sort the keys by name.
    nlohmann::ordered_json json;
    json["FurnitureType"] = data.FurnitureType;
    json["FurnitureLevel"] = data.FurnitureLevel;
    json["RoleType"] = static_cast<int32_t>(data.RoleType);
    json["StaffID"] = data.StaffID;
    return json.dump();
}

::MainCameraCtrl* LevelUpCamera() {
    return GameMgr::GetInstance().MainCameraCtrl();
}

// PowerUpTotal takes the total of these kinds from the department's pay figure instead of adding
// up bonuses.
bool IsPayKind(PowerUpType kind) {
    using enum PowerUpType;
    return kind == AddDepartmentPay || kind == AddDiningPay || kind == AddPharmacyPay ||
           kind == AddCasualtyPay;
}

// An empty string counts as blank too, because the search then also returns npos.
// UpdateFurnitureInfo uses this to recognise that no further level exists.
bool IsBlankText(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

std::string NumberText(double value) {
    return engine::FormatNumber(value);
}

// The list position the tutorial points at, by tutorial and step; none for other tutorials.
std::optional<int32_t> GuideListPosition(GuideType guide, int32_t step) {
    switch (guide) {
        case GuideType::RecruitNurse:
            // Steps 0 and 1 point at position 1, step 2 and later ones at position 9.
            return step < 2 ? 1 : 9;
        case GuideType::UpgradeReception:
            return 3;
        case GuideType::UnlockDepartCasualty:
            return 1;
        case GuideType::DepartBuyBigSofa:
            return 0;
        case GuideType::FixEquipment:
            return 1;
        case GuideType::UpgradeDepart:
            return 9;
        default:
            return std::nullopt;
    }
}

}  // namespace

UIFurnitureLevelUp::UIFurnitureLevelUp() : UIBase(kClassName) {
    m_pageType = PageType::Holding;
    m_bgShadeInOut = false;
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

UIFurnitureLevelUp::~UIFurnitureLevelUp() {
    // The delayed call captures this, so it is dropped before the object goes. The removals below
    // mirror RegisterEvents: an event added there needs its counterpart here, or the bus would
    // keep a handler of a destroyed page.
    m_flashCall.Dispose();
    QEventSystem::UnRegisterEvent(GameEvent::ClickUIFurnitureItem, this,
                                  &UIFurnitureLevelUp::OnClickUIFurnitureItem);
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentUpdate, this, &UIFurnitureLevelUp::OnDepartmentUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::StaffUpdate, this, &UIFurnitureLevelUp::OnStaffUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::GoldChanged, this, &UIFurnitureLevelUp::OnGoldChanged);
}

void UIFurnitureLevelUp::Awake() {
    UIBase::Awake();
    // -1 equals no list position, so the first selection is never taken for a repeated one.
    m_curIndex = -1;
}

void UIFurnitureLevelUp::RegisterComponents() {
    UIBase::RegisterComponents();
    // One handler serves both buttons, because the purchase works from the selected record and the
    // stored price and does not ask which button was pressed.
    auto buy = [this](const std::string& n) { OnBtnUnLockOrUpgrade(n); };
    m_btnClose = RegistBtnAndClick("node/top_bg/btn_close", [this](const std::string& n) { OnBtnClose(n); });
    m_btnUnlock = RegistBtnAndClick("node/top_bg/item_node/btn_unlock", buy, true, false, false);
    m_btnUpgrade = RegistBtnAndClick("node/top_bg/item_node/btn_upgrade", buy, true, false, false);
    m_unlockTxt = RegistCompent<engine::Text>("node/top_bg/item_node/btn_unlock/txt_title");
    m_ItemList = RegistCompent<VerticalScrollMove>("node/bottom_bg/item_scroll");
    m_curItemIcon = RegistCompent<engine::Image>("node/top_bg/item_node/icon_item");
    m_curItemName = RegistCompent<engine::Text>("node/top_bg/item_node/item_name");
    m_curItemDesc = RegistCompent<engine::Text>("node/top_bg/item_node/item_desc");
    m_curItemSkillDesc = RegistCompent<engine::Text>("node/top_bg/item_node/item_skill_desc");
    m_departIcon = RegistCompent<engine::Image>("node/top_bg/icon_depart");
    m_departName = RegistCompent<engine::Text>("node/top_bg/txt_depName");
    auto object = [this](std::string_view path) -> engine::GameObject* {
        engine::Transform* child = FindChild(path);
        return child ? &child->gameObject() : nullptr;
    };
    m_lockCostBg = object("node/top_bg/item_node/btn_unlock/cost");
    m_unlockPrice = RegistCompent<engine::Text>("node/top_bg/item_node/btn_unlock/cost/txt_price");
    m_unlockIcon = RegistCompent<engine::Image>("node/top_bg/item_node/btn_unlock/cost/iconbg/costimg");
    m_upCostBg = object("node/top_bg/item_node/btn_upgrade/cost");
    m_upgradePrice = RegistCompent<engine::Text>("node/top_bg/item_node/btn_upgrade/cost/txt_price");
    m_upgradeIcon = RegistCompent<engine::Image>("node/top_bg/item_node/btn_upgrade/cost/iconbg/costimg");
    // Slot i belongs to the object numbered i + 1, so slot 0 is power01. The click handlers read
    // the slot back from the last character of the name, so neither row can grow beyond nine slots
    // without changing them.
    for (size_t i = 0; i < kDepartSlots; ++i) {
        const std::string path = fmt::format("node/top_bg/depart_power/power0{}", i + 1);
        m_curDepartPowerNodes[i] = object(path);
        m_curDepartPowerBtns[i] = RegistBtnAndClick(
            path, [this](const std::string& n) { OnBtnDepartPowerIcon(n); }, false, false, true);
        m_curDepartPowerIcons[i] = RegistCompent<engine::Image>(path + "/icon");
        m_curDepartPowerMiniIcons[i] = RegistCompent<engine::Image>(path + "/miniicon");
        m_curDepartPowerTexts[i] = RegistCompent<engine::Text>(path + "/num");
    }
    for (size_t i = 0; i < kItemSlots; ++i) {
        const std::string path = fmt::format("node/top_bg/node_power/power0{}", i + 1);
        m_curFurPowerNodes[i] = object(path);
        m_curFurPowerBtns[i] = RegistBtnAndClick(
            path, [this](const std::string& n) { OnBtnFurniturePowerIcon(n); }, false, false, true);
        m_curFurPowerIcons[i] = RegistCompent<engine::Image>(path + "/icon");
        // In this row the small icon is a child of the icon; in the department row above it sits
        // beside it.
        m_curFurPowerMiniIcons[i] = RegistCompent<engine::Image>(path + "/icon/miniicon");
        m_curFurPowerTexts[i] = RegistCompent<engine::Text>(path + "/num");
    }
}

void UIFurnitureLevelUp::RegisterEvents() {
    UIBase::RegisterEvents();
    QEventSystem::RegisterEvent(GameEvent::ClickUIFurnitureItem, this,
                                &UIFurnitureLevelUp::OnClickUIFurnitureItem);
    QEventSystem::RegisterEvent(GameEvent::DepartmentUpdate, this, &UIFurnitureLevelUp::OnDepartmentUpdate);
    QEventSystem::RegisterEvent(GameEvent::StaffUpdate, this, &UIFurnitureLevelUp::OnStaffUpdate);
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &UIFurnitureLevelUp::OnGoldChanged);
}

void UIFurnitureLevelUp::Refresh() {
    UIBase::Refresh();
    // The page may be opened again for another department at the same position. Without the reset,
    // UpdateSelectItemInfo and CameraLookAtSelectItem would treat that as an unchanged selection
    // and do nothing.
    m_curIndex = -1;
    // Page data of another kind, or none, gives Unkown, and the list is then built for that value.
    m_departType = m_pageData.IsEnum() ? m_pageData.AsEnum<DepartmentType>() : DepartmentType::Unkown;
    InitItemList();
    VerticalScrollMove* list = m_ItemList.Get();
    if (!list || list->GetCount() < 1) return;
    // The cast gives null if the first item is missing or of another type; in that case nothing is
    // selected.
    if (auto* first = dynamic_cast<FurnitureItemCell*>(list->GetFirstItem())) first->SelectItem();
}

void UIFurnitureLevelUp::OnOpened() {
    UIBase::OnOpened();
    // In these two tutorials the list is held still so that the cell being pointed at stays in
    // place. OnClosed turns scrolling on again.
    const GuideType guide = GuideMgr::GetInstance().GetCurrentGuideType();
    if (VerticalScrollMove* list = m_ItemList.Get())
        if (guide == GuideType::RecruitNurse || guide == GuideType::UnlockDepartCasualty)
            list->EnableScroll(false);
}

void UIFurnitureLevelUp::OnClosed() {
    m_curIndex = -1;
    // Cancelled before the highlights are hidden, so that no flash requested by a purchase is
    // still waiting once the page has closed.
    m_flashCall.Dispose();
    DepartmentMgr::GetInstance().HideAllFlash(m_departType);  // the selection marker with the highlights
    if (VerticalScrollMove* list = m_ItemList.Get()) list->EnableScroll(true);
    // The camera code of this page also releases this lock, but from callbacks; doing it here
    // covers a page that closes before they have run. During a tutorial the lock is left as it is.
    if (!GuideMgr::GetInstance().IsGuide()) UIManager::GetInstance().LockUI(false, UILockOwner::Camera);
    UIBase::OnClosed();
}

// Any touch released on the page closes it, whatever lies under the finger, unless the running
// tutorial step is about this page.
void UIFurnitureLevelUp::OnTouchUp(engine::GameObject*) {
    if (!IsActive()) return;
    if (const GuideStepData* step = GuideMgr::GetInstance().GetCurrentGuideStepData())
        if (step->uiName == kClassName) return;
    CloseMe();
    if (::MainCameraCtrl* camera = LevelUpCamera()) camera->CameraRecoverState();
}

engine::Transform* UIFurnitureLevelUp::GetGuideWidget(GuideType guideType, int32_t step) {
    // The cell is remembered only after all checks have passed. GetGuideItemCellName therefore
    // describes the cell found by the latest call, or returns an empty string if that call found
    // none.
    m_GuideItemcell = nullptr;
    const std::optional<int32_t> position = GuideListPosition(guideType, step);
    VerticalScrollMove* list = m_ItemList.Get();
    if (!position || !list) return nullptr;
    auto* cell = list->GetItemByIndex<FurnitureItemCell>(*position);
    if (!cell || !cell->BgItem()) return nullptr;
    m_GuideItemcell = cell;
    return &cell->BgItem()->transform();
}

// Returns the label as it is drawn now, already in the player's language, or an empty string if
// the label is missing.
std::string UIFurnitureLevelUp::GetCurrnetDepartName() const {
    const engine::Text* text = m_departName.Get();
    return text ? std::string(text->text) : std::string();
}

std::string UIFurnitureLevelUp::GetCurrnetItemName() const {
    const engine::Text* text = m_curItemName.Get();
    return text ? std::string(text->text) : std::string();
}

std::string UIFurnitureLevelUp::GetGuideItemCellName() const {
    // Empty until GetGuideWidget has found a cell. The name is looked up from the cell's record,
    // so it does not depend on which entry is selected.
    if (!m_GuideItemcell) return {};
    const UIFurnitureLevelUpData& record = m_GuideItemcell->Data();
    const FurnitureDataCell row = FurnitureDataMgr::GetInstance().GetDepartmentFurnitureLevelupCell(
        m_departType, record.FurnitureType, record.FurnitureLevel);
    return LanguageMgr::GetInstance().GetLanguageText(row.name());
}

// This count is the border between the two parts of the list: with 3 staff roles, positions 0 to 2
// are staff and position 3 is the first furniture type.
int32_t UIFurnitureLevelUp::StaffTypeCount() const {
    return StaffConfigDataMgr::GetInstance().GetDepartmentAllRoleCount(m_departType);
}

void UIFurnitureLevelUp::InitItemList() {
    VerticalScrollMove* list = m_ItemList.Get();
    if (!list) return;
    // The remembered cell is one of the list's items, so the pointer must not outlive their
    // removal.
    m_GuideItemcell = nullptr;
    list->RemoveAllItems();
    const auto furniture =
        static_cast<int32_t>(FurnitureDataMgr::GetInstance().FurnitureConfigAllTypes(m_departType).size());
    list->InitListData<FurnitureItemCell>(StaffTypeCount() + furniture);
}

void UIFurnitureLevelUp::OnClickUIFurnitureItem(int32_t, const QEventSystem::Args& args) {
    // The arguments are the list position, the entry's record and a bool that asks for a view of
    // the whole department instead of the entry. A malformed event is dropped before the stored
    // record is touched.
    if (args.size() < 3 || !args[0].IsInt() || !args[1].IsRecord()) return;
    const int32_t position = args[0].AsInt();
    // Stored before the calls below, which read the staff id, furniture type and level from this
    // member.
    m_uiFurLevelUpData = args[1].AsRecord<UIFurnitureLevelUpData>();
    UpdateSelectItemInfo(position);
    if (args[2].IsBool() && args[2].AsBool())
        CameraLookAtDepartment();
    else
        CameraLookAtSelectItem(position);
    // Set last on purpose: UpdateSelectItemInfo and CameraLookAtSelectItem compare the new
    // position with the old one and would return early if it were already stored.
    m_curIndex = position;
}

void UIFurnitureLevelUp::UpdateSelectItemInfo(int32_t index) {
    // Clicking the selected entry again changes nothing here. A purchase, which does change the
    // entry, calls the drawing methods directly.
    if (index == m_curIndex) return;
    if (index < StaffTypeCount()) {
        UpdateStaffInfo(m_uiFurLevelUpData.StaffID);
        UpdatePowerUpInfo(false);
    } else {
        UpdateFurnitureInfo(m_uiFurLevelUpData.FurnitureType, m_uiFurLevelUpData.FurnitureLevel);
        UpdatePowerUpInfo(true);
    }
    UpdateDepartInfo();
}

// For a hired member the picture, name and description come from the row GetFirstStaffCell finds,
// while the skill text belongs to the present level and the price to the next one. A member not
// yet hired is presented by job title and job description, with the price of its own row.
void UIFurnitureLevelUp::UpdateStaffInfo(int32_t staffId) {
    try {
        const auto staff = Config::StaffConfig::getInstace().getCell(staffId);
        if (!staff) return;
        const StaffConfigDataMgr& staffData = StaffConfigDataMgr::GetInstance();
        const auto role = static_cast<RoleType>(staff->roletype());
        const bool hired = DepartmentDataMgr::GetInstance().IsUnlockStaff(staffId);
        PageWidgets::Show(m_btnUnlock, !hired);
        PageWidgets::Show(m_btnUpgrade, hired);
        TextExtension::SetText(m_curItemSkillDesc.Get(), staff->desc02());
        if (hired) {
            if (const auto first = staffData.GetFirstStaffCell(m_departType, role, staff->type())) {
                PageWidgets::SetSprite(m_curItemIcon.Get(), AtlasType::trophy, first->img());
                LanguageMgr& lang = LanguageMgr::GetInstance();
                PageWidgets::SetText(m_curItemName.Get(),
                                     lang.GetLanguageText(first->name()) + " · " +
                                         lang.GetLanguageText(StaffConfigDataMgr::GetJob(role)));
                TextExtension::SetText(m_curItemDesc.Get(), first->desc01());
            }
            // With no next level there is nothing left to buy, so both buttons disappear,
            // overriding the choice made above.
            if (const auto next = staffData.GetNextLevelStaffCell(staffId)) {
                SetUnlockMoney(next->money(), next->diamond());
                DrawPrice(m_upgradePrice.Get(), m_upgradeIcon.Get());
            } else {
                PageWidgets::Show(m_btnUnlock, false);
                PageWidgets::Show(m_btnUpgrade, false);
            }
        } else {
            PageWidgets::SetSprite(m_curItemIcon.Get(), AtlasType::trophy, staff->img());
            TextExtension::SetText(m_curItemName.Get(), StaffConfigDataMgr::GetJobTitle(role));
            TextExtension::SetText(m_curItemDesc.Get(), StaffConfigDataMgr::GetJobDesc(role));
            SetUnlockMoney(staff->money(), staff->diamond());
            DrawPrice(m_unlockPrice.Get(), m_unlockIcon.Get());
            TextExtension::SetText(m_unlockTxt.Get(), kHireCaption);
        }
    } catch (const std::exception& e) {
        // The id alone does not tell how the page got here, so the department and the whole record
        // are logged before the exception is passed on. During a click the logged index is still
        // the previous selection, since m_curIndex is updated at the very end.
        CrashlyticsMgr::GetInstance().LogException(
            e, "staffId = " + std::to_string(staffId) + " m_departType = " +
                   std::string(engine::ToString(m_departType)) + " index = " + std::to_string(m_curIndex) +
                   " m_uiFurLevelUpData = " + RecordJson(m_uiFurLevelUpData));
        throw;
    }
}

void UIFurnitureLevelUp::UpdateFurnitureInfo(int32_t furnitureType, int32_t furnitureLevel) {
    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    const FurnitureDataCell row =
        furniture.GetDepartmentFurnitureLevelupCell(m_departType, furnitureType, furnitureLevel);
    PageWidgets::SetSprite(m_curItemIcon.Get(), AtlasType::trophy, row.img());
    TextExtension::SetText(m_curItemName.Get(), row.name());
    TextExtension::SetText(m_curItemDesc.Get(), row.desc01());
    TextExtension::SetText(m_curItemSkillDesc.Get(), row.desc02());
    const bool owned =
        DepartmentDataMgr::GetInstance().IsHaveDepartmentFurnitureType(m_departType, row.type());
    PageWidgets::Show(m_btnUnlock, !owned);
    PageWidgets::Show(m_btnUpgrade, owned);
    // For an owned piece, row is the level already bought and the price comes from the level after
    // it. For one not owned, row itself is what the player would buy.
    if (owned) {
        const FurnitureDataCell next =
            furniture.GetNextLevelCell(m_departType, furnitureType, furnitureLevel);
        // The row is returned by value and cannot be null; a blank name is the sign that the top
        // level has been reached.
        if (IsBlankText(next.name())) {
            PageWidgets::Show(m_btnUnlock, false);
            PageWidgets::Show(m_btnUpgrade, false);
            return;
        }
        // Furniture is priced in money alone. Passing 0 clears the diamond price that a staff
        // entry selected earlier may have stored.
        SetUnlockMoney(next.money(), 0);
        DrawPrice(m_upgradePrice.Get(), m_upgradeIcon.Get());
    } else {
        SetUnlockMoney(row.money(), 0);
        DrawPrice(m_unlockPrice.Get(), m_unlockIcon.Get());
        TextExtension::SetText(m_unlockTxt.Get(), kBuyCaption);
    }
}

void UIFurnitureLevelUp::SetUnlockMoney(float money, int32_t diamond) {
    // Fractions are rounded up, so a configured 99.2 is shown and charged as 100.
    m_unlockMoney[MoneyType::Money] = engine::math::CeilToInt(money);
    m_unlockMoney[MoneyType::Diamond] = diamond;
}

// Money takes precedence whenever its amount is above zero; otherwise the currency is diamonds.
// Amounts of 500 money and 0 diamonds give Money, 0 and 30 give Diamond.
MoneyType UIFurnitureLevelUp::GetUnlockMoneyType() const {
    const int32_t* gold = m_unlockMoney.Find(MoneyType::Money);
    return gold && *gold > 0 ? MoneyType::Money : MoneyType::Diamond;
}

// Before a price has been stored the lookup finds nothing, and the amount is 0.
int32_t UIFurnitureLevelUp::GetUnlockMoney() const {
    const int32_t* amount = m_unlockMoney.Find(GetUnlockMoneyType());
    return amount ? *amount : 0;
}

// The label and the purchase obtain currency and amount from the same two getters, so the player
// is charged what is displayed. Keep any change to the price inside them.
void UIFurnitureLevelUp::DrawPrice(engine::Text* price, engine::Image* icon) const {
    TextExtension::SetMoney(price, GetUnlockMoneyType(), GetUnlockMoney());
    TextExtension::SetMoneyIcon(icon, GetUnlockMoneyType());
}

// Both buttons share the one stored price, so it does not matter which of them is visible.
void UIFurnitureLevelUp::DrawPrices() const {
    DrawPrice(m_unlockPrice.Get(), m_unlockIcon.Get());
    DrawPrice(m_upgradePrice.Get(), m_upgradeIcon.Get());
}

// Sorts by ascending configured priority; a kind without a config row counts as 0. The sort is
// stable, so equal priorities keep the order PowerUpMgr gave. OnBtnDepartPowerIcon calls this
// again to turn a slot into a kind and relies on getting the order that was drawn.
std::vector<PowerUpData> UIFurnitureLevelUp::SortedDepartmentPowerUps() const {
    std::vector<PowerUpData> kinds = PowerUpMgr::GetInstance().GetDepartmentAllPowerUp(m_departType);
    auto priority = [](const PowerUpData& p) {
        const auto row = PowerUpMgr::GetPowerUpConfigCell(p.PowerUpType);
        return row ? row->priority() : 0;
    };
    std::stable_sort(kinds.begin(), kinds.end(),
                     [&](const PowerUpData& a, const PowerUpData& b) { return priority(a) < priority(b); });
    return kinds;
}

double UIFurnitureLevelUp::PowerUpTotal(PowerUpType kind) const {
    const PowerUpMgr& powers = PowerUpMgr::GetInstance();
    double total = 0;
    // Pay kinds use the department's pay as it is. For other kinds the bonuses are converted to
    // their display value first, and the kind's default is added afterwards.
    if (IsPayKind(kind))
        total = DepartmentDataMgr::GetInstance().GetDepartmentPayMoney(m_departType);
    else
        total = static_cast<double>(PowerUpMgr::GetDisplayPowerUpNum(
                    kind, powers.GetDepartmentPowerUpShowData(m_departType, kind))) +
                PowerUpMgr::GetDefaultPowerUpNum(m_departType, kind);
    // Banker's rounding sends an exact half to the even digit: 0.125 becomes 0.12, while 0.375
    // becomes 0.38.
    return engine::math::RoundBankers(total, 2);
}

void UIFurnitureLevelUp::FillSlotIcons(engine::GameObject* node, engine::Image* icon, engine::Image* miniIcon,
                                       PowerUpType kind) {
    PageWidgets::Show(node, true);
    PageWidgets::SetSprite(icon, AtlasType::main, PowerUpMgr::GetPowerUpIcon(kind));
    // Not every kind has a small icon. Slots are reused for different kinds, so the image is
    // hidden explicitly when there is none; otherwise the previous kind's icon object could remain
    // visible.
    const engine::Sprite* mini = PowerUpMgr::GetPowerUpMiniIcon(kind);
    PageWidgets::SetSprite(miniIcon, AtlasType::main, mini);
    PageWidgets::Show(miniIcon, mini != nullptr);
}

void UIFurnitureLevelUp::UpdateDepartInfo() {
    PageWidgets::SetText(m_departName.Get(),
                         DepartmentDataMgr::GetInstance().GetDepartmentName(m_departType));
    PageWidgets::SetSprite(m_departIcon.Get(), AtlasType::trophy,
                           DepartmentMgr::GetInstance().GetDepartmentIconSprite(m_departType));
    UpdateDepartCurNextPowerUp();
}

void UIFurnitureLevelUp::UpdateDepartCurNextPowerUp() {
    const std::vector<PowerUpData> kinds = SortedDepartmentPowerUps();
    const PowerUpMgr& powers = PowerUpMgr::GetInstance();
    // These are the selected entry's lines for its next level, matched below by kind with the
    // department's totals. The first flag asks for the next level, as in ItemPowerUps.
    const std::vector<PowerUpData> nextLines =
        m_uiFurLevelUpData.IsStaff()
            ? powers.GetStaffPowerUpData(m_departType, m_uiFurLevelUpData.StaffID, true, true)
            : powers.GetFurniturePowerUp(m_departType, m_uiFurLevelUpData.FurnitureType, true, true);
    // All slots are hidden first, because this selection may fill fewer of them than the last one
    // did.
    for (const engine::Ref<engine::GameObject>& node : m_curDepartPowerNodes)
        PageWidgets::Show(node.Get(), false);
    // Kinds beyond the available slots are not shown. As the list is sorted, those left out are
    // the ones with the highest priority numbers.
    for (size_t i = 0; i < std::min(kinds.size(), kDepartSlots); ++i) {
        const PowerUpType kind = kinds[i].PowerUpType;
        FillSlotIcons(m_curDepartPowerNodes[i].Get(), m_curDepartPowerIcons[i].Get(),
                      m_curDepartPowerMiniIcons[i].Get(), kind);
        engine::Text* text = m_curDepartPowerTexts[i].Get();
        const std::string total = NumberText(PowerUpTotal(kind));
        const auto line = std::find_if(nextLines.begin(), nextLines.end(),
                                       [kind](const PowerUpData& p) { return p.PowerUpType == kind; });
        // The selected entry does not affect this kind, so the total stands alone without a step.
        if (line == nextLines.end()) {
            PageWidgets::SetText(text, total);
            continue;
        }
        // The size of the change goes in without its sign, and the sign of the result picks the
        // template. Whether a kind is shown as growing or shrinking is thus decided by
        // GetShowNextAddUp, not by the sign of DataNum.
        const float step = PowerUpMgr::GetShowNextAddUp(
            kind, PowerUpMgr::GetDisplayPowerUpNum(kind, std::fabs(line->DataNum)));
        PageWidgets::SetText(text,
                             engine::Format(step > 0 ? StrAddTpl : StrMinusTpl, total, NumberText(step)));
    }
}

// The record itself tells staff from furniture, so callers need not know which part of the list is
// selected. It must be up to date, after a purchase too.
std::vector<PowerUpData> UIFurnitureLevelUp::ItemPowerUps(bool nextLevel) const {
    const PowerUpMgr& powers = PowerUpMgr::GetInstance();
    return m_uiFurLevelUpData.IsStaff()
               ? powers.GetStaffPowerUpData(m_departType, m_uiFurLevelUpData.StaffID, nextLevel, false)
               : powers.GetFurniturePowerUp(m_departType, m_uiFurLevelUpData.FurnitureType, nextLevel, false);
}

void UIFurnitureLevelUp::UpdatePowerUpInfo(bool) {
    UpdateFurCurNextPowerUpInfo(ItemPowerUps(false), ItemPowerUps(true));
}

void UIFurnitureLevelUp::UpdateFurCurNextPowerUpInfo(const std::vector<PowerUpData>& current,
                                                     const std::vector<PowerUpData>& next) {
    for (const engine::Ref<engine::GameObject>& node : m_curFurPowerNodes)
        PageWidgets::Show(node.Get(), false);
    // The two lists may differ in length. With one current and two next lines, two slots are
    // filled as far as kItemSlots allows, the second from the next level alone.
    const size_t count = std::min(std::max(current.size(), next.size()), kItemSlots);
    // Lines are paired by position and not by kind, so both lists have to name their kinds in the
    // same order.
    for (size_t i = 0; i < count; ++i)
        UpdateItemPowerUpInfo(i, i < current.size() ? &current[i] : nullptr,
                              i < next.size() ? &next[i] : nullptr);
}

void UIFurnitureLevelUp::UpdateItemPowerUpInfo(size_t index, const PowerUpData* c, const PowerUpData* n) {
    if (index >= kItemSlots || (!c && !n)) return;
    // At least one of the two lines exists at this point. The current one decides the kind, and
    // OnBtnFurniturePowerIcon chooses the same way.
    const PowerUpType kind = c ? c->PowerUpType : n->PowerUpType;
    FillSlotIcons(m_curFurPowerNodes[index].Get(), m_curFurPowerIcons[index].Get(),
                  m_curFurPowerMiniIcons[index].Get(), kind);
    engine::Text* text = m_curFurPowerTexts[index].Get();
    double gain = 0;
    // The gain is the distance between the levels: 10 now and 15 next give 5, and without a
    // current line the whole next value counts. A missing next line or a next value of 0 leaves
    // the gain at 0, so the total is shown alone.
    if (n && n->DataNum != 0)
        gain = engine::math::RoundBankers(
            std::fabs(static_cast<double>(n->DataNum) - (c ? c->DataNum : 0.0f)), 2);
    const double total = PowerUpTotal(kind);
    // After rounding to two decimals the smallest real gain is 0.01, so this limit separates it
    // from zero without comparing floating-point values for equality.
    if (gain <= 0.001) {
        PageWidgets::SetText(text, NumberText(total));
        return;
    }
    const float step =
        PowerUpMgr::GetShowNextAddUp(kind, PowerUpMgr::GetDisplayPowerUpNum(kind, static_cast<float>(gain)));
    // For this kind a total of 0 is left out of the text, and the template is filled with the step
    // alone.
    const std::string totalText = kind == PowerUpType::AddAllCureSpeed && total == 0 ? "" : NumberText(total);
    PageWidgets::SetText(text,
                         engine::Format(step > 0 ? StrAddTpl : StrMinusTpl, totalText, NumberText(step)));
}

void UIFurnitureLevelUp::OnBtnUnLockOrUpgrade(const std::string&) {
    const bool charged = PayAndBuy();
    // A refused payment gets the ordinary button sound; the special one is kept for a completed
    // purchase.
    if (SoundMgr* sound = SoundMgr::Inst())
        sound->PlaySound(charged ? SoundName::merge_gun : SoundName::button, false);
    ShakePhone::ShakeLight();
    if (ClosesAfterPurchase()) CloseMe();
}

bool UIFurnitureLevelUp::PayAndBuy() {
    // Both values are read before anything is bought, because the redraw after a purchase puts the
    // next level's price into m_unlockMoney.
    const MoneyType currency = GetUnlockMoneyType();
    const int32_t amount = GetUnlockMoney();
    if (amount < 0) {
        // A negative price is a data error; taken as its size it would charge another amount.
        engine::log::Error("furniture page: price {} in {} refused: a price is never negative", amount,
                           engine::ToString(currency));
        return false;
    }
    PlayerMgr& player = PlayerMgr::GetInstance();
    // The price and the piece or hire it buys reach the store together, at once.
    const auto purchase = player.BeginPurchase();
    // The payment comes first, and a refusal returns before the entry or the department has
    // changed. The purchase object lives until the function returns, so it spans the payment as
    // well as the grant below.
    if (!(currency == MoneyType::Money ? player.ConsumeGold(amount, true) : player.ConsumeDiamond(amount)))
        return false;
    // A record with a staff id below 1 is treated as furniture.
    if (m_uiFurLevelUpData.StaffID < 1)
        UnLockOrUpgradeFurniture();
    else
        UnLockOrUpgradeStaff();
    return true;
}

// Without a tutorial the page stays open; a tutorial closes it at the step that expects it.
bool UIFurnitureLevelUp::ClosesAfterPurchase() const {
    const GuideMgr& guide = GuideMgr::GetInstance();
    if (!guide.IsGuide()) return false;
    const int32_t step = guide.GetCurrentGuideStep();
    // The step has to match exactly: RecruitNurse keeps the page open at step 5 and closes it at
    // step 6. A tutorial not listed closes the page at whatever step it is.
    switch (guide.GetCurrentGuideType()) {
        case GuideType::UpgradeDepart:
            return step == 5;
        case GuideType::RecruitNurse:
        case GuideType::DepartBuyBigSofa:
            return step == 6;
        default:
            return true;
    }
}

void UIFurnitureLevelUp::UnLockOrUpgradeFurniture() {
    const int32_t type = m_uiFurLevelUpData.FurnitureType;
    DepartmentMgr::GetInstance().DepartmentBuyDevice(m_departType, type);
    // The level is read back from the department data instead of being counted up here, so the
    // page shows what was really stored. The record must receive it before the redraw, which
    // derives the next price and the bonuses from it.
    const int32_t level =
        DepartmentDataMgr::GetInstance().GetDepartmentFurnitureTypeLevel(m_departType, type);
    m_uiFurLevelUpData.FurnitureLevel = level;
    UpdateFurnitureInfo(type, level);
    UpdatePowerUpInfo(true);
    UpdateDepartInfo();
    ShowUpdateTip();
    // The delayed call gets copies of department and type, because another entry may be selected
    // before it runs.
    const DepartmentType department = m_departType;
    // Pressing the button repeatedly would queue several flashes; dropping the earlier call leaves
    // at most one waiting.
    m_flashCall.Dispose();
    m_flashCall = engine::Scheduler::Get().NextFrame(
        [this, department, type] {
            if (IsActive()) DepartmentMgr::GetInstance().ShowFurnitureLevelUpFlash(department, type);
        },
        {.owner = gameObject});
    // This page listens to the event as well: OnDepartmentUpdate turns it into an analytics
    // report. The order department, type, level is what that handler checks for.
    QEventSystem::SendEvent(GameEvent::DepartmentUpdate,
                            {engine::Value(m_departType), engine::Value(type), engine::Value(level)});
}

void UIFurnitureLevelUp::UnLockOrUpgradeStaff() {
    // An upgrade can move the member to another staff id, as levels are separate rows of the staff
    // table. Storing the returned id makes the next press start from the new level instead of the
    // old one.
    const int32_t id =
        DepartmentMgr::GetInstance().DepartmentStaffSetWork(m_departType, m_uiFurLevelUpData.StaffID);
    m_uiFurLevelUpData.StaffID = id;
    UpdateStaffInfo(id);
    UpdatePowerUpInfo(false);
    QEventSystem::SendEvent(GameEvent::StaffUpdate, {engine::Value(m_departType), engine::Value(id)});
    ShowUpdateTip();
    UpdateDepartInfo();
    // Called directly because CameraLookAtSelectItem would return at once: the selected position
    // has not changed, although the member standing there may have.
    CameraLookAtSelectStaff(m_departType, m_curIndex);
}

void UIFurnitureLevelUp::ShowUpdateTip() const {
    const std::string text = engine::Format(LanguageMgr::GetInstance().GetLanguageText(kBoughtTip),
                                            DepartmentDataMgr::GetInstance().GetDepartmentName(m_departType));
    PromptText::CreatePromptText(text);
}

void UIFurnitureLevelUp::OnBtnClose(const std::string&) {
    CloseMe();
    // Selecting entries moved the camera, so closing by hand brings it back, just as in OnTouchUp.
    if (::MainCameraCtrl* camera = LevelUpCamera()) camera->CameraRecoverState();
}

void UIFurnitureLevelUp::OnBtnDepartPowerIcon(const std::string& name) {
    if (name.empty()) return;
    // The slot number is the last character of the object's name: power03 gives 3, which is index
    // 2.
    const int32_t slot = name.back() - '0';
    const std::vector<PowerUpData> kinds = SortedDepartmentPowerUps();
    if (slot < 1 || static_cast<size_t>(slot) > kinds.size()) return;
    const size_t at = static_cast<size_t>(slot - 1);
    // The kind comes from the full sorted list, while the button index is capped at the last slot
    // so that it cannot run past the array.
    ShowPowerUpItemTips(m_curDepartPowerBtns[std::min(at, kDepartSlots - 1)].Get(), kinds[at]);
}

void UIFurnitureLevelUp::OnBtnFurniturePowerIcon(const std::string& name) {
    if (name.empty()) return;
    const int32_t slot = name.back() - '0';
    if (slot < 1 || static_cast<size_t>(slot) > kItemSlots) return;
    const size_t at = static_cast<size_t>(slot - 1);
    const std::vector<PowerUpData> current = ItemPowerUps(false);
    const std::vector<PowerUpData> next = ItemPowerUps(true);
    // Prefers the current line and falls back on the next one, the same choice that was made when
    // the icon was drawn, so the tip describes the kind the player sees. An empty slot opens no
    // tip.
    const PowerUpData* line = at < current.size() ? &current[at] : at < next.size() ? &next[at] : nullptr;
    if (line) ShowPowerUpItemTips(m_curFurPowerBtns[at].Get(), *line);
}

void UIFurnitureLevelUp::ShowPowerUpItemTips(engine::Button* btn, const PowerUpData& powerData) {
    TipInfo tip;
    tip.TipData = PowerUpMgr::GetPowerUpDesc(powerData.PowerUpType);
    // Without a button the tip keeps the default position of TipInfo.
    if (btn) tip.Pos = btn->transform().position();
    UIManager::GetInstance().ShowPage<UISkillTips>(engine::Value::Record(tip));
}

void UIFurnitureLevelUp::CameraLookAtDepartment() {
    if (::MainCameraCtrl* camera = LevelUpCamera())
        camera->CameraLookAtTransform(
            DepartmentMgr::GetInstance().GetDepartmentTransform(m_departType), false, [] {}, true);
}

void UIFurnitureLevelUp::CameraLookAtSelectItem(int32_t index) {
    if (index == m_curIndex) return;
    if (index < StaffTypeCount())
        CameraLookAtSelectStaff(m_departType, index);
    else
        CameraLookAtSelectFurniture(index - StaffTypeCount());
}

void UIFurnitureLevelUp::CameraLookAtSelectStaff(DepartmentType departType, int32_t staffIndex) {
    // A running tutorial skips everything here, including the removal of the highlights.
    if (GuideMgr::GetInstance().IsGuide()) return;
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    departments.HideAllFlash(departType);
    RoleBase* member = departments.GetDepartmentStaff(departType, staffIndex);
    // Nobody stands at this position, for example because the role has not been filled. There is
    // nothing to follow, so the marker is hidden and the camera returns to its former state.
    if (!member) {
        FurnitureItemLevelUPTipMgr::GetInstance().Hide();
        if (::MainCameraCtrl* camera = LevelUpCamera()) camera->CameraRecoverState();
        return;
    }
    // The call below runs a frame later, when the member may no longer exist. It therefore holds a
    // Ref and tests it again instead of capturing the bare pointer.
    const engine::Ref<engine::Transform> target(&member->transform());
    engine::Scheduler::Get().NextFrame(
        [this, target] {
            engine::Transform* t = target.Get();
            if (!t) return;
            // The page may have closed in the meantime: then neither the camera nor the marker follows.
            const bool open = IsActive();
            if (::MainCameraCtrl* camera = LevelUpCamera(); camera && open)
                camera->CameraLookAtTransform(t, true, {}, false);
            // Released whether or not the page is still open; tying it to the open page could
            // leave the interface locked after closing.
            UIManager::GetInstance().LockUI(false, UILockOwner::Camera);
            if (open) FurnitureItemLevelUPTipMgr::GetInstance().SetFollowTarget(t);
        },
        {.owner = gameObject});
}

void UIFurnitureLevelUp::CameraLookAtSelectFurniture(int32_t) {
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    // The type comes from the selected record, so OnClickUIFurnitureItem has to store that record
    // before it moves the camera.
    const int32_t type = m_uiFurLevelUpData.FurnitureType;
    engine::Transform* target = departments.GetFurnitureTransform(m_departType, type);
    // A piece that has no object in the scene is replaced by the department as a whole as the
    // camera's target.
    if (!target) target = departments.GetDepartmentTransform(m_departType);
    if (!target) return;
    // The callback captures nothing, so it does not depend on the page still existing when the
    // camera calls it.
    if (::MainCameraCtrl* camera = LevelUpCamera())
        camera->CameraZoomLookAt(target, [] { UIManager::GetInstance().LockUI(false, UILockOwner::Camera); });
    // Old highlights go first, so that just the selected piece flashes: with the level-up flash if
    // it is owned, with the buying flash if not.
    departments.HideAllFlash(m_departType);
    if (m_uiFurLevelUpData.IsStaff()) return;
    if (DepartmentDataMgr::GetInstance().IsHaveDepartmentFurnitureType(m_departType, type))
        departments.ShowFurnitureLevelUpFlash(m_departType, type);
    else
        departments.ShowBuyFurnitureFlash(m_departType, type);
}

void UIFurnitureLevelUp::OnDepartmentUpdate(int32_t, const QEventSystem::Args& args) {
    // An event without a department and two integers is ignored, as the values could not be
    // reported.
    if (args.size() < 3 || !args[0].IsEnum() || !args[1].IsInt() || !args[2].IsInt()) return;
    const auto department = args[0].AsEnum<DepartmentType>();
    const int32_t type = args[1].AsInt();
    const int32_t level = args[2].AsInt();
    ThirdPartTAEventTool& analytics = ThirdPartTAEventTool::GetInstance();
    // Level 1 means the piece has just been bought; other levels are reported as upgrades together
    // with the level.
    if (level == 1)
        analytics.UnlockFurnitureEvent(department, type);
    else
        analytics.UpgradeFurnitureEvent(department, type, level);
}

void UIFurnitureLevelUp::OnStaffUpdate(int32_t, const QEventSystem::Args& args) {
    if (args.size() < 2 || !args[0].IsEnum() || !args[1].IsInt()) return;
    const auto department = args[0].AsEnum<DepartmentType>();
    const int32_t id = args[1].AsInt();
    // The event carries no level, so it is read from the staff row: level 1 is reported as a hire,
    // the rest as upgrades. An id without a row is not reported.
    const auto row = Config::StaffConfig::getInstace().getCell(id);
    if (!row) return;
    ThirdPartTAEventTool& analytics = ThirdPartTAEventTool::GetInstance();
    if (row->level() == 1)
        analytics.RecruitStaffEvent(department, std::to_string(id));
    else
        analytics.UpgradeStaffEvent(department, std::to_string(id), row->level());
}

void UIFurnitureLevelUp::OnGoldChanged(int32_t, const QEventSystem::Args&) {
    // The price does not depend on how much gold the player has, so the stored amounts stay and
    // just the labels are drawn again.
    DrawPrices();
}
