#pragma once
// The staff test hospital with an emergency room: its beds (each with the patient's and the
// nurse's marker), a tool point and the emergency nurse's post; patients are plain characters.

#include <vector>

#include "patients/Patient.h"
#include "staff/CasualtyMgr.h"
#include "staff/StaffFixture.h"

class CasualtyTest : public StaffTest {
  protected:
    CasualtyTest() {
        CasualtyMgr::GetInstance().Cleaner();
        for (GameEvent key : {GameEvent::CasualtyCureICD, GameEvent::CasualtyCureFinish})
            QEventSystem::RegisterEvent(key, &StaffTest::Record);
    }
    ~CasualtyTest() override { CasualtyMgr::GetInstance().Cleaner(); }

    static void OpenEmergencyRoom(bool open) {
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
        (*PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic)[DepartmentType::Casualty].UnLock =
            open;
    }
    // Beds are handed over when the scene's point registry wakes; the nurse's marker is the
    // bed's second child, a step beside it.
    std::vector<RoleEventBehaviour*> Beds(int32_t count) {
        std::vector<RoleEventBehaviour*> beds;
        for (int32_t i = 0; i < count; ++i) {
            RoleEventBehaviour& bed =
                world.Add(Kind::CasualtyCure, DepartmentType::Casualty, {-8.0f + 3 * i, 0, -2}, i);
            engine::GameObject::Create("lie", &bed.transform()).transform().SetLocalPosition({0, 0, 0});
            engine::GameObject::Create("nurse", &bed.transform()).transform().SetLocalPosition({1, 0, 0});
            beds.push_back(&bed);
        }
        toolPoint = &world.Add(Kind::CasualtyNurseFind, DepartmentType::Casualty, {-8, 0, 2});
        world.Add(Kind::NurseIdle, DepartmentType::Casualty, {-6, 0, 4}, 1);
        Points();
        return beds;
    }
    RoleEventBehaviour* toolPoint = nullptr;
    template <class T>
    static T& Plain(const char* name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }
    static CasualtyMgr& Mgr() { return CasualtyMgr::GetInstance(); }
    static CasualtyMgr::CasualtyCureState StageOf(const Patient& patient) {
        for (const auto& info : Mgr().Entries())
            if (info.Patient.Get() == &patient) return info.CasualtyCureState;
        return CasualtyMgr::CasualtyCureState::End;
    }
    static std::vector<const Event*> EventsOf(GameEvent key) {
        std::vector<const Event*> out;
        for (const Event& e : events())
            if (e.key == static_cast<int32_t>(key)) out.push_back(&e);
        return out;
    }
};
