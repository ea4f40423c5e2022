// Tap buttons over broken devices, litter and award cars, and the build countdowns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleFixture.h"
#include "core/GameEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "incidents/TrashItem.h"
#include "localisation/LanguageMgr.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"

namespace {

using engine::Vector3;

// Stands in for real litter: a tap has to reach it through the TrashItem base, and its Click only
// counts.
struct CountedTrash final : TrashItem {
    void Click() override { ++clicks; }
    int clicks = 0;
};

class TitleButtonsTest : public RoleTitleTestBase {
  protected:
    // The department and the index together identify a device for the repair buttons, so both are
    // set before the point is handed to titles().
    RoleEventBehaviour& Point(DepartmentType department, int32_t index, Vector3 at = {0, 0, 0}) {
        auto& point = Thing("point", at).gameObject().AddComponent<RoleEventBehaviour>();
        point.departmentType = department;
        point.index = index;
        return point;
    }
    // Passes a missing title on as null, but the tests press the result unchecked: the button must
    // exist by then.
    static engine::Button* ButtonOf(engine::Transform* title) {
        return title ? title->gameObject().GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(TitleButtonsTest, RepairTapsShowOneToastASecondButEachSpeedsTheRepair) {
    RoleEventBehaviour& point = Point(DepartmentType::Poor, 2);
    titles().AddFixDeviceClick(&point);
    // Adding the same point twice must reuse its button. A second one would lie over the first and
    // be left behind by a single removal.
    titles().AddFixDeviceClick(&point);
    EXPECT_EQ(titles().TitleCount(), 1u) << "two breakdowns of one point show one button";
    engine::Transform* title = titles().GetFixDeviceClick(&point);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject().name(), "Poor");

    BusRecorder bus(GameEvent::ClickRepairBtn);
    StepSeconds(2);
    // The taps fall at 0, 0.2 and 0.4 s, all within one second: each must raise its event, while
    // the toast is held back after the first.
    for (int tap = 0; tap < 3; ++tap) {
        ButtonOf(title)->Press();
        StepSeconds(0.2);
    }
    EXPECT_EQ(bus.Count(static_cast<int32_t>(GameEvent::ClickRepairBtn)), 3);
    const std::string tip = LanguageMgr::GetInstance().GetLanguageText("h_tip19");
    int toasts = 0;
    // Other toasts may be on show, so only those with the repair tip's text are counted.
    for (const std::string& text : ShownToasts())
        toasts += text == tip;
    EXPECT_EQ(toasts, 1);
}

TEST_F(TitleButtonsTest, ButtonsBobOverWhatTheyMarkAndTutorialsHideSomeOfThem) {
    RoleEventBehaviour& point = Point(DepartmentType::Phone, 1, {1, 0, 0});
    engine::Transform& litter = Thing("litter", {-1, 0, 0});
    engine::Transform& car = Thing("car", {0, -2, 0});
    titles().AddFixDeviceClick(&point);
    titles().AddCleanTrashClick(&litter);
    titles().AddClickAwardCar(&car, [](const std::string&) {});
    engine::Transform* repair = titles().GetFixDeviceClick(&point);
    engine::Transform* clean = titles().GetCleanTrashClick(&litter);
    engine::Transform* award = &titles().GetClickAwardCar(&car)->transform();
    StepFrames(1);
    // Each button rests at its own height over its mark: 1.5 for repair and the car (-2 + 1.5 =
    // -0.5), 0.75 for litter.
    ExpectOver(repair, {1, 1.5f, 0}, "repair button", 0.01f * kUnit);
    ExpectOver(clean, {-1, 0.75f, 0}, "clean button", 0.01f * kUnit);
    ExpectOver(award, {0, -0.5f, 0}, "award-car button", 0.01f * kUnit);
    // The bob rises by 0.6 in 0.7 s, from 1.5 to 2.1, and takes as long to come down, so 1.4 s
    // make a full round.
    StepSeconds(0.7);
    ExpectOver(repair, {1, 2.1f, 0}, "at the top of its bob", 0.03f * kUnit);
    StepSeconds(0.7);
    ExpectOver(repair, {1, 1.5f, 0}, "and back down", 0.03f * kUnit);

    struct Case {
        GuideType guide;
        bool repair, clean, award;
    };
    // The litter tutorial hides both the repair and the litter button, the award-car tutorial only
    // the repair button. The None row comes last to show that hidden buttons return.
    for (const Case& c :
         {Case{GuideType::CleanTrash, false, false, true}, Case{GuideType::ClickAwardCar, false, true, true},
          Case{GuideType::None, true, true, true}}) {
        GuideMgrTestAccess::Run(c.guide);
        // Visibility is worked out again on a frame, so a change of guide shows only after a step.
        StepFrames(1);
        EXPECT_EQ(Shown(repair), c.repair) << engine::ToString(c.guide);
        EXPECT_EQ(Shown(clean), c.clean) << engine::ToString(c.guide);
        EXPECT_EQ(Shown(award), c.award) << engine::ToString(c.guide);
    }
    // Hiding the object from outside does not last, since the next frame sets its visibility anew.
    // To be rid of a button, remove it through the manager.
    award->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_TRUE(Shown(award)) << "shown again on the next frame";
}

TEST_F(TitleButtonsTest, TapsReachTheLitterAndTheCarAndRemovalForgetsTheButton) {
    engine::Transform& litter = Thing("litter");
    // Only this litter carries a TrashItem. The bare one shows that a tap without a receiver does
    // no harm.
    auto& trash = litter.gameObject().AddComponent<CountedTrash>();
    engine::Transform& bare = Thing("bare litter");
    engine::Transform& car = Thing("car");
    std::vector<std::string> taps;
    titles().AddCleanTrashClick(&litter);
    titles().AddCleanTrashClick(&bare);
    titles().AddClickAwardCar(&car, [&](const std::string& name) { taps.push_back(name); });
    StepSeconds(0.2);
    ButtonOf(titles().GetCleanTrashClick(&litter))->Press();
    StepSeconds(0.2);
    ButtonOf(titles().GetCleanTrashClick(&bare))->Press();  // no litter component: nothing
    StepSeconds(0.2);
    titles().GetClickAwardCar(&car)->Press();
    EXPECT_EQ(trash.clicks, 1);
    // The callback gets a fixed name, not that of the car object ("car").
    EXPECT_EQ(taps, (std::vector<std::string>{"ClickCarClick"}));

    // Kept before the removal, because the lookup gives null afterwards and the button could no
    // longer be checked as hidden.
    engine::Transform* button = titles().GetCleanTrashClick(&litter);
    titles().RemoveCleanTrashClickList(&litter);
    // Removing a litter that has no button any more must do nothing, in particular not take the
    // bare litter's button.
    titles().RemoveCleanTrashClickList(&litter);
    titles().RemoveClickAwardCarList(&car);
    EXPECT_EQ(titles().GetCleanTrashClick(&litter), nullptr);
    EXPECT_EQ(titles().GetClickAwardCar(&car), nullptr);
    EXPECT_FALSE(Shown(button));
    // Three buttons were added and two removed, which leaves the bare litter's.
    EXPECT_EQ(titles().TitleCount(), 1u);
}

TEST_F(TitleButtonsTest, ARepairButtonIsRemovedByItsDepartmentAndDeviceIndex) {
    RoleEventBehaviour& first = Point(DepartmentType::Poor, 1);
    RoleEventBehaviour& second = Point(DepartmentType::Poor, 2);
    titles().AddFixDeviceClick(&first);
    titles().AddFixDeviceClick(&second);
    // Near misses: this one matches only the department, the next only the index. A removal that
    // compared just one of them would take a button here.
    titles().RemoveFixDeviceClickList(DepartmentType::Poor, 3);
    titles().RemoveFixDeviceClickList(DepartmentType::Phone, 2);
    EXPECT_EQ(titles().TitleCount(), 2u) << "no match, nothing removed";
    titles().RemoveFixDeviceClickList(DepartmentType::Poor, 2);
    EXPECT_NE(titles().GetFixDeviceClick(&first), nullptr);
    EXPECT_EQ(titles().GetFixDeviceClick(&second), nullptr);
}

// Drives a countdown from the test: Query answers with residue and counts its calls, Finish
// collects the ids it is given.
class BuildCountdownTest : public RoleTitleTestBase {
  protected:
    // Made by a member initialiser, which runs after the base fixture is constructed, so Thing can
    // be used already.
    engine::Transform& lock = Thing("lock", {0, -1, 0});
    int32_t residue = 0;
    int queries = 0;
    std::vector<int32_t> finished;

    RoleTitleMgr::BuildingFinish Finish() {
        return [this](int32_t id) { finished.push_back(id); };
    }
    RoleTitleMgr::BuildingResidue Query() {
        // Reads residue at the moment of the call, so a test changes the next answer by assigning
        // to it. The lambda holds this, so the countdown must not outlive the fixture.
        return [this](int32_t) {
            ++queries;
            return residue;
        };
    }
    // Countdowns are found by their marker through the same lookup as talk bubbles. It gives null
    // once the countdown has ended, so TimeText and Done need a running one.
    engine::Transform* Title() { return titles().GetRoleTalkTransform(&lock); }
    std::string TimeText() {
        return Title()->Find("time_text")->gameObject().GetComponent<engine::Text>()->text;
    }
    float Done() {
        return Title()->Find("slider_time")->gameObject().GetComponent<engine::Slider>()->value();
    }
};

TEST_F(BuildCountdownTest, TheQueryDecidesWhatIsLeftAndZeroFinishesOnce) {
    residue = 100;
    // 30 s left of 120 s gives a slider of 1 - 30/120 = 0.75. The query would say 100, so the
    // first text comes from the arguments.
    titles().AddBuildingTimeDepartment(&lock, 30, 120, DepartmentType::Frog, Finish(), Query());
    ASSERT_NE(Title(), nullptr);
    EXPECT_EQ(TimeText(), "00:30");
    EXPECT_FLOAT_EQ(Done(), 0.75f);
    StepFrames(1);
    ExpectOver(Title(), {0, 0.5f, 0}, "over the lock marker");
    StepSeconds(1);
    EXPECT_EQ(TimeText(), "01:40") << "a speed-up or a delay shows on the next tick";
    // With 100 s left the slider falls back to (120 - 100)/120: progress may go down as well as
    // up.
    EXPECT_NEAR(Done(), 20.0f / 120.0f, 1e-5f);

    residue = 0;
    StepSeconds(1);
    // A department's countdown reports the department's enum value as its id.
    EXPECT_EQ(finished, (std::vector<int32_t>{static_cast<int32_t>(DepartmentType::Frog)}));
    EXPECT_EQ(Title(), nullptr) << "the countdown removed itself";
    // Three more seconds give a timer that was not stopped the chance to finish again.
    StepSeconds(3);
    EXPECT_EQ(finished.size(), 1u) << "finished once";
}

TEST_F(BuildCountdownTest, ABuildOfNoLengthShowsDoneAndFinishesAfterItsFirstTick) {
    // Progress is 1 - left/total. A total of 0 counts as done whatever is left, so nothing is
    // divided by 0.
    EXPECT_FLOAT_EQ(RoleTitleMgr::BuildingProgress(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(RoleTitleMgr::BuildingProgress(5, 0), 1.0f);
    EXPECT_FLOAT_EQ(RoleTitleMgr::BuildingProgress(5, 10), 0.5f);
    EXPECT_FLOAT_EQ(RoleTitleMgr::BuildingProgress(10, 10), 0.0f);

    // A region's countdown reports the region id it was given, here 4. The query keeps answering
    // 0.
    titles().AddBuildingTimeRegion(&lock, 0, 0, 4, Finish(), Query());
    EXPECT_EQ(TimeText(), "00:00");
    EXPECT_FLOAT_EQ(Done(), 1.0f) << "no division by a total of 0";
    // Even with nothing left the finish waits for the first tick after one second: not yet at 0.95
    // s, but at 1.05 s.
    StepSeconds(0.95);
    EXPECT_TRUE(finished.empty());
    StepSeconds(0.1);
    EXPECT_EQ(finished, (std::vector<int32_t>{4}));
}

TEST_F(BuildCountdownTest, AHiddenCountdownRestsAndResumesWithTheQuerysAnswer) {
    residue = 50;
    titles().AddBuildingTimeDepartment(&lock, 60, 60, DepartmentType::Poor, Finish(), Query());
    // While hidden, the countdown must not ask the query at all.
    Title()->gameObject().SetActive(false);
    StepSeconds(3);
    EXPECT_EQ(queries, 0);
    Title()->gameObject().SetActive(true);
    StepSeconds(1.05);
    // One tick in 1.05 s: the three hidden seconds are not caught up on. Counting down by itself
    // would show 00:59, so 00:50 is the query's answer.
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(TimeText(), "00:50");
}

}  // namespace
