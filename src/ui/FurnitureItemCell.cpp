/*
 * Draws one entry of the level-up list and keeps it current through game events. Indexes below the
 * department's staff type count are staff, the rest furniture. UpdateItemCell stores what the
 * entry shows in uiFurnitureLevelUpData; the background, the click event and the update handlers
 * all read that record, so it has to be filled first. A click is broadcast rather than handled
 * locally, which lets each registered cell redraw its own selection state.
 */
#include "ui/FurnitureItemCell.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "data/FurnitureDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/Value.h"
#include "hospital/DepartmentDataMgr.h"
#include "services/CrashlyticsMgr.h"
#include "ui/ButtonCtrl.h"
#include "ui/PageWidgets.h"
#include "ui/UIEvent.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"

namespace {

// True for an empty text as well; SetFurnitureCanBuy reads such a name as "no next level".
bool IsBlankName(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

// Prices are compared with the gold the player holds now, an equal amount being affordable.
bool GoldCovers(float price) {
    return price <= static_cast<float>(PlayerMgr::GetInstance().Gold());
}

}  // namespace

FurnitureItemCell::FurnitureItemCell() {
    // Matches no list index, so no cell is drawn as selected before a selection arrives.
    m_selectIndex = -1;
}

FurnitureItemCell::~FurnitureItemCell() {
    // The registered handlers are bound to this object and must be gone before it is.
    UnRegisterEvents();
}

void FurnitureItemCell::Init(engine::GameObject& go) {
    // Has to come first: it stores the transform that GetCompent and the node lookup below search
    // from.
    ItemCell::Init(go);
    uiFurnitureLevelUpData = {0, 0, RoleType::Unkonwn, 0};
    furnitureLvUp = UIManager::GetInstance().GetPage<UIFurnitureLevelUp>();
    m_bg = GetCompent<engine::Image>("img_bg");
    m_icon = GetCompent<engine::Image>("img_icon");
    m_addStaff = GetCompent<engine::Image>("img_add");
    m_level = GetCompent<engine::Text>("node_lv/normal/num");
    m_level2 = GetCompent<engine::Text>("node_lv/levelUp/num");
    // Unlike GetCompent, this returns null for a missing child without logging it.
    auto node = [this](std::string_view path) -> engine::GameObject* {
        engine::Transform* child = transform() ? transform()->Find(path) : nullptr;
        return child ? &child->gameObject() : nullptr;
    };
    m_baseLvNode = node("node_lv");
    m_nodeLevel = node("node_lv/normal");
    m_nodeLevelUp = node("node_lv/levelUp");
    m_nodeAdd = node("img_add");
    // The string passed to the callback goes on to OnBtnClickMe, which uses its emptiness to tell
    // a tap from a call by SelectItem.
    ButtonCtrl::RegistBtnAndClick(
        transform(), "img_bg", [this](const std::string& n) { OnBtnClickMe(n); }, nullptr, false, false,
        true);
    RegisterEvents();
}

// The order matters: the base stores the index, UpdateItemCell fills the record for it, and the
// background is drawn from both.
void FurnitureItemCell::updateItem(int32_t index) {
    ItemCell::updateItem(index);
    UpdateItemCell(index);
    // Needed although Init registered already, because OnClosePage removes the handlers; the
    // m_regEventOK guard makes repeated calls harmless.
    RegisterEvents();
    // Uses the last selection this cell heard of, so a cell rebound to another index gains or
    // loses the highlight accordingly.
    UpdateItemBgSprite(m_selectIndex);
}

void FurnitureItemCell::BeforeDestory() {
    UnRegisterEvents();
}

// Asked from the page on each call instead of being stored, so the cell follows the department the
// page reports at that moment.
DepartmentType FurnitureItemCell::Department() const {
    return furnitureLvUp ? furnitureLvUp->GetDepartmentType() : DepartmentType::Unkown;
}

// With 3 staff types, index 1 is the staff type at position 1 and index 5 is the furniture type at
// position 2.
void FurnitureItemCell::UpdateItemCell(int32_t index) {
    const DepartmentType department = Department();
    const int32_t staffTypes = StaffConfigDataMgr::GetInstance().GetDepartmentAllRoleCount(department);
    // Only the staff path writes a real id, so ItemId() stays -1 for furniture.
    m_id = -1;
    if (index < staffTypes) {
        UpdateStaffInfo(department, index);
        return;
    }
    try {
        UIFurnitureLevelUpData& record = uiFurnitureLevelUpData;
        record.FurnitureType =
            FurnitureDataMgr::GetInstance().GetFurnitureConfigType(department, index - staffTypes);
        // Asked only for a type the record holds: a department without furniture records (a
        // locked one) would report each cell as an exception.
        const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
        const int32_t owned = data.IsHaveDepartmentFurnitureType(department, record.FurnitureType)
                                  ? data.GetDepartmentFurnitureTypeLevel(department, record.FurnitureType)
                                  : -1;
        // Furniture not owned yields -1 and is raised to 1, so the level 1 row supplies its
        // picture and price; an owned level 4 stays 4.
        record.FurnitureLevel = std::max(owned, 1);
        // Marks the record as furniture; the staff path does the reverse and sets FurnitureLevel
        // to -1.
        record.StaffID = -1;
        UpdateFurnitureInfo(record.FurnitureType, record.FurnitureLevel);
    } catch (const std::exception& e) {
        // The cell stays as it was; the rest of the list still draws.
        CrashlyticsMgr::GetInstance().LogException(
            e, "furnitureType = " + std::to_string(uiFurnitureLevelUpData.FurnitureType) + " index =  " +
                   std::to_string(index) + " DepartmentType = " + std::string(engine::ToString(department)));
    }
}

void FurnitureItemCell::UpdateStaffInfo(DepartmentType departType, int32_t index) {
    UpdateStaffInfoToStaffID(departType,
                             StaffConfigDataMgr::GetInstance().GetDepartmentRoleIdToIndex(departType, index));
}

// The given id stands for a staff type. If the department has someone of that role and type, that
// person's id is shown instead: with id 101 and hired 103 the cell shows 103, with hired 0 it
// shows 101.
void FurnitureItemCell::UpdateStaffInfoToStaffID(DepartmentType departType, int32_t id) {
    try {
        const auto staff = Config::StaffConfig::getInstace().getCell(id);
        // For an id without a row nothing is redrawn, and the record keeps its previous content.
        if (!staff) return;
        const auto role = static_cast<RoleType>(staff->roletype());
        const int32_t hired =
            DepartmentDataMgr::GetInstance().GetDepartmentRoleTypeID(departType, role, staff->type());
        const int32_t shown = hired >= 1 ? hired : id;
        uiFurnitureLevelUpData.RoleType = role;
        uiFurnitureLevelUpData.StaffID = shown;
        // Tells OnDepartmentUpdate that this is a staff entry, which it then skips.
        uiFurnitureLevelUpData.FurnitureLevel = -1;
        // The picture comes from the first row of this role and type, so it does not depend on the
        // level shown.
        if (const auto first =
                StaffConfigDataMgr::GetInstance().GetFirstStaffCell(departType, role, staff->type()))
            PageWidgets::SetSprite(m_icon.Get(), AtlasType::trophy, first->img());
        const auto shownRow = Config::StaffConfig::getInstace().getCell(shown);
        // Falls back to the level of the type's own row when the hired id has none.
        SetLevelTexts(std::to_string(shownRow ? shownRow->level() : staff->level()));
        m_id = shown;
        SetStaffCanBuy(shown, hired >= 1);
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(
            e, "departType = " + std::string(engine::ToString(departType)) + "  id = " + std::to_string(id));
        // Passed on after logging. The staff branch of UpdateItemCell runs outside its try block,
        // so the exception reaches that method's caller too.
        throw;
    }
}

void FurnitureItemCell::UpdateFurnitureInfo(int32_t furnitureType, int32_t furnitureLevel) {
    const DepartmentType department = Department();
    const FurnitureDataCell row = FurnitureDataMgr::GetInstance().GetDepartmentFurnitureLevelupCell(
        department, furnitureType, furnitureLevel);
    PageWidgets::SetSprite(m_icon.Get(), AtlasType::trophy, row.img());
    const bool owned = DepartmentDataMgr::GetInstance().IsHaveDepartmentFurnitureType(department, row.type());
    // The row of an unowned type is that of level 1, but the cell shows 0 to say that nothing was
    // bought yet.
    SetLevelTexts(owned ? std::to_string(row.level()) : "0");
    SetFurnitureCanBuy(furnitureType, furnitureLevel);
}

// Chooses which price counts. An unowned type is compared with the price in its own row, the first
// purchase; a type owned at level 3 with the price in the row that follows.
void FurnitureItemCell::SetFurnitureCanBuy(int32_t fType, int32_t fLevel) {
    const DepartmentType department = Department();
    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    const FurnitureDataCell row = furniture.GetDepartmentFurnitureLevelupCell(department, fType, fLevel);
    if (!DepartmentDataMgr::GetInstance().IsHaveDepartmentFurnitureType(department, row.type())) {
        SetCanLevelUp(GoldCovers(row.money()), false);
        return;
    }
    // A blank name in the returned row means there is no further level, so the cell keeps its
    // plain level display however much gold there is.
    const FurnitureDataCell next = furniture.GetNextLevelCell(department, fType, fLevel);
    SetCanLevelUp(!IsBlankName(next.name()) && GoldCovers(next.money()), true);
}

// Only gold is compared, also for a staff type priced in diamonds.
void FurnitureItemCell::SetStaffCanBuy(int32_t sID, bool isUnlock) {
    // For hired staff sID is the current row and the next one carries the price; with no next row
    // the upgrade counts as not affordable.
    if (isUnlock) {
        const auto next = StaffConfigDataMgr::GetInstance().GetNextLevelStaffCell(sID);
        SetCanLevelUp(next && GoldCovers(next->money()), true);
        return;
    }
    // Not hired yet: sID's own row holds the price of hiring.
    const auto row = Config::StaffConfig::getInstace().getCell(sID);
    SetCanLevelUp(row && GoldCovers(row->money()), false);
}

// Exactly one of the three nodes is visible: the plain level when the purchase is not affordable,
// the level-up node when it is and the entry is owned, the add node when it is and the entry is
// not owned.
void FurnitureItemCell::SetCanLevelUp(bool can, bool unLock) {
    PageWidgets::Show(m_nodeLevel.Get(), !can);
    PageWidgets::Show(m_nodeLevelUp.Get(), can && unLock);
    PageWidgets::Show(m_nodeAdd.Get(), can && !unLock);
}

// Selection wins over ownership, so a selected entry gets the chosen background and an untinted
// icon even when it is not owned.
void FurnitureItemCell::UpdateItemBgSprite(int32_t selectIndex) {
    const DepartmentType department = Department();
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    const int32_t staffTypes = StaffConfigDataMgr::GetInstance().GetDepartmentAllRoleCount(department);
    bool owned = false;
    if (index() < staffTypes) {
        owned = data.IsUnlockStaff(
            StaffConfigDataMgr::GetInstance().GetDepartmentRoleIdToIndex(department, index()));
    } else {
        // Reads the type and level that UpdateItemCell recorded, so that method must have run for
        // the current index.
        const FurnitureDataCell row = FurnitureDataMgr::GetInstance().GetDepartmentFurnitureLevelupCell(
            department, uiFurnitureLevelUpData.FurnitureType, uiFurnitureLevelUpData.FurnitureLevel);
        owned = data.IsHaveDepartmentFurnitureType(department, row.type());
    }
    const bool selected = index() == selectIndex;
    if (engine::Image* bg = m_bg.Get()) {
        const char* name = selected ? kSelectedSprite : owned ? kOwnedSprite : kNotOwnedSprite;
        // If the sprite does not load, the previous background stays.
        if (const engine::Sprite* sprite = ResourceMgr::GetInstance().LoadSprite(AtlasType::main, name))
            PageWidgets::SetSprite(bg, AtlasType::main, sprite);
    }
    if (engine::Image* icon = m_icon.Get())
        icon->color = owned || selected ? engine::Color{1, 1, 1, 1} : CSUtils::ColorFromHex(kNotOwnedTint);
    // A negative index draws the cell unselected but does not overwrite the remembered selection.
    if (selectIndex >= 0) m_selectIndex = selectIndex;
}

// Both texts get the level because SetCanLevelUp shows at most one of their nodes at a time.
void FurnitureItemCell::SetLevelTexts(const std::string& level) {
    PageWidgets::SetText(m_level.Get(), level);
    PageWidgets::SetText(m_level2.Get(), level);
}

void FurnitureItemCell::RegisterEvents() {
    // Init and updateItem both call this; the flag keeps each handler registered once.
    if (m_regEventOK) return;
    QEventSystem::RegisterEvent(UIEvent::ClosePage, this, &FurnitureItemCell::OnClosePage);
    QEventSystem::RegisterEvent(GameEvent::ClickUIFurnitureItem, this,
                                &FurnitureItemCell::OnClickUIFurnitureItem);
    QEventSystem::RegisterEvent(GameEvent::DepartmentUpdate, this, &FurnitureItemCell::OnDepartmentUpdate);
    QEventSystem::RegisterEvent(GameEvent::StaffUpdate, this, &FurnitureItemCell::OnStaffUpdate);
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &FurnitureItemCell::OnGoldChanged);
    m_regEventOK = true;
}

void FurnitureItemCell::UnRegisterEvents() {
    // The destructor, BeforeDestory and OnClosePage can all get here for the same cell; only the
    // first call after a registration does anything.
    if (!m_regEventOK) return;
    QEventSystem::UnRegisterEvent(UIEvent::ClosePage, this, &FurnitureItemCell::OnClosePage);
    QEventSystem::UnRegisterEvent(GameEvent::ClickUIFurnitureItem, this,
                                  &FurnitureItemCell::OnClickUIFurnitureItem);
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentUpdate, this, &FurnitureItemCell::OnDepartmentUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::StaffUpdate, this, &FurnitureItemCell::OnStaffUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::GoldChanged, this, &FurnitureItemCell::OnGoldChanged);
    m_regEventOK = false;
}

void FurnitureItemCell::SelectItem() {
    // The empty name makes the third event argument true, marking a selection made by code.
    OnBtnClickMe({});
}

void FurnitureItemCell::OnBtnClickMe(const std::string& btn) {
    // Sends index, record and the made-by-code flag. While registered, this cell receives the
    // event as well, and that is where its highlight changes.
    QEventSystem::SendEvent(
        GameEvent::ClickUIFurnitureItem,
        {engine::Value(index()), engine::Value::Record(uiFurnitureLevelUpData), engine::Value(btn.empty())});
}

void FurnitureItemCell::OnClosePage(int32_t, const QEventSystem::Args& args) {
    // Other pages closing is ignored. After this the cell stays deaf to events until updateItem
    // registers it again.
    if (!args.empty() && args[0].IsString() && args[0].AsString() == UIFurnitureLevelUp::kClassName)
        UnRegisterEvents();
}

void FurnitureItemCell::OnClickUIFurnitureItem(int32_t, const QEventSystem::Args& args) {
    // The cell whose index matches becomes selected; the others drop their highlight and remember
    // the new index.
    if (!args.empty() && args[0].IsInt()) UpdateItemBgSprite(args[0].AsInt());
}

void FurnitureItemCell::OnDepartmentUpdate(int32_t, const QEventSystem::Args& args) {
    // The remaining checks let through only the cell showing this furniture type of this
    // department.
    if (args.size() < 2 || uiFurnitureLevelUpData.FurnitureLevel == -1) return;
    if (!args[0].IsEnum() || args[0].AsEnum<DepartmentType>() != Department()) return;
    if (!args[1].IsInt() || args[1].AsInt() != uiFurnitureLevelUpData.FurnitureType) return;
    UpdateItemCell(index());
    UpdateItemBgSprite(index());
}

void FurnitureItemCell::OnStaffUpdate(int32_t, const QEventSystem::Args& args) {
    if (args.size() < 2 || !args[0].IsEnum() || !args[1].IsInt()) return;
    const auto& staff = Config::StaffConfig::getInstace();
    // Looked up by the recorded id, which may differ from the reported one; the match below is
    // therefore made on type and role.
    const auto mine = staff.getCell(uiFurnitureLevelUpData.StaffID);
    const auto theirs = staff.getCell(args[1].AsInt());
    if (!mine || !theirs || args[0].AsEnum<DepartmentType>() != Department()) return;
    if (mine->type() != theirs->type() || mine->roletype() != theirs->roletype()) return;
    UpdateItemCell(index());
    UpdateItemBgSprite(index());
}

void FurnitureItemCell::OnGoldChanged(int32_t, const QEventSystem::Args& args) {
    engine::GameObject* go = gameObject();
    // Cells that are not visible skip the work, as does an event without a value.
    if (!go || !go->activeInHierarchy() || args.empty() || args[0].IsNone()) return;
    // Gold affects only the affordability badge, so the background needs no redraw here.
    UpdateItemCell(index());
}
