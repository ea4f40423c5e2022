/*
 * Keeps the collection book and opens its cards. A newly met id goes into the saved book and into
 * a list of new entries held only in memory, then an event tells the red dots to look again. Ids
 * arrive as numbers or as text, and the text forms pass through ParseId before they touch the
 * book.
 */
#include "progression/IllustrateMgr.h"

#include <algorithm>
#include <stdexcept>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "data/PatientConfig.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "progression/IllustrateInfo.h"
#include "progression/RedDotType.h"
#include "progression/UIIllustrateDetails.h"
#include "ui/UIManager.h"

std::optional<int32_t> IllustrateMgr::ParseId(const std::string& text, const char* what) {
    try {
        return CSUtils::ParseInt(text);
    } catch (const std::exception&) {
        // A null `what` keeps the failure silent, for callers to whom a text without an id is a
        // normal answer.
        if (what) engine::log::Error("{}: '{}' is no configuration id", what, text);
        return std::nullopt;
    }
}

::IllustrateData& IllustrateMgr::GetIllustrateData() {
    auto& book = PlayerMgr::GetInstance().GetData().IllustrateData;
    if (!book) book.emplace();
    return *book;
}

void IllustrateMgr::AddIllustrate(int32_t configID) {
    ::IllustrateData& book = GetIllustrateData();
    // This test also keeps the list of new entries free of duplicates and stops a second event for
    // a known id.
    if (book.IllustrateHashSet.Contains(configID)) return;
    _newConfigIdList.push_back(configID);
    book.IllustrateHashSet.Add(configID);
    // Sent last, because the listening cells read the list of new entries again when it arrives.
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState,
                            {engine::Value(RedDotType::Illustrate), engine::Value(configID)});
}

void IllustrateMgr::AddIllustrate(const std::string& configID) {
    if (const auto id = ParseId(configID, "collection book")) AddIllustrate(*id);
}

bool IllustrateMgr::IsHaveIllustrate(int32_t configID) {
    return GetIllustrateData().IllustrateHashSet.Contains(configID);
}

bool IllustrateMgr::IsHaveIllustrate(const std::string& configID) {
    const auto id = ParseId(configID, nullptr);
    return id && IsHaveIllustrate(*id);
}

void IllustrateMgr::RemoveIllustrateDot(int32_t id) {
    // Removing one match is enough, since AddIllustrate lists an id only when it enters the book.
    // An id that is not listed changes nothing.
    if (const auto it = std::ranges::find(_newConfigIdList, id); it != _newConfigIdList.end())
        _newConfigIdList.erase(it);
}

// The order of the tests matters: 100000 is a patient by range alone, while 99999 still goes to
// the staff table, and an id without a row there counts as a department.
IllustrateType IllustrateMgr::GetIllustrateTypeById(int32_t id) {
    if (id == -1) return IllustrateType::Null;
    if (id > 99999) return IllustrateType::Patient;
    const auto row = Config::StaffConfig::getInstace().getCell(id);
    if (!row) return IllustrateType::Department;
    switch (static_cast<RoleType>(row->roletype())) {
        case RoleType::Doctor:
        case RoleType::Nurse:
        case RoleType::Cleaners:
        case RoleType::Reception:
        case RoleType::RealCleaners:
            return IllustrateType::Staff;
        case RoleType::Patient:
            return IllustrateType::Patient;
        default:
            return IllustrateType::Department;
    }
}

bool IllustrateMgr::ContainsIllustrateTypeRedDot(IllustrateType type) const {
    // Types are worked out from the ids each time, so no separate count per type has to be kept in
    // step.
    return std::ranges::any_of(_newConfigIdList,
                               [type](int32_t id) { return GetIllustrateTypeById(id) == type; });
}

std::vector<Config::IllusDepartRoleConfig::CellPtr> IllustrateMgr::GetIllusDepartRoleCell(
    DepartmentType departType) const {
    std::vector<Config::IllusDepartRoleConfig::CellPtr> rows;
    for (const auto& [key, row] : Config::IllusDepartRoleConfig::getInstace().AllData)
        if (row->type() == static_cast<int32_t>(departType)) rows.push_back(row);
    return rows;
}

// The card's texts come from the patient table, so an unknown id opens no page.
void IllustrateMgr::ShowPatientDetails(const std::string& patientId) {
    const auto row = Config::PatientConfig::getInstace().getCell(patientId);
    if (!row) {
        engine::log::Error("collection book: no patient row '{}'", patientId);
        return;
    }
    IllustrateInfo info;
    info.TitleText = row->name();
    info.InfoText = row->desc();
    info.ModelConfigID = patientId;
    info.RoleType = RoleType::Patient;
    info.RoleSex = static_cast<RoleSex>(row->sexType());
    UIManager::GetInstance().ShowPage<UIIllustrateDetails>(engine::Value::Record(info));
}

// Unlike the patient card, this one carries only ids and leaves the texts blank. An id that does
// not parse is logged and passed on as 0.
void IllustrateMgr::ShowDoctorDetails(const std::string& doctorId) {
    IllustrateInfo info;
    info.ModelConfigID = doctorId;
    info.StaffConfigID = ParseId(doctorId, "collection book").value_or(0);
    UIManager::GetInstance().ShowPage<UIIllustrateDetails>(engine::Value::Record(info));
}
