// A purchase reaches the store file with what it bought, at once: a process killed at any moment
// of the minute after it finds both the price paid and the goods, or neither.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "core/PlayerDataJson.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SqliteStore.h"
#include "engine/ui/Button.h"
#include "support/HospitalWorld.h"
#include "ui/FurnitureItemCell.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIUnlockDepartment.h"
#include "ui/UIUnlockRegion.h"

namespace fs = std::filesystem;

namespace {

constexpr DepartmentType kClinic = DepartmentType::CosPlay;
constexpr int32_t kNurseSlot = 1;  // staff id 110, 150 gold to hire
constexpr int32_t kNurseId = 110;
constexpr int32_t kCabinet = 2;  // 1500 gold at level 1
constexpr int32_t kCabinetSlot = 5;

}  // namespace

class PurchaseSaveTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        folder_ =
            fs::temp_directory_path() / ("purchase-save-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        engine::Platform::Get().UseStore(engine::SqliteStore::Open(folder_ / "save.db"));
    }
    void TearDown() override {
        HospitalPagesTest::TearDown();
        engine::Platform::Get().UseStore(std::make_unique<engine::MemoryStore>());  // closes the file
        fs::remove_all(folder_);
    }

    // The record a fresh process would read from the store file now, through its own connection.
    PlayerData OnDisk() {
        const auto second = engine::SqliteStore::Open(folder_ / "save.db");
        if (!second) throw std::runtime_error("the store file does not open");
        auto read = PlayerDataJson::Read(second->GetString(PlayerMgr::kStoreKey));
        if (!read.data) throw std::runtime_error("no record in the store file");
        return *read.data;
    }
    static const DepartmentData* Department(const PlayerData& data, DepartmentType type) {
        if (!data.HospitalAllData) return nullptr;
        const HospitalData* hospital = data.HospitalAllData->Find(1);
        return hospital && hospital->DepartmentDataDic ? hospital->DepartmentDataDic->Find(type) : nullptr;
    }

    // A purchase: the button that pays, and whether a record holds what it bought.
    struct Kind {
        const char* what;
        std::function<engine::Button*()> open;  // opens the page, returns its pay button
        std::function<bool(const PlayerData&)> bought;
    };

    // Buys, with a save made a second before (the spacing then holds any ordinary save back), and
    // reads the store as a process killed 0 s to 59 s later would.
    void BuyAndKillOverTheMinute(const Kind& kind) {
        SCOPED_TRACE(kind.what);
        engine::Button* pay = kind.open();
        ASSERT_NE(pay, nullptr);
        player().SaveDataNow();
        StepSeconds(1);
        const int32_t goldBefore = player().Gold();
        pay->onClick.Invoke();  // the button pays once its press has played
        for (int32_t frame = 0; frame < 60 && player().Gold() == goldBefore; ++frame)
            StepFrames(1);
        const int32_t goldAfter = player().Gold();
        ASSERT_LT(goldAfter, goldBefore) << "the purchase was not paid";
        ASSERT_TRUE(kind.bought(player().GetData())) << "the purchase bought nothing";
        double at = 0;
        for (const double killAt : {0.0, 0.5, 3.0, 10.0, 30.0, 59.0}) {
            StepSeconds(killAt - at);
            at = killAt;
            const PlayerData stored = OnDisk();
            EXPECT_EQ(stored.gold, goldAfter) << "killed " << killAt << " s after the purchase: gold";
            EXPECT_TRUE(kind.bought(stored)) << "killed " << killAt << " s after the purchase: the goods";
        }
    }

    FurnitureItemCell* Cell(UIFurnitureLevelUp* page, int32_t position) {
        return page->m_ItemList->GetItemByIndex<FurnitureItemCell>(position);
    }
    // Opens the clinic's furniture page at the entry and returns its one pay button on show.
    engine::Button* FurniturePage(int32_t position) {
        auto* page = OpenPage<UIFurnitureLevelUp>(engine::Value(kClinic));
        if (!page || !Cell(page, position)) return nullptr;
        Cell(page, position)->BgItem()->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        StepSeconds(0.5);
        return Shown(page->m_btnUnlock.Get()) ? page->m_btnUnlock.Get() : page->m_btnUpgrade.Get();
    }

    fs::path folder_;
};

TEST_F(PurchaseSaveTest, EveryKindOfPurchaseIsStoredWithWhatItBought) {
    testing_support::HospitalWorld world;  // the clinic's nurse posts, where a hire is created
    for (int32_t post = 0; post <= 4; ++post)
        world.Add(SceneEventType::NurseIdle, kClinic, {0, 0, 0}, post);
    world.Fill();
    // This small world has the nurse's posts but no treatment desk: the hired nurse, at work for
    // the minute, says so.
    ExpectError("CosPlay");
    SetGold(100000);
    RegionData& area2 = (*player().HospitalAllData().RegionDataDic)[2];
    area2 = RegionData{};  // for sale again

    const Kind kinds[] = {
        {"area 2", [&] { return OpenPage<UIUnlockRegion>(engine::Value(2))->btn_ok.Get(); },
         [](const PlayerData& data) {
             const HospitalData* hospital = data.HospitalAllData ? data.HospitalAllData->Find(1) : nullptr;
             const RegionData* area =
                 hospital && hospital->RegionDataDic ? hospital->RegionDataDic->Find(2) : nullptr;
             return area && area->StartUnLockTime != 0 && area->UnLockTime != 0;
         }},
        {"the lounge",
         [&] { return OpenPage<UIUnlockDepartment>(engine::Value(DepartmentType::Lounge))->btn_ok.Get(); },
         [](const PlayerData& data) {
             const DepartmentData* lounge = Department(data, DepartmentType::Lounge);
             return lounge && lounge->UnLockTime != 0;
         }},
        {"a cabinet", [&] { return FurniturePage(kCabinetSlot); },
         [](const PlayerData& data) {
             const DepartmentData* clinic = Department(data, kClinic);
             const int32_t* level =
                 clinic && clinic->FurnitureData ? clinic->FurnitureData->Find(kCabinet) : nullptr;
             return level && *level == 1;
         }},
        {"a nurse", [&] { return FurniturePage(kNurseSlot); },
         [](const PlayerData& data) {
             const DepartmentData* clinic = Department(data, kClinic);
             if (!clinic || !clinic->RoleDic) return false;
             for (const auto& [role, slots] : *clinic->RoleDic)
                 for (const auto& [slot, id] : slots)
                     if (id == kNurseId) return true;
             return false;
         }},
    };
    for (const Kind& kind : kinds)
        BuyAndKillOverTheMinute(kind);
}

// A purchase refused for want of gold writes nothing and keeps nothing back: the saves it held
// go out as ordinary saves.
TEST_F(PurchaseSaveTest, ARefusedPurchaseStoresNothingOfItsOwn) {
    SetGold(10);
    player().SaveDataNow();
    const std::string before = engine::Platform::Get().store().GetString(PlayerMgr::kStoreKey);
    StepSeconds(1);
    UIUnlockDepartment* page = OpenPage<UIUnlockDepartment>(engine::Value(DepartmentType::Lounge));
    page->btn_ok->onClick.Invoke();
    StepSeconds(1);
    EXPECT_EQ(engine::Platform::Get().store().GetString(PlayerMgr::kStoreKey), before);
    EXPECT_FALSE(player().IsSavePending());
    const auto stored = OnDisk();
    const DepartmentData* lounge = Department(stored, DepartmentType::Lounge);
    EXPECT_TRUE(!lounge || lounge->UnLockTime == 0);
}
