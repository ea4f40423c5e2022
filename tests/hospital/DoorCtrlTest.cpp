// Department doors: they open for the characters inside their trigger and close when the last one
// leaves (a character recycled inside leaves too), and show only while their area is open and the
// furniture they follow is bought.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "characters/RoleBase.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/assets/Assets.h"
#include "engine/physics/CharacterController.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/DoorCtrl.h"
#include "hospital/HospitalRecordFixture.h"

namespace {

// This point lies outside every door trigger used here. The box in MakeDoor reaches 1 unit along x
// and 0.6 along z from the door, and the doors that are moved go along z with x at 0.
constexpr engine::Vector3 kAway{60, 0, 60};

// The tests share one pattern. MakeDoor builds a door from JSON and runs its first frames, Spawn
// or Character supplies a pooled role, and Walk places the role and runs the frame in which the
// door notices it. Doors that follow an area or a piece of furniture are driven by events sent
// through QEventSystem instead. State must be set before the step that reads it, since MakeDoor
// already includes the first visibility test.
class DoorCtrlTest : public HospitalRecordTest {
  protected:
    void SetUp() override {
        HospitalRecordTest::SetUp();
        data().InitDepartmentData();
    }

    struct DoorSpec {
        DepartmentType department = DepartmentType::Unkown;
        std::string unLockObjName;
        bool single = false;
        OpenDoorOrientation orientation = OpenDoorOrientation::RIGHT;
        bool hiddenBeforeItsFirstFrame = false;  // as the department manager hides a shut room's doors
    };

    // A door as the scene's template has it (two leaves "Left" and "Right"), or a single door whose
    // leaf turns about its pivot; its first frame has run.
    DoorCtrl& MakeDoor(const DoorSpec& spec) {
        using nlohmann::json;
        const json leaf = {{"components", {{{"type", "MeshFilter"}}, {{"type", "MeshRenderer"}}}}};
        json children;
        if (spec.single) {
            json pivot = {{"name", "Pivot"}, {"children", {leaf}}};
            // The children of the pivot form an array of one, so the leaf is reached by index 0.
            // It gets a name other than the pivot's so that a test can tell which of the two the
            // door chose to turn.
            pivot["children"][0]["name"] = "Leaf";
            children = {pivot};
        } else {
            json left = leaf, right = leaf;
            left["name"] = "Left";
            left["transform"] = {{"position", {-0.5, 0, 0}}};
            right["name"] = "Right";
            right["transform"] = {{"position", {0.5, 0, 0}}};
            children = {left, right};
        }
        // With this size and centre the trigger covers x from -1 to 1, y from 0 to 2 and z from
        // -0.6 to 0.6 around the door, so a role standing at the door's own position is inside it.
        const json door = {
            {"name", "Door"},
            {"components",
             {{{"type", "DoorCtrl"},
               {"fields",
                {{"departmentType", engine::ToString(spec.department)},
                 {"unLockObjName", spec.unLockObjName},
                 {"OpenOrientation", engine::ToString(spec.orientation)}}}},
              {{"type", "BoxCollider"},
               {"fields", {{"isTrigger", true}, {"size", {2, 2, 1.2}}, {"center", {0, 1, 0}}}}}}},
            {"children", children}};
        // A number in the path gives each door its own asset rule, so a test that makes two doors
        // does not load the first description again for the second.
        const std::string path = "Test/Door" + std::to_string(++doors);
        auto& assets = engine().Service<engine::Assets>();
        // The lambda captures the JSON by value because the rule outlives this call.
        assets.AddRule(path, [door](std::string_view) { return std::optional<json>(door); });
        engine::GameObject& obj = assets.Instantiate(*assets.Load(path));
        // Hiding must come before the frames below, otherwise the door would have its first frame
        // and the case would be the same as an ordinary door.
        if (spec.hiddenBeforeItsFirstFrame) obj.SetActive(false);
        StepFrames(2);  // its first frame, then the visibility test of the next
        return *obj.GetComponent<DoorCtrl>();
    }

    // A pooled character of the role templates, in a new life.
    static RoleBase& Spawn(int32_t id) {
        auto* obj = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
        RoleBase* role = obj->GetComponent<RoleBase>();
        // A reused pooled object still has the component from its earlier life, so one is added
        // only when the lookup finds none.
        if (!role) role = &obj->AddComponent<RoleBase>();
        role->Init(id, 1000 + id);
        return *role;
    }
    // Characters walk in and out by standing in the trigger for the next trigger test.
    RoleBase& Character(int32_t id) {
        RoleBase& role = Spawn(id);
        // The role is parked before any frame runs, so no trigger test sees it at the place where
        // it was spawned, which could be inside a door.
        role.transform().SetPosition(kAway);
        return role;
    }
    // Moving alone changes nothing for the door. The single frame after it runs the trigger test,
    // so the entry or exit has been counted when this returns.
    void Walk(RoleBase& role, engine::Vector3 to) {
        role.transform().SetPosition(to);
        StepFrames(1);
    }
    static float LeftX(const DoorCtrl& door) { return door.leftDoor->localPosition().x; }

    // Counts the doors made in the running test. It numbers the asset paths, and the single-door
    // test also uses it for spacing and role ids; googletest builds a new fixture per test, so it
    // starts at 0 each time.
    int doors = 0;
};

TEST_F(DoorCtrlTest, StaysOpenUntilTheLastCharacterLeaves) {
    DoorCtrl& door = MakeDoor({});
    RoleBase& first = Character(1);
    RoleBase& second = Character(2);
    ASSERT_FALSE(door.IsOpen);

    Walk(first, {0, 0, 0});
    Walk(second, {0.3f, 0, 0});
    EXPECT_TRUE(door.IsOpen);
    EXPECT_EQ(door.RoleNum(), 2);
    // The pause is longer than the sliding move, so the leaves are checked at rest: the left one
    // goes from -0.5 to 0.5 and the right one from 0.5 to -0.5.
    StepSeconds(0.3);
    EXPECT_NEAR(LeftX(door), -0.5f + 1, 1e-4) << "the left leaf slides one unit aside";
    EXPECT_NEAR(door.rightDoor->localPosition().x, 0.5f - 1, 1e-4);

    Walk(first, kAway);
    EXPECT_TRUE(door.IsOpen) << "one character is still inside";
    Walk(second, kAway);
    EXPECT_FALSE(door.IsOpen);
    EXPECT_EQ(door.RoleNum(), 0);
    StepSeconds(0.3);
    EXPECT_NEAR(LeftX(door), -0.5f, 1e-4) << "closed where it started";
}

TEST_F(DoorCtrlTest, CountsCharactersNotOtherBodies) {
    DoorCtrl& door = MakeDoor({});
    engine::GameObject& cart = engine::GameObject::Create("cart");
    // The cart has a controller, as a body that can touch the trigger, but no RoleBase. It is
    // never moved, so it stays where it was created, at the door.
    cart.AddComponent<engine::CharacterController>();
    StepFrames(1);
    EXPECT_FALSE(door.IsOpen) << "a body that is no character does not open the door";
    EXPECT_EQ(door.RoleNum(), 0);

    RoleBase& role = Character(1);
    Walk(role, {0, 0, 0});
    // The cart goes while the role is still inside. If its entry or its removal changed the count,
    // the role's exit would not bring the count to exactly zero.
    engine::DestroyImmediate(&cart);
    Walk(role, kAway);
    EXPECT_FALSE(door.IsOpen) << "the count is of characters only, so the last one leaving closes it";
}

TEST_F(DoorCtrlTest, ACharacterRecycledInsideLeavesTheCount) {
    DoorCtrl& door = MakeDoor({});
    RoleBase& role = Character(1);
    Walk(role, {0, 0, 0});
    ASSERT_TRUE(door.IsOpen);

    role.Recycle();
    // No frame runs between the recycling and this check, so the count has to fall during Recycle
    // itself and not at the next trigger test.
    EXPECT_FALSE(door.IsOpen) << "recycled inside: the door does not stay open for it";
    EXPECT_EQ(door.RoleNum(), 0);

    // The same pooled object in its next life, somewhere else, does not reach this door's count.
    RoleBase& again = Spawn(2);
    // The rest of the test depends on the pool handing back the same object, so this is asserted
    // first.
    ASSERT_EQ(&again, &role);
    again.transform().SetPosition(kAway);
    // This frame lets the door see the new life outside its trigger. The later count of 1 then
    // shows that nothing from the first life was left over.
    StepFrames(1);
    Walk(again, {0, 0, 0});
    EXPECT_EQ(door.RoleNum(), 1);
    Walk(again, kAway);
    EXPECT_FALSE(door.IsOpen);
}

TEST_F(DoorCtrlTest, AnEntryWhileClosingReopensFromWhereTheLeavesAre) {
    DoorCtrl& door = MakeDoor({});
    RoleBase& role = Character(1);
    Walk(role, {0, 0, 0});
    StepSeconds(0.3);
    Walk(role, kAway);
    // A tenth of a second is too short for the leaves to finish closing, so the left leaf is
    // caught strictly between closed at -0.5 and open at 0.5.
    StepSeconds(0.1);
    const float midway = LeftX(door);
    EXPECT_GT(midway, -0.5f + 1e-3);
    EXPECT_LT(midway, 0.5f - 1e-3);

    Walk(role, {0, 0, 0});
    EXPECT_TRUE(door.IsOpen);
    const float atEntry = LeftX(door);
    EXPECT_GT(atEntry, -0.5f + 1e-3) << "the leaves did not finish closing";
    // One frame must move the leaf further towards open. A move restarted from the closed position
    // would put it back near -0.5, below the value at entry.
    StepFrames(1);
    EXPECT_GT(LeftX(door), atEntry) << "the opening move starts where the leaves are";
    StepSeconds(0.3);
    EXPECT_NEAR(LeftX(door), 0.5f, 1e-4);
}

TEST_F(DoorCtrlTest, ASingleDoorTurnsAQuarterTowardsItsSide) {
    for (const auto& [orientation, angle] :
         {std::pair{OpenDoorOrientation::RIGHT, 90.0f}, std::pair{OpenDoorOrientation::LEFT, -90.0f}}) {
        DoorCtrl& door = MakeDoor({DepartmentType::Unkown, "", true, orientation});
        ASSERT_NE(door.door, nullptr);
        EXPECT_EQ(door.door->gameObject().name(), "Pivot") << "the parent of the first mesh";
        // MakeDoor has already raised the counter, so the doors stand at z 20 and 40. Their
        // triggers are far apart, and the door left from the first round does not react to the
        // second role.
        door.transform().SetPosition({0, 0, 20.0f * doors});
        RoleBase& role = Character(doors);
        Walk(role, door.transform().position());
        StepSeconds(0.3);
        const engine::Quaternion open = engine::math::Euler({0, angle, 0});
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared: it is 1 when the two rotations match, whatever the sign.
        EXPECT_NEAR(std::abs(glm::dot(door.door->localRotation(), open)), 1.0f, 1e-4)
            << engine::ToString(orientation);
        Walk(role, kAway);
        StepSeconds(0.3);
        EXPECT_NEAR(std::abs(glm::dot(door.door->localRotation(), engine::math::Identity())), 1.0f, 1e-4);
    }
}

// A department of the first hospital whose row places it in an area.
std::optional<DepartmentType> DepartmentInAnArea(DepartmentDataMgr& data) {
    // The first match in the order of the list is returned. A region below 1 counts as no area,
    // and the callers assert on the empty result.
    for (const DepartmentType type : data.GetAllDepartmentTypes())
        if (data.GetDepartmentCell(type)->region() >= 1) return type;
    return std::nullopt;
}

TEST_F(DoorCtrlTest, HiddenWhileItsAreaIsLockedAndShownWhenTheAreaOpens) {
    const auto type = DepartmentInAnArea(data());
    ASSERT_TRUE(type);
    const int32_t area = data().GetDepartmentCell(*type)->region();
    auto& regions = *player().HospitalAllData().RegionDataDic;
    // The area is locked before the door is made, because MakeDoor runs the visibility test. The
    // map is held by reference so that the write reaches the player's record itself.
    regions[area].IsUnLock = false;

    DoorCtrl& door = MakeDoor({*type, "", false, OpenDoorOrientation::RIGHT});
    EXPECT_FALSE(door.gameObject().activeSelf()) << "its area is locked";
    EXPECT_EQ(door.regionID, area);

    regions[area].IsUnLock = true;
    // The record already says the area is open, so only the number carried by the event can keep
    // the door hidden. Six frames exceed the five-frame delay, so a mistaken reaction would show
    // by then.
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(area + 1)});
    StepFrames(6);
    EXPECT_FALSE(door.gameObject().activeSelf()) << "another area's opening is not its business";
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(area)});
    StepFrames(4);
    EXPECT_FALSE(door.gameObject().activeSelf()) << "examined five frames later";
    StepFrames(1);
    EXPECT_TRUE(door.gameObject().activeSelf());
}

// Its first frame never ran, so nothing looked its area up before the area opens.
TEST_F(DoorCtrlTest, ADoorHiddenBeforeItsFirstFrameShowsWhenItsAreaOpens) {
    const auto type = DepartmentInAnArea(data());
    ASSERT_TRUE(type);
    const int32_t area = data().GetDepartmentCell(*type)->region();
    auto& regions = *player().HospitalAllData().RegionDataDic;
    regions[area].IsUnLock = false;

    // The last field hides the door before its first frame, so regionID could not have been filled
    // in there. The event alone has to lead the door to its area.
    DoorCtrl& door = MakeDoor({*type, "", false, OpenDoorOrientation::RIGHT, true});
    EXPECT_FALSE(door.gameObject().activeSelf());
    regions[area].IsUnLock = true;
    QEventSystem::SendEvent(GameEvent::FinishUnlockRegion, {engine::Value(area)});
    StepFrames(5);
    EXPECT_TRUE(door.gameObject().activeSelf()) << "examined five frames after its area opened";
}

TEST_F(DoorCtrlTest, FollowsItsFurnitureOnceTheFirstLevelIsBought) {
    // A piece of the ward with a second level: its level-1 model names the door's object.
    const DepartmentType ward = DepartmentType::Ward;
    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    int32_t type = -1;
    // There is no break, so the last suitable type is kept. If none has two levels, type stays -1
    // and the assertion below stops the test before a row is read with it.
    for (const int32_t t : furniture.FurnitureConfigAllTypes(ward))
        if (furniture.GetDepartmentFurnitureMaxLevel(ward, t) >= 2) type = t;
    ASSERT_GE(type, 0);
    const std::string model = furniture.GetDepartmentFurnitureLevelupCell(ward, type, 1).model();

    engine::GameObject& room = engine::GameObject::Create("ward");
    room.AddComponent<DepartmentTransformMono>().MDepartmentType = ward;
    // The room is registered with the manager before the door is made, so that the door can find
    // the piece by its model name under this department.
    DepartmentMgr::GetInstance().AddDepartmentMono(*room.GetComponent<DepartmentTransformMono>());
    engine::GameObject& piece = engine::GameObject::Create(model, &room.transform());
    // The inactive piece stands for furniture not yet bought, and it must be inactive before the
    // door's first visibility test.
    piece.SetActive(false);

    DoorCtrl& door = MakeDoor({ward, model, false, OpenDoorOrientation::RIGHT});
    EXPECT_FALSE(door.gameObject().activeSelf()) << "its furniture is not bought";

    // The piece is already visible before either event is sent. The door staying hidden after
    // level 2 therefore depends on the level in the event and not on the state of the piece.
    piece.SetActive(true);
    const auto bought = [&](int32_t level) {
        QEventSystem::SendEvent(GameEvent::DepartmentUpdate,
                                {engine::Value(ward), engine::Value(type), engine::Value(level)});
        StepFrames(1);
    };
    bought(2);
    EXPECT_FALSE(door.gameObject().activeSelf()) << "a second level does not re-examine the door";
    bought(1);
    EXPECT_TRUE(door.gameObject().activeSelf());
}

TEST_F(DoorCtrlTest, AnObjectNotFoundLeavesTheDoorToItsArea) {
    // A name that matches no object leaves unLockObj null, and that alone must not hide the door.
    // The region record is left as the fixture made it, so the test also needs the ward's area not
    // to be locked there.
    DoorCtrl& door = MakeDoor({DepartmentType::Ward, "no_such_piece", false, OpenDoorOrientation::RIGHT});
    EXPECT_TRUE(door.gameObject().activeSelf());
    EXPECT_EQ(door.unLockObj, nullptr);
}

}  // namespace
