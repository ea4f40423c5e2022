// The treatment devices of a clinic: free and in use, broken ones skipped, the clinic's desk told
// again when a device is given back or repaired, and the nurses' workbenches.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "characters/RoleMgr.h"
#include "data/FurnitureDataMgr.h"
#include "hospital/DepartmentDataMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/QueueFixture.h"
#include "staff/Nurse.h"

namespace queue_test {
namespace {

constexpr DepartmentType kPoor = DepartmentType::Poor;

// The Poor clinic with its desk and one patient waiting at it.
class CureDeviceTest : public QueueWorld {
  protected:
    CureDeviceTest() : QueueWorld(kPoor) {
        Fill();
        waiting = Join(1, *desk).front();
    }
    // The saved devices of the clinic, before the allocator is first asked.
    static void Own(std::initializer_list<int32_t> devices) {
        // Starts a new list and keeps the given order, so {2, 1} is stored as 2 then 1. Call it
        // before the allocator is asked, or the free list may not reflect it.
        auto& owned = DepartmentDataMgr::GetInstance().GetDepartmentData(kPoor).UnlockCureDeviceIndex;
        owned.emplace();
        for (const int32_t index : devices)
            owned->Add(index);
    }
    static void Break(int32_t index) {
        auto& broken = DepartmentDataMgr::GetInstance().GetDepartmentData(kPoor).IsError;
        // The list is created only when there is none, so several calls add up, unlike Own, which
        // starts over.
        if (!broken) broken.emplace();
        broken->Add(index);
    }
    static CureDeviceQueueCtrl& Devices() { return CureDeviceQueueCtrl::GetInstance(); }
    static std::vector<int32_t> Free() { return Devices().CanUseCureDevice[kPoor]; }
    // Whether the waiting patient was told its place since the last look.
    bool DeskTold() {
        // Two frames give the call time to reach the line. Clearing afterwards means a call made
        // just before an action discards old news, and the next call reports that action alone.
        StepFrames(2);
        const bool told = !waiting->told.empty();
        waiting->told.clear();
        return told;
    }

    // The object's name matters: the expected error text in the give-back test ends with it.
    RoleBase& patient = GameObject::Create("Patient7").AddComponent<RoleBase>();
    Waiter* waiting = nullptr;
};

TEST_F(CureDeviceTest, EverySavedDeviceStartsFreeAndADepartmentWithoutDevicesNeverWaits) {
    Own({2, 1});
    EXPECT_EQ(Free(), (std::vector<int32_t>{2, 1}));
    EXPECT_TRUE(Devices().IsHaveCanUseCureDevice(kPoor));
    // Devices are offered in saved order, not by number, so 2 comes before 1.
    EXPECT_EQ(Devices().GetCanUseCureDeviceIndex(kPoor), 2);
    // With no devices on record the clinic reports that nobody has to wait, yet the index is -1. A
    // true answer here therefore does not promise a usable index.
    EXPECT_TRUE(Devices().IsHaveCanUseCureDevice(DepartmentType::Frog)) << "no record, no device";
    EXPECT_EQ(Devices().GetCanUseCureDeviceIndex(DepartmentType::Frog), -1);
    EXPECT_TRUE(Devices().UseCureDevice(kPoor, 2, patient));
    EXPECT_TRUE(Devices().UseCureDevice(kPoor, 1, patient));
    EXPECT_FALSE(Devices().IsHaveCanUseCureDevice(kPoor)) << "owns devices, none free";
}

TEST_F(CureDeviceTest, ABrokenOnlyDeviceHoldsTheLineUntilItIsRepaired) {
    Own({1});
    Break(1);
    EXPECT_FALSE(Devices().IsHaveCanUseCureDevice(kPoor));
    EXPECT_EQ(Devices().GetCanUseCureDeviceIndex(kPoor), -1);
    // Broken devices are passed over at lookup and keep their place in the list, so a repair needs
    // no re-adding.
    EXPECT_EQ(Free(), (std::vector<int32_t>{1})) << "a broken device stays on the free list";
    DepartmentDataMgr::GetInstance().DepartmentDeviceFix(kPoor, nullptr, 1);
    EXPECT_EQ(Devices().GetCanUseCureDeviceIndex(kPoor), 1);
    EXPECT_TRUE(DeskTold()) << "the repair calls the clinic's line again";
}

TEST_F(CureDeviceTest, AGivenBackDeviceGoesToTheEndOfTheFreeList) {
    Own({1, 2, 3});
    EXPECT_TRUE(Devices().UseCureDevice(kPoor, 1, patient));
    EXPECT_TRUE(Devices().UseCureDevice(kPoor, 2, patient));
    EXPECT_FALSE(Devices().UseCureDevice(kPoor, 1, patient)) << "device 1 is not free";
    EXPECT_EQ(Devices().UseingCureDevice[kPoor], (std::vector<int32_t>{1, 2}));
    // Drops anything the line was told so far, so the later check answers for the give-back.
    DeskTold();
    Devices().RecycleCureDevice(kPoor, 1, patient);
    // Taking 1 and 2 leaves {3}, and giving back 1 appends it, which makes 3 the next device
    // offered.
    EXPECT_EQ(Free(), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(Devices().GetCanUseCureDeviceIndex(kPoor), 3);
    EXPECT_EQ(Devices().UseingCureDevice[kPoor], (std::vector<int32_t>{2}));
    EXPECT_TRUE(DeskTold()) << "the first waiting patient finds the device free";

    // The expected error belongs to index 0. Device 1 is no longer in use by then, so returning it
    // again leaves the free list as it was.
    ExpectError("设备用完回收  = 0  role = Patient7");
    Devices().RecycleCureDevice(kPoor, 0, patient);
    Devices().RecycleCureDevice(kPoor, 1, patient);
    EXPECT_EQ(Free(), (std::vector<int32_t>{3, 1})) << "nothing given back twice";
}

TEST_F(CureDeviceTest, APatientRecycledOnItsDeviceGivesItBack) {
    Own({1, 2});
    ASSERT_TRUE(Devices().UseCureDevice(kPoor, 1, patient));
    DeskTold();
    // No device call is made here: recycling the role has to release what it holds. The free list
    // goes from {2} to {2, 1}.
    RoleMgr::GetInstance().Recycle(&patient);
    EXPECT_EQ(Free(), (std::vector<int32_t>{2, 1}));
    EXPECT_TRUE(Devices().UseingCureDevice[kPoor].empty());
    EXPECT_TRUE(DeskTold());
}

TEST_F(CureDeviceTest, BuyingADeviceWhileAnotherIsInUseFreesOnlyTheNewOne) {
    Own({1});
    ASSERT_TRUE(Devices().UseCureDevice(kPoor, 1, patient));
    int32_t second = -1;
    // The furniture table counts cure devices from 0 and the allocator from 1, so the type with
    // value 1 is the one that appears as device 2 below.
    for (const int32_t type : FurnitureDataMgr::GetInstance().FurnitureConfigAllTypes(kPoor))
        if (FurnitureDataMgr::GetInstance().IsTypeCureDevice(kPoor, type) == 1) second = type;
    ASSERT_NE(second, -1) << "the clinic's second device";
    DepartmentDataMgr::GetInstance().UpdateDepartmentCureDevice(kPoor, second);
    // Rebuilding the free list from the owned devices alone would give {1, 2} and offer device 1
    // while it is occupied.
    EXPECT_EQ(Free(), (std::vector<int32_t>{2}));
    EXPECT_EQ(Devices().UseingCureDevice[kPoor], (std::vector<int32_t>{1}));
}

TEST_F(CureDeviceTest, AWorkbenchHasOneNurseUntilItsWorkEnds) {
    Nurse& first = GameObject::Create("Nurse1").AddComponent<Nurse>();
    Nurse& second = GameObject::Create("Nurse2").AddComponent<Nurse>();
    EXPECT_FALSE(Devices().IsUseingWorkbench(kPoor, 1));
    Devices().NurseUseWorkbench(kPoor, 1, first);
    Devices().NurseUseWorkbench(kPoor, 1, second);
    // A second nurse does not replace the first, and the call gives no sign of it, so a caller has
    // to ask IsUseingWorkbench beforehand.
    EXPECT_EQ(Devices().CureDeviceNurses[kPoor][1].Get(), &first) << "the bench is taken";
    EXPECT_FALSE(Devices().IsUseingWorkbench(kPoor, 2));
    // The finishing nurse need not be the one recorded: the second nurse ends the work here and
    // the bench is free, although the first held it.
    Devices().NurseWorkbenchFinish(kPoor, 1, second);
    EXPECT_FALSE(Devices().IsUseingWorkbench(kPoor, 1)) << "freed whoever holds it";
}

}  // namespace
}  // namespace queue_test
