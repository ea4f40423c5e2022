// The stuck watcher the long scenarios use: a state taken up again, or a walk given again, between
// two of its samples is a new stay or walk, while one held past its limit is still reported.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/RoleMgr.h"
#include "characters/SharedStateFixture.h"
#include "support/StuckWatcher.h"

namespace {

class StuckWatcherTest : public SharedStateTest {};

TEST_F(StuckWatcherTest, AStayOrWalkTakenUpAgainIsNewAndOneHeldTooLongIsStuck) {
    const engine::Vector3 far{28, 0, 18};  // across the lobby: a walk of over 30 s
    StrollPoints({far});
    struct Case {
        const char* what;
        double strollLimit;
        double walkLimit;
        std::function<void(RoleBase&)> again;
        std::string stuck;
    };
    const Case cases[] = {
        {"a stroll after a think of no frame", 3.5, 100,
         [this](RoleBase& role) {
             Change<SharedStates_ThinkState>(role);
             Change<Role_StrollState>(role);
         },
         "Role_StrollState for more than 3 s"},
        {"the next walk of a stroll", 100, 3.5,
         [far](RoleBase& role) {
             role.GetRoleAI()->Move(far, {0, 0, 1}, {}, true, -1);
         },
         "a walk of more than 3 s"},
    };
    int32_t id = 0;
    for (const Case& c : cases) {
        RoleBase& role = Character(++id, {-28, 0, -16});
        role.transform().SetParent(&RoleMgr::GetInstance().GetRoleParent().transform(), true);
        testing_support::StuckWatcher watcher({{StateBase::ClassName<Role_StrollState>(), c.strollLimit},
                                               {StateBase::ClassName<SharedStates_ThinkState>(), 1}},
                                              c.walkLimit);
        Change<Role_StrollState>(role);
        for (int32_t second = 1; second <= 13; ++second) {
            StepSeconds(1);
            if (second <= 8 && second % 2 == 0) c.again(role);
            watcher.Watch(Now());
            if (second == 8) {
                EXPECT_TRUE(watcher.Stuck().empty()) << c.what << ": " << watcher.Stuck().front();
            }
        }
        ASSERT_EQ(watcher.Stuck().size(), 1u) << c.what;
        EXPECT_NE(watcher.Stuck()[0].find(c.stuck), std::string::npos) << watcher.Stuck()[0];
        role.transform().SetParent(nullptr, true);  // out of the next case's sight
    }
}

}  // namespace
