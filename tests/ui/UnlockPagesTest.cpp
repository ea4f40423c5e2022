// The area and department unlock pages: what they show from the tables and the player's money,
// and the purchase they start.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "characters/RoleData.h"
#include "core/GameEvent.h"
#include "data/DepartmentConfig.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "staff/Nurse.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UIUnlockDepartment.h"
#include "ui/UIUnlockRegion.h"

namespace {

// Opens the unlock pages inside a running hospital fixture, presses their buttons and compares
// widgets, balance and money events with what the config rows ask for. A test sets money and table
// data first and opens the page afterwards, since the page is filled from that state. Time is then
// stepped by hand, so presses, payments and closing take effect before the checks read them. The
// fixture records money events in a list, which lets a test tell an untouched balance from a
// charge. Pool complaints are read from the captured log once a page with models has closed.
constexpr const char* kRed = "<color=#ff0000ff>";

// A model handed back to its pool twice.
std::vector<std::string> PoolComplaints() {
    // The search depends on the wording of the log message, so a change to that text has to be
    // followed here. An empty result means that no captured line held these words.
    std::vector<std::string> lines;
    for (const engine::log::Line& line : engine::log::Captured())
        if (line.text.find("back in pool") != std::string::npos) lines.push_back(line.text);
    return lines;
}

// Looks at the raw string with its markup, so one red tag anywhere in it is enough. A missing text
// counts as not red.
bool IsRed(const engine::Text* text) {
    return text && std::string(text->text).find(kRed) != std::string::npos;
}

}  // namespace

// GoogleTest builds a new fixture object for each test, so the event list starts empty every time.
// A test that loops over several cases has to clear the list itself.
class UnlockPagesTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        // One handler serves both currencies; the event key it receives tells them apart.
        QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &UnlockPagesTest::OnMoney);
        QEventSystem::RegisterEvent(GameEvent::DiamondChanged, this, &UnlockPagesTest::OnMoney);
    }
    // The subscriptions hold a pointer to this fixture, which is destroyed after the test, so they
    // have to go. They are removed before the base class tears down, the reverse of the order in
    // SetUp.
    void TearDown() override {
        QEventSystem::UnRegisterEvent(GameEvent::GoldChanged, this, &UnlockPagesTest::OnMoney);
        QEventSystem::UnRegisterEvent(GameEvent::DiamondChanged, this, &UnlockPagesTest::OnMoney);
        HospitalPagesTest::TearDown();
    }
    // Stores the event name and its first argument as one string. A gold event carrying -20000
    // becomes "GoldChanged -20000", which is the form the tests compare with.
    void OnMoney(int32_t key, const QEventSystem::Args& args) {
        moneyEvents.push_back(engine::ToString(static_cast<GameEvent>(key)) + " " + args[0].ToString());
    }

    // Presses a page's button as a finger would and lets its press animation play.
    void Press(engine::Button* button) {
        // A fatal assertion leaves only this helper, not the test that called it. With a null
        // button nothing is pressed, and the caller goes on to its own checks.
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        StepSeconds(0.5);
    }
    // Opens only `count` of the departments that are open now.
    void KeepOpen(int32_t count) {
        // The count drops only for a department that is open, because the right side of the
        // condition runs only then. With four open and a count of 2, the first two see 2 and 1 and
        // stay open, while the next two see 0 and -1 and are locked. If no more than the count are
        // open, nothing changes.
        for (DepartmentType type : departments().GetAllDepartmentTypes())
            if (DepartmentMgr::GetInstance().IsDepartmentUnlock(type) && count-- <= 0)
                departments().GetDepartmentData(type).UnLock = false;
    }
    UIUnlockRegion* OpenRegion(int32_t region) { return OpenPage<UIUnlockRegion>(engine::Value(region)); }
    UIUnlockDepartment* OpenDepartment(DepartmentType type) {
        return OpenPage<UIUnlockDepartment>(engine::Value(type));
    }

    // Kept in order of arrival. The purchase tests look at the first entry, so events that follow
    // the charge do not disturb them.
    std::vector<std::string> moneyEvents;
};

// ---- area unlock page ------------------------------------------------------------------------

TEST_F(UnlockPagesTest, AreaOfferFollowsOpenDepartmentsAndGold) {
    // The number of open departments and the gold are inputs; the three flags are what the page
    // must show for them. The last row has exactly the price, 20000, which must already count as
    // enough.
    struct Case {
        const char* what;
        int32_t open;
        int32_t gold;
        bool confirmShown;
        bool red;
        bool warning;
    };
    // Area 2 asks for 4 open departments and 20000 gold.
    const Case cases[] = {
        {"two departments short", 2, 50000, false, false, false},
        {"enough departments, short of gold", 4, 15000, true, true, true},
        {"enough of both", 4, 20000, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must run before the page opens. It can only lock departments, so it relies on four being
        // open at the start of each round.
        KeepOpen(c.open);
        SetGold(c.gold);
        UIUnlockRegion* page = OpenRegion(2);
        ASSERT_NE(page, nullptr);
        // Exactly one of the two buttons is visible. Too few departments swaps in the locked one,
        // while a lack of gold leaves the confirm button in place and only turns the price red.
        EXPECT_EQ(Shown(page->btn_ok.Get()), c.confirmShown);
        EXPECT_EQ(Shown(page->btn_lock.Get()), !c.confirmShown);
        if (c.confirmShown) {
            // Looks only for the leading digits of 20000, so the check does not depend on how the
            // page writes thousands.
            EXPECT_NE(TextOf(page->m_txtMoney.Get()).find("20"), std::string::npos);
            EXPECT_EQ(IsRed(page->m_txtMoney.Get()), c.red);
        } else {
            EXPECT_EQ(TextOf(page->m_locktext.Get()), engine::Format(Lang("h_unlock_region_04"), 2));
        }
        EXPECT_EQ(Shown(page->m_txtWarning.Get()), c.warning);
        EXPECT_EQ(TextOf(page->m_timeText.Get()), "01:30:00") << "90 minutes";
        page->CloseMe();
        StepSeconds(1);
        // Opens the same four departments again for the next round. Without this the two locked by
        // the first row would stay locked, and the second row would find 2 open instead of 4.
        for (DepartmentType type : departments().GetAllDepartmentTypes())
            departments().GetDepartmentData(type).UnLock =
                type == DepartmentType::CosPlay || type == DepartmentType::Toilet ||
                type == DepartmentType::ToolRoom || type == DepartmentType::Reception;
    }
}

TEST_F(UnlockPagesTest, AreaListsItsDepartmentsByName) {
    RegionDataMgr& areas = RegionDataMgr::GetInstance();
    // Empties the area table so that the expected text depends only on the two entries added next.
    // They must appear in the order they were added, each name followed by a space, the last one
    // included.
    areas.Clear();
    areas.AddRegionDepartmentType(2, DepartmentType::Zombie);
    areas.AddRegionDepartmentType(2, DepartmentType::Toilet);
    UIUnlockRegion* page = OpenRegion(2);
    EXPECT_EQ(TextOf(page->m_txt_desc02.Get()),
              departments().GetDepartmentName(DepartmentType::Zombie) + " " +
                  departments().GetDepartmentName(DepartmentType::Toilet) + " ");
}

TEST_F(UnlockPagesTest, AreaConfirmChargesOnlyWhatThePlayerHas) {
    SetGold(15000);
    UIUnlockRegion* page = OpenRegion(2);
    Press(page->btn_ok.Get());
    // 15000 is 5000 short of the price, so the press yields a tip and leaves the page open for
    // another try.
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang(UIUnlockRegion::kNotPaidTip)});
    EXPECT_TRUE(moneyEvents.empty()) << "nothing is taken while the gold is short";
    EXPECT_TRUE(page->IsActive());

    // The page is not opened again after the gold changes, so the purchase has to go by the
    // balance at the time of the press: 25000 - 20000 = 5000. The checks on the event list also
    // rely on SetGold adding no entry of its own.
    SetGold(25000);
    StepSeconds(3);
    Press(page->btn_ok.Get());
    EXPECT_EQ(player().Gold(), 5000);
    ASSERT_FALSE(moneyEvents.empty());
    EXPECT_EQ(moneyEvents.front(), "GoldChanged -20000");
    StepSeconds(1);
    EXPECT_FALSE(page->IsActive()) << "a paid area closes its page";
}

TEST_F(UnlockPagesTest, AreaWithoutRowShowsTheLockedButton) {
    // Area 9 has no row in the table. The page must still open, with a placeholder for the price,
    // and must not warn about gold for a price it does not know.
    UIUnlockRegion* page = OpenRegion(9);
    EXPECT_FALSE(Shown(page->btn_ok.Get()));
    EXPECT_TRUE(Shown(page->btn_lock.Get()));
    EXPECT_EQ(TextOf(page->m_txtMoney.Get()), UIUnlockRegion::kUnknownPrice);
    EXPECT_FALSE(Shown(page->m_txtWarning.Get()));
}

// ---- department unlock page ------------------------------------------------------------------

TEST_F(UnlockPagesTest, DepartmentOfferShowsPriceBuildTimeAndBonuses) {
    // The type and gold are inputs, the rest is expected. The two Lounge rows sit on either side
    // of its price: 2999 is one short and turns the price red, 3000 is enough.
    struct Case {
        DepartmentType type;
        int32_t gold;
        const char* time;
        bool red;
        bool secondSlot;
    };
    // Lounge: 3000 gold, 15 minutes, a speed bonus; Frog: 120 minutes; dean's office: no bonus.
    const Case cases[] = {
        {DepartmentType::Lounge, 2999, "00:15:00", true, true},
        {DepartmentType::Lounge, 3000, "00:15:00", false, true},
        {DepartmentType::Frog, 0, "02:00:00", true, true},
        {DepartmentType::DeanOffice, 0, "02:00:00", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.type)) + " with " + std::to_string(c.gold));
        SetGold(c.gold);
        UIUnlockDepartment* page = OpenDepartment(c.type);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(IsRed(page->m_txtMoney.Get()), c.red);
        EXPECT_EQ(Shown(page->m_txtWarning.Get()), c.red) << "the warning shows exactly while gold is short";
        EXPECT_EQ(TextOf(page->m_txtTime.Get()), c.time);
        const std::string name = departments().GetDepartmentName(c.type);
        EXPECT_EQ(TextOf(page->m_txtTitle.Get()), engine::Format(Lang(UIUnlockDepartment::kTitleKey), name));
        engine::Transform* slots = page->m_node_power.Get();
        ASSERT_NE(slots, nullptr);
        // The child paths are part of the page's layout, so renaming a slot there has to be
        // followed here.
        EXPECT_EQ(TextOf(slots->Find("power01/num")->gameObject().GetComponent<engine::Text>()),
                  engine::FormatNumber(departments().GetDepartmentPayMoney(c.type)))
            << "slot 1 is the pay per treatment";
        EXPECT_EQ(Shown(&slots->Find("power02")->gameObject()), c.secondSlot);
        if (c.secondSlot) {
            EXPECT_EQ(TextOf(slots->Find("power02/num")->gameObject().GetComponent<engine::Text>()), "10");
            // Index 1 is the second slot. Its kind must match the one in the department's own row,
            // which ties the displayed number to the right bonus.
            EXPECT_EQ(page->m_powerUpList[1].PowerUpType,
                      static_cast<PowerUpType>(departments().GetDepartmentCell(c.type)->powertype()));
        }
        page->CloseMe();
        StepSeconds(1);
    }
}

TEST_F(UnlockPagesTest, DepartmentPurchaseChargesOnceAndClosesThePage) {
    SetGold(2999);
    UIUnlockDepartment* page = OpenDepartment(DepartmentType::Lounge);
    Press(page->btn_ok.Get());
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang(UIUnlockDepartment::kNotPaidTip)});
    EXPECT_TRUE(moneyEvents.empty());
    EXPECT_TRUE(page->IsActive());

    // Exactly the price, so the purchase must go through and leave a balance of 0. The same open
    // page is used after the refusal, which shows that a failed try does not block a later one.
    SetGold(3000);
    StepSeconds(3);
    Press(page->btn_ok.Get());
    EXPECT_EQ(player().Gold(), 0);
    ASSERT_FALSE(moneyEvents.empty());
    EXPECT_EQ(moneyEvents.front(), "GoldChanged -3000");
    StepSeconds(1);
    EXPECT_FALSE(page->IsActive());
}

TEST_F(UnlockPagesTest, SecurityRoomIsNotForSale) {
    // Close to the top of a 32-bit signed integer but still within it. With this much gold the
    // refusal cannot come from a lack of money.
    SetGold(2000000000);
    UIUnlockDepartment* page = OpenDepartment(DepartmentType::GuardRoom);
    EXPECT_EQ(TextOf(page->m_txtMoney.Get()), UIUnlockDepartment::kUnknownPrice);
    EXPECT_FALSE(Shown(page->m_txtWarning.Get()));
    Press(page->btn_ok.Get());
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang(UIUnlockDepartment::kGuardRoomTip)});
    EXPECT_TRUE(moneyEvents.empty());
    EXPECT_TRUE(page->IsActive());
}

// A negative price in a row is a data error: the purchase is refused, not charged as its size.
TEST_F(UnlockPagesTest, NegativeDiamondPriceIsRefused) {
    const auto row = departments().GetDepartmentCell(DepartmentType::Lounge);
    ASSERT_NE(row, nullptr);
    const Config::DepartmentCell& r = *row;
    // Copies the Lounge row field by field and replaces only the value after money_unit with -5.
    // The arguments go by position, so a field added to the row's constructor needs its place here
    // too.
    auto broken = std::make_shared<const Config::DepartmentCell>(
        r.hospital(), r.region(), r.icon(), r.img(), r.name(), r.type(), r.ObjName(), r.basic_money(),
        r.money(), r.money_unit(), -5, r.renown(), r.desc(), r.desc02(), r.cureDevice(), r.cureDevice_lock(),
        r.patientlimit(), r.powertype(), r.powermount(), r.unlockScale(), r.time(), r.powerid(),
        r.infotext());
    // Puts the altered row under the Lounge's own cell id. This has to happen before the page
    // opens, so that the page and the purchase both work from it.
    Config::DepartmentConfig::getInstace()
        .AllData[*departments().departmentTypeCellID.Find(DepartmentType::Lounge)] = broken;
    // 5000 gold covers the Lounge's 3000 and there are diamonds to spare, so only the negative
    // price can stop the purchase. Charging it as 5 would leave 5 diamonds, and subtracting -5
    // would leave 15; the balance must stay at 10.
    SetGold(5000);
    SetDiamonds(10);
    UIUnlockDepartment* page = OpenDepartment(DepartmentType::Lounge);
    ExpectError("a price is never negative");
    Press(page->btn_ok.Get());
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang(UIUnlockDepartment::kNotPaidTip)});
    EXPECT_TRUE(moneyEvents.empty());
    EXPECT_EQ(player().Gold(), 5000);
    EXPECT_EQ(player().Diamond(), 10);
    EXPECT_TRUE(page->IsActive());
}

TEST_F(UnlockPagesTest, DepartmentWithoutDevicesShowsTheStaticPicture) {
    UIUnlockDepartment* page = OpenDepartment(DepartmentType::Lounge);
    EXPECT_TRUE(Shown(page->m_icon.Get()));
    EXPECT_FALSE(Shown(page->m_model.Get()));
    EXPECT_TRUE(page->m_dev3dObj.empty());
}

TEST_F(UnlockPagesTest, PreviewPlacesDevicesAndFiguresAndGivesThemBackOnClose) {
    // The pharmacy's row names furniture type 1 twice as its devices; its first preview row has a
    // nurse, its second none. The shelf treats with a clip and sparkles meanwhile.
    engine::GameObject& shelf = engine::GameObject::Create("Shelf");
    shelf.AddComponent<engine::Animator>().runtimeAnimatorController(
        engine::AnimationLibrary::Get().LoadController("Anim/Role/Injector"));
    engine::GameObject& sparkle = engine::GameObject::Create("sparkle", &shelf.transform());
    // The sparkle neither starts by itself nor is active, so if it is found playing later, the
    // preview must have started it.
    sparkle.AddComponent<engine::ParticleSystem>().playOnAwake(false);
    sparkle.SetActive(false);
    // Registered before the page opens, because the preview builds its devices from this model.
    // One registration serves both devices, as the row names type 1 twice.
    departments().SetDepartmentDeviceInfo(DepartmentType::Pharmacy, 1, shelf);
    UIUnlockDepartment* page = OpenDepartment(DepartmentType::Pharmacy);
    EXPECT_FALSE(Shown(page->m_icon.Get()));
    EXPECT_TRUE(Shown(page->m_model.Get()));
    ASSERT_EQ(page->m_dev3dObj.size(), 2u);
    EXPECT_EQ(page->m_dev3dObj[0]->transform().localPosition(), (engine::Vector3{0.0f, 0.35f, -0.66f}))
        << "device model i stands where preview row i puts it";
    EXPECT_EQ(page->m_dev3dObj[1]->transform().localPosition(), (engine::Vector3{0.0f, 0.35f, 1.1f}));
    // The figure list keeps an empty entry for a row without a figure, so index i means the same
    // preview row in both lists.
    ASSERT_EQ(page->m_role3dObj.size(), 2u);
    engine::GameObject* figure = page->m_role3dObj[0].Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(page->m_role3dObj[1].Get(), nullptr) << "a row without a kind has no figure";
    // The figure is a sibling of its device, not a child, so the device's own position and scale
    // do not carry over to it.
    EXPECT_EQ(figure->transform().parent(), page->m_dev3dObj[0]->transform().parent());
    EXPECT_EQ(figure->transform().localScale(), (engine::Vector3{2, 2, 2}));
    const Nurse* nurse = figure->GetComponent<Nurse>();
    ASSERT_NE(nurse, nullptr) << "a staff figure wears its own kind's character";
    // Compares the exact dynamic type, so a class derived from Nurse would not pass.
    EXPECT_EQ(typeid(*nurse), typeid(Nurse));
    EXPECT_EQ(nurse->GetRoleData()->ConfigID(), 250);
    const auto* effect = page->m_dev3dObj[0]->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isPlaying() && effect->gameObject().activeSelf())
        << "the first device's particles play with its treatment clip";
    EXPECT_FALSE(page->m_dev3dObj[1]->GetComponentInChildren<engine::ParticleSystem>(true)->isPlaying())
        << "only the first device's";

    page->CloseMe();
    StepSeconds(1);
    EXPECT_TRUE(page->m_role3dObj.empty());
    EXPECT_TRUE(page->m_dev3dObj.empty());
    // The pointer was taken before closing because the page's list is empty by now. Reading it
    // relies on the pool switching the figure off and keeping it rather than destroying it.
    EXPECT_FALSE(figure->activeInHierarchy()) << "the figure went back to its pool";
    EXPECT_EQ(PoolComplaints(), std::vector<std::string>{}) << "each model goes back once";
}

TEST_F(UnlockPagesTest, FrogPreviewHasItsDoctorAndHeartAndGivesThemBack) {
    UIUnlockDepartment* page = OpenDepartment(DepartmentType::Frog);
    // The test asks for the doctor directly, then expects closing the page to release it along
    // with the rest of the preview.
    page->AddCureDoctorRole(DepartmentType::Frog);
    engine::GameObject* doctor = page->m_cureDr3dObj.Get();
    ASSERT_NE(doctor, nullptr) << "the preview's doctor needs no post in the scene";
    ASSERT_NE(page->m_cureDrEffect.Get(), nullptr);
    EXPECT_EQ(doctor->transform().localScale(), (engine::Vector3{2, 2, 2}));

    page->CloseMe();
    StepSeconds(1);
    EXPECT_EQ(page->m_cureDr3dObj.Get(), nullptr);
    EXPECT_FALSE(doctor->activeInHierarchy()) << "the doctor went back to its pool";
    EXPECT_EQ(PoolComplaints(), std::vector<std::string>{}) << "each model goes back once";
}

// Shown again for another department while open, the page shows that department's devices, not
// the last one's, and gives the last one's back.
TEST_F(UnlockPagesTest, ReshownForAnotherDepartmentDropsTheLastPreview) {
    engine::GameObject& shelf = engine::GameObject::Create("Shelf");
    departments().SetDepartmentDeviceInfo(DepartmentType::Pharmacy, 1, shelf);
    UIUnlockDepartment* page = OpenDepartment(DepartmentType::Pharmacy);
    ASSERT_EQ(page->m_dev3dObj.size(), 2u);
    // Remembered before the page is shown again, since the page drops its own reference to the
    // device then.
    engine::GameObject* oldDevice = page->m_dev3dObj[0].Get();
    ASSERT_NE(oldDevice, nullptr);

    // Opened without closing first, so the page has to clear the old preview while being shown and
    // cannot leave that to its closing.
    page = OpenDepartment(DepartmentType::Lounge);
    ASSERT_TRUE(page->IsActive());
    EXPECT_TRUE(page->m_dev3dObj.empty());
    EXPECT_TRUE(Shown(page->m_icon.Get())) << "the lounge has no devices: the static picture";
    EXPECT_FALSE(Shown(page->m_model.Get()));
    EXPECT_FALSE(oldDevice->activeInHierarchy()) << "the pharmacy's devices went back";
}

// A second tap that lands while the paid page shrinks away buys nothing more.
TEST_F(UnlockPagesTest, SecondTapWhileThePaidPageClosesChargesNothing) {
    struct Case {
        const char* what;
        // A function rather than a button, so that each page opens inside the loop, after the gold
        // for its row is set.
        std::function<engine::Button*()> open;
        int32_t price;
    };
    const Case cases[] = {
        {"area", [this] { return OpenRegion(2)->btn_ok.Get(); }, 20000},
        {"department", [this] { return OpenDepartment(DepartmentType::Lounge)->btn_ok.Get(); }, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Enough to pay either price twice, so a second charge would show in the balance and is
        // not held back by a lack of gold.
        SetGold(100000);
        moneyEvents.clear();
        engine::Button* ok = c.open();
        ASSERT_NE(ok, nullptr);
        // Invoked directly because Press would step half a second, and the second tap has to land
        // sooner, while the page is still closing.
        ok->onClick.Invoke();
        StepSeconds(0.2);  // paid; the page is on its way out
        ASSERT_EQ(player().Gold(), 100000 - c.price);
        // Counts the events of the first payment, however many there are, so that the later
        // comparison notices only additional ones.
        const size_t paid = moneyEvents.size();
        ok->onClick.Invoke();
        StepSeconds(1);
        EXPECT_EQ(player().Gold(), 100000 - c.price);
        EXPECT_EQ(moneyEvents.size(), paid);
    }
}
