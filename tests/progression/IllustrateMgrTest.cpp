// The collection book: entries from arrivals and department unlocks with their new-entry dots,
// the classification of ids, text ids that are no number, and the book across a restart.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/RegistryFixture.h"
#include "hospital/DepartmentDataMgr.h"
#include "progression/IllustrateMgr.h"
#include "progression/IllustrateRedDotHandler.h"
#include "progression/RedDotType.h"

namespace {

// Feeds the collection book by direct calls, by patient arrivals and by department unlocks, then
// checks its entries, its list of new ids and the events it sends. The fixture turns each
// UpdateRedDotState event into one line of text in dots, so a test can compare exact texts and
// counts, or clear dots just before the part it measures. The saved entries are read through
// data(), the new ones through book(). book() fetches the singleton at each call, which lets the
// restart test destroy the managers and carry on with fresh ones.
class IllustrateMgrTest : public RegistryTest {
  protected:
    // Registering in the constructor means events sent during SetUp are recorded too. The
    // destructor must name the same event, object and method, or the event system would keep a
    // handler into a destroyed fixture.
    IllustrateMgrTest() {
        QEventSystem::RegisterEvent(GameEvent::UpdateRedDotState, this, &IllustrateMgrTest::OnDot);
    }
    ~IllustrateMgrTest() override {
        QEventSystem::UnRegisterEvent(GameEvent::UpdateRedDotState, this, &IllustrateMgrTest::OnDot);
    }
    // Joins the arguments with single spaces and none in front, since the first one finds line
    // empty: a kind name and an id become "Illustrate 100018".
    void OnDot(int32_t, const QEventSystem::Args& args) {
        std::string line;
        for (const engine::Value& arg : args) {
            if (!line.empty()) line += ' ';
            line += arg.ToString();
        }
        dots.push_back(line);
    }
    static IllustrateMgr& book() { return IllustrateMgr::GetInstance(); }
    // The main screen's collection book dot after the handler ran.
    static bool MainDotShown() {
        // No page is opened for this: the handler gets a throwaway dot object, and whether it left
        // that object active is the answer.
        engine::GameObject& dot = engine::GameObject::Create("img_dot");
        const engine::Ref<engine::GameObject> ref(&dot);
        IllustrateRedDotHandler().UpdateRedDot({&ref, 1});
        return dot.activeSelf();
    }
    std::vector<std::string> dots;
};

TEST_F(IllustrateMgrTest, AFirstMeetingEntersTheBookOnceWithItsDot) {
    EXPECT_FALSE(MainDotShown()) << "a new player has nothing new";
    EXPECT_EQ(data().IllustrateData, std::nullopt) << "a new record starts without a book";
    book().AddIllustrate(100018);
    EXPECT_TRUE(book().IsHaveIllustrate(100018));
    EXPECT_TRUE(book().IsHaveIllustrate(std::string("100018")));
    ASSERT_TRUE(data().IllustrateData.has_value()) << "the book is made in the record, which saves it";
    EXPECT_TRUE(data().IllustrateData->IllustrateHashSet.Contains(100018));
    EXPECT_EQ(book().NewIllustrateIdList(), (std::vector<int32_t>{100018}));
    EXPECT_EQ(dots, (std::vector<std::string>{"Illustrate 100018"}));
    EXPECT_TRUE(MainDotShown());

    book().AddIllustrate(100018);
    // The repeat goes through both overloads. The count staying at 1 shows that the text "100018"
    // and the number 100018 are the same entry.
    book().AddIllustrate(std::string("100018"));
    EXPECT_EQ(dots.size(), 1u) << "a known entry sends nothing";
    EXPECT_EQ(book().NewIllustrateIdList().size(), 1u);

    // Only the new mark goes. The entry itself has to survive, as the last check of this test
    // asserts.
    book().RemoveIllustrateDot(100018);
    book().RemoveIllustrateDot(100020);  // not new: nothing
    EXPECT_TRUE(book().NewIllustrateIdList().empty());
    EXPECT_FALSE(MainDotShown());
    EXPECT_TRUE(book().IsHaveIllustrate(100018)) << "looking at an entry keeps it in the book";
}

TEST_F(IllustrateMgrTest, ArrivalsEnterEachKindOnceAndTheirClinicsStayKnown) {
    world.Add(Kind::talk, DepartmentType::Reception, {0, 0, 0});
    world.Add(Kind::birth, DepartmentType::Unkown, {10, 0, 0});
    world.Add(Kind::talk, DepartmentType::Poor);
    world.Fill();
    testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
    dots.clear();  // the clinics open from the start entered first
    std::set<int32_t> kinds;
    for (int i = 0; i < 12; ++i) {
        Patient* patient = roles().CreateOnePatient();
        ASSERT_NE(patient, nullptr);
        const int32_t kind = patient->GetRoleData()->ConfigID();
        // insert reports whether the kind was missing from the set, so twelve arrivals may repeat
        // kinds and the test still knows which meeting was the first.
        const bool first = kinds.insert(kind).second;
        EXPECT_TRUE(book().IsHaveIllustrate(kind));
        // Checked for first meetings only: a repeat sends nothing, so the last line would still
        // belong to whichever kind was new before it.
        if (first) {
            EXPECT_EQ(dots.back(), "Illustrate " + std::to_string(kind));
        }
        // A rare kind is the tutorial's first only until it is in the book.
        if (!first && patient->PatientData()->IsHidePatient()) {
            EXPECT_FALSE(patient->PatientData()->IsFirstGuideRole()) << kind << " was met before";
        }
    }
    // The check inside the loop would miss an extra event for a repeated kind; comparing the
    // totals catches it.
    EXPECT_EQ(dots.size(), kinds.size()) << "one dot event per kind met";
    std::set<int32_t> fresh;
    // The filter is needed because clearing dots emptied only the fixture's own record.
    // Departments entered when the clinics opened can still be in the book's list of new ids.
    for (const int32_t id : book().NewIllustrateIdList())
        if (IllustrateMgr::GetIllustrateTypeById(id) == IllustrateType::Patient) fresh.insert(id);
    EXPECT_EQ(fresh, kinds) << "the patient kinds met are this run's new entries";
}

TEST_F(IllustrateMgrTest, UnlocksEnterTheDepartmentKeyAndABadKeyIsLoggedAndIgnored) {
    testing_support::HospitalWorld::OpenClinics({});
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    EXPECT_TRUE(book().IsHaveIllustrate(1003)) << "the free CosPlay clinic is open from the start";
    const DepartmentData& poor = departments.GetDepartmentData(DepartmentType::Poor);
    ASSERT_TRUE(poor.ConfigID.has_value());
    const int32_t key = std::stoi(*poor.ConfigID);
    // Without this check the entry found after the unlock could have been there all along.
    ASSERT_FALSE(book().IsHaveIllustrate(key));
    // 1003 is a department too. Its mark would make the department check below pass even if the
    // unlock of Poor had marked nothing.
    book().RemoveIllustrateDot(1003);
    dots.clear();
    departments.SetDepartmentUnlock(DepartmentType::Poor);
    EXPECT_TRUE(book().IsHaveIllustrate(key));
    EXPECT_EQ(IllustrateMgr::GetIllustrateTypeById(key), IllustrateType::Department);
    EXPECT_EQ(dots, (std::vector<std::string>{"Illustrate " + std::to_string(key)}));
    EXPECT_TRUE(book().ContainsIllustrateTypeRedDot(IllustrateType::Department));
    EXPECT_FALSE(book().ContainsIllustrateTypeRedDot(IllustrateType::Patient));
    EXPECT_FALSE(book().ContainsIllustrateTypeRedDot(IllustrateType::Staff));

    // A stored key that is no number: the unlock goes on, the book takes nothing.
    DepartmentData& bigHead = departments.GetDepartmentData(DepartmentType::BigHead);
    // bigHead is a reference into the manager's data, so the unlock below reads this changed key.
    // "10x2" starts with digits, so a parser that stops at the first bad character would take it
    // as 10.
    bigHead.ConfigID = "10x2";
    const size_t known = data().IllustrateData->IllustrateHashSet.Count();
    ExpectError("collection book: '10x2' is no configuration id");
    departments.SetDepartmentUnlock(DepartmentType::BigHead);
    EXPECT_TRUE(bigHead.UnLock);
    EXPECT_EQ(data().IllustrateData->IllustrateHashSet.Count(), known);
    // The one event is still that of Poor, counted since the clear above.
    EXPECT_EQ(dots.size(), 1u);
}

TEST_F(IllustrateMgrTest, IdsAreClassifiedByRangeThenByTheirStaffRow) {
    struct Case {
        int32_t id;
        IllustrateType type;
        const char* why;
    };
    // The rows for 640 and 550 matter most: both are staff, yet they belong to Department. A
    // change that answers Staff for whatever has a staff row fails on them.
    const Case cases[] = {
        {-1, IllustrateType::Null, "none"},
        {100018, IllustrateType::Patient, "six digits"},
        {1003, IllustrateType::Department, "no staff card has the key"},
        {100, IllustrateType::Staff, "a doctor's card"},
        {200, IllustrateType::Staff, "a handyman's card"},
        {640, IllustrateType::Department, "the dean is staff of his office"},
        {550, IllustrateType::Department, "a cook"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IllustrateMgr::GetIllustrateTypeById(c.id), c.type) << c.id << ": " << c.why;
}

TEST_F(IllustrateMgrTest, AfterARestartTheBookIsKnownAndNothingIsNew) {
    book().AddIllustrate(100018);
    book().AddIllustrate(1003);
    // The save has to come before the managers are destroyed, because the new PlayerMgr reads its
    // record from the store.
    PlayerMgr::GetInstance().SaveDataNow();
    // A new run: the record read back from the store.
    IllustrateMgr::DestroyInstance();
    PlayerMgr::DestroyInstance();
    PlayerMgr::GetInstance().InitOrLoadData();
    EXPECT_TRUE(book().IsHaveIllustrate(100018));
    EXPECT_TRUE(book().IsHaveIllustrate(1003));
    // Being known outlives the run, being new does not: both ids were on this list before the
    // restart.
    EXPECT_TRUE(book().NewIllustrateIdList().empty());
    EXPECT_FALSE(MainDotShown());
    EXPECT_FALSE(book().ContainsIllustrateTypeRedDot(IllustrateType::Patient));
}

}  // namespace
