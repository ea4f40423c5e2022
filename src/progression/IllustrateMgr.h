#pragma once
// The collection book: the patient kinds and departments the player has met (saved with the
// player, in every hospital), the entries met in this run and not yet looked at (their red dots),
// the classification of ids and the opening of the detail cards.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/IllusDepartRoleConfig.h"
#include "hospital/DepartmentType.h"
#include "progression/IllustrateData.h"
#include "progression/IllustrateType.h"

class IllustrateMgr : public Strake::Common::Singleton<IllustrateMgr> {
  public:
    void Init() override {}

    // Enters a new id in the book and in this run's new entries, and marks it; a known id does nothing.
    void AddIllustrate(int32_t configID);
    // A text that is no whole number is logged and ignored.
    void AddIllustrate(const std::string& configID);
    // A question to a record without a book gives it an empty one.
    bool IsHaveIllustrate(int32_t configID);
    bool IsHaveIllustrate(const std::string& configID);
    // The player's book, created empty in the record when it has none.
    ::IllustrateData& GetIllustrateData();

    const std::vector<int32_t>& NewIllustrateIdList() const { return _newConfigIdList; }
    // The entry was looked at; the caller sends the red-dot event.
    void RemoveIllustrateDot(int32_t id);

    static IllustrateType GetIllustrateTypeById(int32_t id);
    bool ContainsIllustrateTypeRedDot(IllustrateType type) const;
    // The book's department scene rows whose type is the department, in table order; empty when none.
    std::vector<Config::IllusDepartRoleConfig::CellPtr> GetIllusDepartRoleCell(
        DepartmentType departType) const;

    void ShowPatientDetails(const std::string& patientId);
    void ShowPatientDetails(int32_t patientId) { ShowPatientDetails(std::to_string(patientId)); }
    void ShowDoctorDetails(const std::string& doctorId);
    void ShowDoctorDetails(int32_t doctorId) { ShowDoctorDetails(std::to_string(doctorId)); }

    // A whole number in 32 bits, else none (logged when `what` names the caller).
    static std::optional<int32_t> ParseId(const std::string& text, const char* what);

  private:
    std::vector<int32_t> _newConfigIdList;
};
