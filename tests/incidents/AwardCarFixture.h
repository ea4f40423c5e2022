/*
 * Boots the game from its login scene into the hospital for each test, hands out cars that are
 * parked and ready to be claimed, and records the two award-car events as they fire. ParkedCar
 * needs the scene SetUp has loaded; it drives the frames itself through StepUntil and throws when
 * no car gets that far. The static helpers then read the place, button and toasts around the car
 * it returned.
 */
#pragma once
// Award cars in the real hospital after the boot: a car sent in at once, the state it is in, its
// parking place, the toasts shown and the bus events of the claim.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/RoleData.h"
#include "characters/RoleMgr.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/AwardCar.h"
#include "incidents/AwardCarAI.h"
#include "incidents/Car_MovingState.h"
#include "support/BusRecorder.h"
#include "support/GuideTestAccess.h"
#include "support/ShownToasts.h"
#include "support/StateAccess.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageType.h"
#include "ui/UIManager.h"

class AwardCarTest : public StartupTest,
                     protected testing_support::BusRecorder<AwardCarTest>,
                     protected testing_support::StateAccess {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
        for (GameEvent key : {GameEvent::AddClickAwardCar, GameEvent::GetClickCarAward})
            QEventSystem::RegisterEvent(key, &AwardCarTest::Record);
        // Tests count events from zero, so anything recorded up to here is dropped.
        events().clear();
    }
    void TearDown() override {
        // A test may have left a tutorial running; it ends before the base class tears the game
        // down.
        GuideMgrTestAccess::Stop();
        StartupTest::TearDown();
    }

    // A car sent in and parked, waiting to be claimed.
    AwardCar& ParkedCar() {
        const int32_t before = RoleMgr::GetInstance().GetAwardCarCount();
        RoleMgr::GetInstance().TryCreateAwardCar(true);
        if (RoleMgr::GetInstance().GetAwardCarCount() != before + 1) throw std::runtime_error("no car came");
        AwardCar* car = nullptr;
        // Earlier cars may still stand there, so the highest ID counts as the newest: of 7 and 9,
        // 9 wins in either order. Empty entries are skipped.
        for (const auto& [id, role] :
             *RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::AwardCar))
            if (role && (!car || role->GetID() > car->GetID())) car = dynamic_cast<AwardCar*>(role.Get());
        if (!car || !StepUntil([&] { return Is<Car_WaitClickState>(*car); }, 60))
            throw std::runtime_error("the car did not park");
        // A state is entered on the frame after the change.
        StepFrames(1);
        return *car;
    }
    static RoleEventBehaviour* ParkingOf(AwardCar& car) {
        return car.GetRoleData()->RoleEventBehaviourList.at(0).Get();
    }
    static bool IsFree(RoleEventBehaviour* parking) {
        const auto& free = GameSceneEventTarget::GetInstance()->CanUseParking;
        return std::any_of(free.begin(), free.end(), [parking](const auto& p) { return p.Get() == parking; });
    }
    static engine::Button* ButtonOf(AwardCar& car) {
        return RoleTitleMgr::GetInstance().GetClickAwardCar(&car.transform());
    }
    static std::vector<std::string> ShownToasts() { return testing_support::ShownToasts(); }
    // Checks before each frame at 60 frames a second, and once more after the last: 0.5 seconds
    // gives up to 30 frames and 31 checks. A condition that already holds costs no frame.
    template <class F>
    bool StepUntil(F condition, double seconds) {
        for (int64_t i = 0; i < static_cast<int64_t>(seconds * 60); ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
};
