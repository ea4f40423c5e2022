#pragma once
// A patient on the authored hospital (booted to "test03", the cosplay clinic open) whose route a
// test lays out itself, with helpers to look at and drive its brain.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/startup/StartupFixture.h"
#include "engine/scene/GameObject.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "support/HospitalWorld.h"
#include "support/StateAccess.h"

class BrainTest : public StartupTest, protected testing_support::StateAccess {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
        testing_support::HospitalWorld::OpenClinics({DepartmentType::CosPlay});
    }

    static GameSceneEventTarget& Points() { return *GameSceneEventTarget::GetInstance(); }
    // The first point of the kind in the scene (of the department, when one is given).
    static RoleEventBehaviour& ScenePoint(SceneEventType kind,
                                          DepartmentType department = DepartmentType::All) {
        const GameSceneEventTarget::PointList* list = Points().GetSceneEventPos(kind);
        if (list)
            for (const auto& point : *list)
                if (department == DepartmentType::All || point->GetDepartmentType() == department)
                    return *point.Get();
        throw std::runtime_error("the scene has no point of kind " + std::string(engine::ToString(kind)));
    }
    static RoleEventBehaviour& Desk(DepartmentType department) {
        return ScenePoint(SceneEventType::talk, department);
    }
    // A point outside the registry, of a kind and department.
    static RoleEventBehaviour& LoosePoint(SceneEventType kind,
                                          DepartmentType department = DepartmentType::Unkown) {
        auto& point = engine::GameObject::Create("loose " + std::string(engine::ToString(kind)))
                          .AddComponent<RoleEventBehaviour>();
        point.sceneEventType = kind;
        point.departmentType = department;
        return point;
    }

    // A patient at the point, on foot or in its car, whose brain started choosing on the next
    // frame; its route is `route` with the cursor on the first point.
    Patient& NewPatient(RoleEventBehaviour& at, bool byCar,
                        std::initializer_list<RoleEventBehaviour*> route) {
        Patient* patient = RoleMgr::GetInstance().CreatePatient(&at, byCar);
        if (!patient) throw std::runtime_error("no patient made");
        SetRoute(*patient, route);
        return *patient;
    }
    static void SetRoute(Patient& patient, std::initializer_list<RoleEventBehaviour*> route) {
        auto& list = patient.PatientData()->RoleEventBehaviourList;
        list.clear();
        for (RoleEventBehaviour* point : route)
            list.emplace_back(point);
    }
    static PatientAI& Brain(Patient& patient) { return *dynamic_cast<PatientAI*>(patient.GetRoleAI()); }
    static std::string Current(Patient& patient) {
        const StateBase* state = Brain(patient).RootState()->GetCurrentState();
        return state ? state->StateName() : "none";
    }
    template <class F>
    bool StepUntil(F condition, double seconds) {
        const auto frames = static_cast<int64_t>(seconds * 60);
        for (int64_t i = 0; i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
};
