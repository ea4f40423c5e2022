#pragma once
// The real hospital with the build of area 2 started: its crew (two workers, one on a group of two
// points and one on a single point, and an excavator on two points) is on the site.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/FSMState.h"
#include "characters/RoleAnimator.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/Ref.h"
#include "hospital/RegionMgr.h"
#include "incidents/Excavator.h"
#include "incidents/ExcavatorAI.h"
#include "incidents/Worker.h"
#include "incidents/WorkerAI.h"
#include "incidents/WorkerData.h"

class CrewTest : public StartupTest {
  protected:
    static constexpr int32_t kArea = 2;

    void StartBuild() {
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
        RegionMgr::GetInstance().StartUnLockRegion(kArea);
        StepFrames(2);  // the brains start on the next frame, their first state a frame later
    }

    std::vector<engine::Ref<RoleBase>> Crew() const {
        const auto* crew = RegionMgr::GetInstance().RegionWorker.Find(kArea);
        return crew ? *crew : std::vector<engine::Ref<RoleBase>>{};
    }
    template <class T>
    std::vector<T*> CrewOf() const {
        std::vector<T*> found;
        for (const auto& member : Crew())
            if (auto* kind = dynamic_cast<T*>(member.Get())) found.push_back(kind);
        return found;
    }
    static std::string StateOf(const RoleBase& role) {
        const StateBase* state = role.GetRoleAI()->RootState()->GetCurrentState();
        return state ? state->StateName() : "<none>";
    }
    static RoleAnimatorState StageOf(const RoleBase& role) { return role.GetAnimator()->Stage(); }
    // Steps frame by frame until the condition holds, at most `seconds`; whether it held.
    template <class F>
    bool StepUntil(F condition, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
};
