// Furniture in the scene at start-up: free pieces owned (locked departments too), each piece bound to
// its object, treatment devices after the first given their cover, and the model a level shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Split.h"
#include "engine/scene/GameObject.h"
#include "hospital/HospitalRecordFixture.h"

namespace {

// Start-up is driven here the way the scene does it, and the outcome is read back from the
// player's record and the device list. StartWithRoom fixes the order: department records first,
// then the room's transform, then InitDepartmentDeviceInfo, which looks for the models in that
// room. BuildRoom takes its object names from the furniture and department tables, so the room
// follows the table data. It leaves out one model on purpose and keeps its name in `missing` for
// the log check.
class DepartmentDeviceTest : public HospitalRecordTest {
  protected:
    // A room of the clinic holding an object for every furniture model but the last, and the covers.
    engine::GameObject& BuildRoom(DepartmentType type) {
        engine::GameObject& room = engine::GameObject::Create("room");
        const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
        const auto& types = furniture.FurnitureConfigAllTypes(type);
        // With three types, indices 0 and 1 get an object and index 2 gets none. The list must not
        // be empty, because back() is read after the loop.
        for (size_t i = 0; i + 1 < types.size(); ++i)
            engine::GameObject::Create(furniture.GetDepartmentFurnitureLevelupCell(type, types[i], 1).model(),
                                       &room.transform());
        missing = furniture.GetDepartmentFurnitureLevelupCell(type, types.back(), 1).model();
        // The Find check keeps names unique: a cover listed twice, or sharing a furniture model's
        // name, still gets a single object.
        for (const std::string& cover : engine::Split(data().GetDepartmentCell(type)->cureDevice_lock(), ','))
            if (!room.transform().Find(cover)) engine::GameObject::Create(cover, &room.transform());
        return room;
    }
    // Start-up with the clinic's room handed over; the missing model is reported as not found.
    engine::GameObject& StartWithRoom(DepartmentType type) {
        data().InitDepartmentData();
        engine::GameObject& room = BuildRoom(type);
        data().AddDepartmentTransform(type, &room.transform());
        // Declared ahead of the call that logs it.
        ExpectError("未找到");
        data().InitDepartmentDeviceInfo();
        return room;
    }
    // Level 1 model name of the last furniture type; empty until BuildRoom has run.
    std::string missing;
};

TEST_F(DepartmentDeviceTest, StartUpOwnsFreeFurnitureAndBindsWhatTheRoomHolds) {
    const DepartmentType poor = DepartmentType::Poor;
    StartWithRoom(poor);
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, "/" + missing));

    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    const DepartmentData& record = *player().HospitalAllData().DepartmentDataDic->Find(poor);
    ASSERT_TRUE(record.FurnitureData && record.IsError && record.UnlockCureDeviceIndex);
    // The Poor clinic's free pieces: the first treatment instrument, the desk, the chair and the
    // four benches.
    const std::set<int32_t> free{1, 4, 5, 21, 22, 23, 24};
    // Walks every first row rather than just the free set, so a piece owned wrongly fails as well
    // as one not owned: type 4 must be present, type 2 absent.
    for (const FurnitureDataCell& first : furniture.GetDepartmentFurnitureFirstConfigID(poor))
        EXPECT_EQ(record.FurnitureData->ContainsKey(first.type()), free.contains(first.type()))
            << first.type();
    for (const int32_t device : {1, 2, 3})
        EXPECT_EQ(record.UnlockCureDeviceIndex->Contains(device), device == 1) << "device " << device;
    EXPECT_FALSE(record.UnLock) << "a locked clinic owns its free pieces before it is built";

    const auto& types = furniture.FurnitureConfigAllTypes(poor);
    ASSERT_EQ(data().GetDepartmentDeviceData(poor)->size(), types.size() - 1)
        << "the missing model has no record";
    const auto row = data().GetDepartmentCell(poor);
    // Devices and covers pair up by position: devices[1] belongs to covers[1].
    const std::vector<std::string> devices = engine::Split(row->cureDevice(), ',');
    const std::vector<std::string> covers = engine::Split(row->cureDevice_lock(), ',');
    ASSERT_GE(devices.size(), 2u);
    // Without this flag the loop would pass unnoticed if no record carried the second device's
    // name.
    bool sawSecond = false;
    for (const DepartmentDeviceData& device : *data().GetDepartmentDeviceData(poor)) {
        const std::string& name = device.GetDepartmentDevice()->name();
        if (name == devices[0]) {
            EXPECT_EQ(device.CureDeviceMash(), nullptr) << "the first device has no cover";
        }
        if (name == devices[1]) {
            sawSecond = true;
            ASSERT_NE(device.CureDeviceMash(), nullptr);
            EXPECT_EQ(device.CureDeviceMash()->gameObject().name(), covers[1]);
        }
    }
    EXPECT_TRUE(sawSecond);
    EXPECT_FALSE(record.FurnitureData->Empty()) << "the clinic has free pieces";
}

TEST_F(DepartmentDeviceTest, LevelOneShowsTheObjectAsPlacedAndTheSameLevelSwapsNothing) {
    const DepartmentType poor = DepartmentType::Poor;
    engine::GameObject& room = StartWithRoom(poor);
    DepartmentDeviceData& device = data().GetDepartmentDeviceData(poor)->front();
    // Kept before SetLevel so that the same object, not just an equal one, is expected afterwards.
    engine::GameObject* placed = device.GetDepartmentDevice();
    // Binding the object sets no level: it stays -1 until SetLevel is called.
    EXPECT_EQ(device.Level(), -1);
    device.SetLevel(poor, 1);
    EXPECT_EQ(device.GetDepartmentDevice(), placed);
    EXPECT_EQ(device.Level(), 1);
    // The room serves merely as a non-null object: setting one records the current level, 1, and
    // null resets it to 0.
    device.SetDeviceExistFlashObj(&room);
    EXPECT_EQ(device.ExistFlashObjLevel(), 1);
    device.SetDeviceExistFlashObj(nullptr);
    EXPECT_EQ(device.ExistFlashObjLevel(), 0);
}

}  // namespace
