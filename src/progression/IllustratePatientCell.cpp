/*
 * Draws the cells of the collection book and answers clicks on them. The base cell owns the
 * widgets, the events and the click path; the department and staff cells replace only how an entry
 * is found or which card opens. Filling a cell sets m_configID, and the dot, the lock and the
 * click all work from that id. A cell listens to the bus only while m_regEventOK is set.
 */
#include "progression/IllustratePatientCell.h"

#include <algorithm>
#include <vector>

#include "core/AtlasType.h"
#include "core/GameEvent.h"
#include "data/DepartmentConfig.h"
#include "data/PatientConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/base/Log.h"
#include "hospital/DepartmentDataMgr.h"
#include "progression/IllustrateInfo.h"
#include "progression/IllustrateMgr.h"
#include "progression/RedDotType.h"
#include "progression/UIIllustrate.h"
#include "progression/UIIllustrateDepartmentDetails.h"
#include "ui/ButtonCtrl.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace {

void SetPicture(engine::Image* image, AtlasType atlas, const std::string& sprite) {
    PageWidgets::SetSprite(image, atlas, sprite);
    if (image) {
        // Follows the sprite change, because the native size is that of the sprite now shown.
        image->SetNativeSize();
        image->gameObject().SetActive(true);
    }
}

// The current hospital's departments, those unlocked now first, each group by type.
std::vector<DepartmentType> SortedDepartments() {
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    std::vector<DepartmentType> types = departments.GetAllDepartmentTypes();
    // With types 1 and 5 unlocked and 3 locked, the order is 1, 5, 3.
    std::ranges::stable_sort(types, [&departments](DepartmentType a, DepartmentType b) {
        const bool ua = departments.GetDepartmentUnlock(a);
        const bool ub = departments.GetDepartmentUnlock(b);
        if (ua != ub) return ua;
        return static_cast<int32_t>(a) < static_cast<int32_t>(b);
    });
    return types;
}

// The first department table key whose row is this row.
std::optional<std::string> TableKeyOf(const Config::DepartmentConfig::CellPtr& row) {
    // Compares the row handles and not their contents, because the id is needed as the table's own
    // key text.
    for (const auto& [key, cell] : Config::DepartmentConfig::getInstace().AllData)
        if (cell == row) return key;
    return std::nullopt;
}

}  // namespace

// The bus holds a pointer to this cell, so it must be dropped before the cell goes. After
// BeforeDestory the flag makes this a no-op.
IllustratePatientCell::~IllustratePatientCell() {
    UnRegisterEvents();
}

void IllustratePatientCell::Init(engine::GameObject& go) {
    ItemCell::Init(go);
    m_icon = GetCompent<engine::Image>("img_icon");
    m_redDot = GetCompent<engine::Image>("img_dot");
    // Hidden until UpdateRedDot finds the entry among the new ones.
    PageWidgets::Show(m_redDot, false);
    m_txtDesc = GetCompent<engine::Text>("txt_desc");
    ButtonCtrl::RegistBtnAndClick(transform(), "btn_item", [this](const std::string& n) { OnBtnClickMe(n); });
    // The lock image is optional: without it m_lockIcon is left unset.
    if (engine::Transform* lock = transform() ? transform()->Find("img_unlock") : nullptr)
        m_lockIcon = &lock->gameObject();
    RegisterEvents();
}

void IllustratePatientCell::updateItem(int32_t index) {
    ItemCell::updateItem(index);
    UpdateItemCell(index);
    // A cell that stopped listening when the page closed starts again when it is filled for reuse;
    // for one still registered this does nothing.
    RegisterEvents();
}

void IllustratePatientCell::BeforeDestory() {
    UnRegisterEvents();
}

void IllustratePatientCell::RegisterEvents() {
    // The flag allows Init and updateItem both to call this without registering twice.
    if (m_regEventOK) return;
    QEventSystem::RegisterEvent(UIEvent::ClosePage, this, &IllustratePatientCell::OnClosePage);
    QEventSystem::RegisterEvent(GameEvent::UpdateRedDotState, this,
                                &IllustratePatientCell::OnUpdateRedDotState);
    m_regEventOK = true;
}

void IllustratePatientCell::UnRegisterEvents() {
    if (!m_regEventOK) return;
    QEventSystem::UnRegisterEvent(UIEvent::ClosePage, this, &IllustratePatientCell::OnClosePage);
    QEventSystem::UnRegisterEvent(GameEvent::UpdateRedDotState, this,
                                  &IllustratePatientCell::OnUpdateRedDotState);
    m_regEventOK = false;
}

void IllustratePatientCell::OnClosePage(int32_t, const QEventSystem::Args& param) {
    // Other pages closing, such as a detail card over the book, must not stop the updates.
    if (!param.empty() && param[0].IsString() && param[0].AsString() == UIIllustrate::kClassName)
        UnRegisterEvents();
}

// The arguments are ignored: each cell looks up its own id, whichever entry changed.
void IllustratePatientCell::OnUpdateRedDotState(int32_t, const QEventSystem::Args&) {
    UpdateRedDot();
}

void IllustratePatientCell::UpdateRedDot() {
    if (!m_configID) return;
    const auto id = IllustrateMgr::ParseId(*m_configID, nullptr);
    const auto& fresh = IllustrateMgr::GetInstance().NewIllustrateIdList();
    // An id that does not parse hides the dot.
    PageWidgets::Show(m_redDot, id && std::ranges::find(fresh, *id) != fresh.end());
}

// An entry not yet collected shows the placeholder text and the lock; without an id the cell
// counts as not collected.
void IllustratePatientCell::ShowCollected(const std::string& nameKey) {
    const bool known = m_configID && IllustrateMgr::GetInstance().IsHaveIllustrate(*m_configID);
    TextExtension::SetText(m_txtDesc.Get(), known ? nameKey : std::string(kNotCollected));
    PageWidgets::Show(m_lockIcon.Get(), !known);
}

void IllustratePatientCell::UpdateItemCell(int32_t index) {
    RoleConfigDataMgr& roles = RoleConfigDataMgr::GetInstance();
    // An index outside the list leaves the cell as it was.
    if (index < 0 || index >= roles.GetAbnormalPatientConfigCount()) return;
    m_configID = roles.GetAbnormalPatientConfigID(index);
    const auto row = Config::PatientConfig::getInstace().getCell(*m_configID);
    if (!row) return;
    SetPicture(m_icon.Get(), AtlasType::roles, row->icon());
    UpdateRedDot();
    ShowCollected(row->name());
}

void IllustrateDepartmentCell::UpdateItemCell(int32_t index) {
    // Sorted anew on each fill, so after an unlock the same index can stand for another
    // department.
    const std::vector<DepartmentType> types = SortedDepartments();
    if (index < 0 || static_cast<size_t>(index) >= types.size()) return;
    const DepartmentType type = types[static_cast<size_t>(index)];
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    const auto row = departments.GetDepartmentCell(type);
    if (!row) {
        engine::log::Error("collection book: no department row for {}", engine::ToString(type));
        return;
    }
    // Set before the dot and the texts, which both depend on it.
    m_configID = TableKeyOf(row);
    SetPicture(m_icon.Get(), AtlasType::furniture, row->img());
    UpdateRedDot();
    ShowCollected(row->name());
}

void IllustratePatientCell::OnBtnClickMe(const std::string&) {
    if (!m_configID) return;
    IllustrateMgr& book = IllustrateMgr::GetInstance();
    if (!book.IsHaveIllustrate(*m_configID)) {
        PromptText::CreatePromptText(kNotUnlocked);
        return;
    }
    // The card opens first, then the entry stops being new. This call is where the staff and
    // department cells differ.
    OpenUIIllustrateDetails();
    // The check above passes only for a text that parses, so -1 is just a fallback.
    const int32_t id = IllustrateMgr::ParseId(*m_configID, nullptr).value_or(-1);
    book.RemoveIllustrateDot(id);
    // Sent after the removal, so every listening cell, this one included, finds the shortened list
    // and hides its dot.
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState,
                            {engine::Value(RedDotType::Illustrate), engine::Value(id), engine::Value(false)});
}

void IllustratePatientCell::OpenUIIllustrateDetails() {
    if (m_configID) IllustrateMgr::GetInstance().ShowPatientDetails(*m_configID);
}

void IllustrateStaffCell::OpenUIIllustrateDetails() {
    if (m_configID) IllustrateMgr::GetInstance().ShowDoctorDetails(*m_configID);
}

void IllustrateDepartmentCell::OpenUIIllustrateDetails() {
    if (!m_configID) return;
    // The key kept by UpdateItemCell leads back to the row, so the card is filled from the table
    // and not from the widgets.
    const auto row = Config::DepartmentConfig::getInstace().getCell(*m_configID);
    if (!row) return;
    IllustrateInfo info;
    info.TitleText = row->name();
    info.InfoText = row->desc();
    info.IconPath = row->img();
    info.ModelConfigID = *m_configID;
    UIManager::GetInstance().ShowPage<UIIllustrateDepartmentDetails>(engine::Value::Record(info));
}
