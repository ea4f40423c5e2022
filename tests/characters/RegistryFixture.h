#pragma once
// The character registry in the smallest hospital: a loaded player record, a scene whose points a
// test adds (HospitalWorld), and a recording of the registry's events.

#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "patients/Patient.h"
#include "support/EngineFixture.h"
#include "support/HospitalWorld.h"

class RegistryTest : public testing_support::EngineTest {
  protected:
    using Kind = SceneEventType;

    RegistryTest() {
        PlayerMgr::GetInstance().InitOrLoadData();
        s_events = &events;
        for (const GameEvent key : {GameEvent::CreatePatient, GameEvent::RecyclePatient,
                                    GameEvent::CreateGhost, GameEvent::CreateSpy, GameEvent::CreateDeath})
            QEventSystem::RegisterEvent(key, &Record);
    }

    RoleMgr& roles() { return RoleMgr::GetInstance(); }
    PlayerData& data() { return PlayerMgr::GetInstance().GetData(); }

    static PatientCarState CarState(const Patient& patient) {
        return patient.PatientData()->GetPatientCarState();
    }
    static DepartmentType Clinic(const Patient& patient) {
        return patient.PatientData()->PatientDepartmentType();
    }

    testing_support::HospitalWorld world;
    // Each send as "Name [arg, arg]".
    std::vector<std::string> events;

  private:
    static void Record(int32_t key, const QEventSystem::Args& args) {
        std::string line = engine::ToString(static_cast<GameEvent>(key)) + " [";
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? ", " : "") + args[i].ToString();
        s_events->push_back(line + "]");
    }
    static inline std::vector<std::string>* s_events = nullptr;
};
