// Whether an interaction point is usable: its unlock object below the department, else its area.
#include <gtest/gtest.h>

#include <string>

#include "characters/RoleEventBehaviour.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentTransformMono.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Builds a small room in the engine's scene and asks its interaction point whether it can be used
// and which object unlocks it. The fixture assembles the room while it is switched off and wakes
// it at the end, so the point's start-up hooks see its final fields. The tests then vary the
// unlock name, the area number and the furniture's active state, and register an expected error
// before the step that should log it.
class RoleEventBehaviourTest : public testing_support::EngineTest {
  protected:
    // A room of `type` holding a piece of furniture "bed" and a point; hooks run once all is set.
    RoleEventBehaviour& Point(DepartmentType type, std::string unlockName, int32_t region) {
        GameObject& room = GameObject::Create("Room");
        // Kept inactive until every field is set; a point added to an active room would wake with
        // an empty unlock name and the default department.
        room.SetActive(false);
        auto& root = room.AddComponent<DepartmentTransformMono>();
        root.MDepartmentType = type;
        root.Init();  // as the department manager's scene set-up does
        bed = &GameObject::Create("bed", &GameObject::Create("Furniture", &room.transform()).transform());
        GameObject& points = GameObject::Create("Points", &room.transform());
        // The names Points and Bed1 matter: the error texts expected below end in this parent and
        // child pair.
        auto& p = GameObject::Create("Bed1", &points.transform()).AddComponent<RoleEventBehaviour>();
        p.departmentType = type;
        p.unLockObjName = std::move(unlockName);
        p.region = region;
        room.SetActive(true);
        return p;
    }

    GameObject* bed = nullptr;
};

TEST_F(RoleEventBehaviourTest, FollowsItsUnlockObjectWhenOneIsNamedAndFound) {
    // No area is opened here, so the point's answer can only come from the bed's active state.
    RoleEventBehaviour& p = Point(DepartmentType::Ward, "bed", 3);
    EXPECT_TRUE(p.IsCanUseEvent());
    EXPECT_EQ(p.GetUnLockObj(), bed);
    bed->SetActive(false);
    EXPECT_FALSE(p.IsCanUseEvent()) << "furniture not bought leaves the point unusable, whatever the area";
    bed->SetActive(true);
    EXPECT_TRUE(p.IsCanUseEvent());
}

TEST_F(RoleEventBehaviourTest, WithoutUnlockNameOrAreaIsAlwaysUsable) {
    // A name of blanks alone counts as no name, and area 0 as no area, so switching the bed off
    // changes nothing.
    RoleEventBehaviour& p = Point(DepartmentType::Ward, "  ", 0);
    bed->SetActive(false);
    EXPECT_TRUE(p.IsCanUseEvent());
    EXPECT_EQ(p.GetUnLockObj(), nullptr);
}

TEST_F(RoleEventBehaviourTest, UnlockNameThatNamesNothingIsUsableAndLogged) {
    // The text joins the department, the room's name with the wanted object, and the point's
    // parent with its own name.
    ExpectError("Ward科室 Room/sofa 没找到Points/Bed1");
    RoleEventBehaviour& p = Point(DepartmentType::Ward, "sofa", 0);
    EXPECT_TRUE(p.IsCanUseEvent());
}

TEST_F(RoleEventBehaviourTest, PointInAnAreaOutsideTheDeansOfficeIsNotSearchedFurtherNorLogged) {
    // The same missing name as in the test above; only the area differs, 2 instead of 0, and no
    // error is expected.
    RoleEventBehaviour& p = Point(DepartmentType::Ward, "sofa", 2);
    EXPECT_EQ(p.GetUnLockObj(), nullptr);
    EXPECT_TRUE(p.IsCanUseEvent());
}

TEST_F(RoleEventBehaviourTest, DepartmentWithoutSceneRootIsLogged) {
    ExpectError("Pharmacy 没找到Points/Bed1");
    RoleEventBehaviour& p = Point(DepartmentType::Ward, "bed", 0);
    // Changed after the room woke: the lookup goes by the department the point holds when asked,
    // and only Ward has a scene root here. The expected text therefore has no room name in it.
    p.departmentType = DepartmentType::Pharmacy;
    EXPECT_EQ(p.GetUnLockObj(), nullptr);
}

TEST_F(RoleEventBehaviourTest, LooksForItsUnlockObjectOnceASecondAfterItsFirstFrame) {
    ExpectError("没找到Points/Bed1");
    // The returned point is left unused on purpose, as asking it anything could trigger the search
    // early; only its own timer may do so.
    Point(DepartmentType::Ward, "sofa", 0);
    StepSeconds(0.9);
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Error, "没找到"));
    // 0.9 + 0.3 = 1.2 seconds in total, past the one-second mark that the first check stayed short
    // of.
    StepSeconds(0.3);
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, "Ward科室 Room/sofa 没找到Points/Bed1"));
}

TEST_F(RoleEventBehaviourTest, CapturesItsPoseWhenCreated) {
    GameObject& holder = GameObject::Create("Holder");
    holder.SetActive(false);
    GameObject& go = GameObject::Create("P", &holder.transform());
    go.transform().SetPosition({1, 0, 2});
    go.transform().SetEulerAngles({0, 90, 0});
    auto& p = go.AddComponent<RoleEventBehaviour>();
    holder.SetActive(true);
    // Moved after waking: the position must still read (1, 2) on x and z, not (5, 5).
    go.transform().SetPosition({5, 0, 5});
    EXPECT_NEAR(p.Pos().x, 1, 1e-5);
    EXPECT_NEAR(p.Pos().z, 2, 1e-5);
    EXPECT_NEAR(p.Orientation().x, 1, 1e-5) << "facing +x after a quarter turn";
    // Left and right must cancel out on the ground plane; which side is which is not tested.
    EXPECT_NEAR(p.OrientationLeft().x + p.OrientationRight().x, 0, 1e-6);
    EXPECT_NEAR(p.OrientationLeft().z + p.OrientationRight().z, 0, 1e-6);
}

}  // namespace
