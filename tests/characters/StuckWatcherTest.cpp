// The stuck watcher the long scenarios use: a state taken up again between two of its samples is a
// new stay, while one stay held past its limit is still reported.
#include <gtest/gtest.h>

#include "characters/RoleMgr.h"
#include "characters/SharedStateFixture.h"
#include "support/StuckWatcher.h"

namespace {

class StuckWatcherTest : public SharedStateTest {
  protected:
    // Samples once a second for `seconds`, restrolling through a think of no frame every
    // `restrollEvery` samples (0: never).
    void Play(RoleBase& role, testing_support::StuckWatcher& watcher, int32_t seconds,
              int32_t restrollEvery) {
        for (int32_t second = 1; second <= seconds; ++second) {
            StepSeconds(1);
            if (restrollEvery > 0 && second % restrollEvery == 0) {
                Change<SharedStates_ThinkState>(role);
                Change<Role_StrollState>(role);
            }
            watcher.Watch(Now());
        }
    }
};

TEST_F(StuckWatcherTest, AStrollTakenUpAgainIsANewStayAndOneHeldTooLongIsStuck) {
    StrollPoints({{28, 0, 18}});  // across the lobby: a walk of over 30 s
    RoleBase& role = Character(1, {-28, 0, -16});
    role.transform().SetParent(&RoleMgr::GetInstance().GetRoleParent().transform(), true);
    testing_support::StuckWatcher watcher({{StateBase::ClassName<Role_StrollState>(), 3.5},
                                           {StateBase::ClassName<SharedStates_ThinkState>(), 1}},
                                          100);
    Change<Role_StrollState>(role);
    Play(role, watcher, 8, 2);
    EXPECT_TRUE(watcher.Stuck().empty()) << watcher.Stuck().front();
    Play(role, watcher, 5, 0);
    ASSERT_EQ(watcher.Stuck().size(), 1u);
    EXPECT_NE(watcher.Stuck()[0].find("Role_StrollState for more than 3 s"), std::string::npos)
        << watcher.Stuck()[0];
}

}  // namespace
