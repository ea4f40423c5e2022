// The collection book in the running hospital: an hour of a new game, tutorials off, fills the book
// with every patient kind that came and every department open; the book opens from its button on
// the main screen with the kinds met first.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "engine/ui/Button.h"
#include "hospital/DepartmentDataMgr.h"
#include "progression/IllustrateMgr.h"
#include "progression/IllustratePatientCell.h"
#include "progression/UIIllustrate.h"
#include "progression/UILevelUpRewards.h"
#include "support/NewGame.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

using testing_support::StartNewGame;
using testing_support::Tap;

// Plays an hour of the game by hand-driven steps and then checks the collection book against what
// happened. While a test runs, the CreatePatient handler gathers the kind of each arrival in
// `kinds`, independently of the book. That set is the yardstick: the book's data must hold the
// same patient kinds, and the page's first rows must come from it. The play has to finish before
// the checks, because both the set and the book fill up as patients arrive.
class IllustrateScenarioTest : public StartupTest {
  protected:
    // The handler is added after the base set-up and removed before the base tear-down, so it is
    // registered only while the fixture stands.
    void SetUp() override {
        StartupTest::SetUp();
        QEventSystem::RegisterEvent(GameEvent::CreatePatient, this, &IllustrateScenarioTest::OnPatient);
    }
    void TearDown() override {
        QEventSystem::UnRegisterEvent(GameEvent::CreatePatient, this, &IllustrateScenarioTest::OnPatient);
        StartupTest::TearDown();
    }
    // The event's second argument is the kind. Being a set, `kinds` counts a kind once however
    // often it comes, so its size can be compared with the book's.
    void OnPatient(int32_t, const QEventSystem::Args& args) { kinds.insert(args.at(1).AsInt()); }
    std::set<int32_t> kinds;
};

TEST_F(IllustrateScenarioTest, AnHourOfANewGameFillsTheBookWithWhatWasMet) {
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    RoleMgr& roles = RoleMgr::GetInstance();
    for (int32_t second = 0; second < 60 * 60; ++second) {
        // Every fourth pass asks for a patient if one is allowed: at most 900 requests in the 3600
        // passes.
        if (second % 4 == 0 && roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        clock().Advance(engine::TimeSpan(0, 0, 1));
        StepSeconds(1);
    }
    IllustrateMgr& book = IllustrateMgr::GetInstance();
    // With an empty set the loop below would check nothing and still pass.
    ASSERT_GE(kinds.size(), 2u) << "patients of more than one kind came in an hour";
    std::set<int32_t> fresh(book.NewIllustrateIdList().begin(), book.NewIllustrateIdList().end());
    for (const int32_t kind : kinds) {
        EXPECT_TRUE(book.IsHaveIllustrate(kind)) << kind;
        EXPECT_TRUE(fresh.contains(kind)) << kind << " is new in this run";
    }
    DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    int32_t open = 0;
    for (const DepartmentType type : departments.GetAllDepartmentTypes()) {
        if (!departments.GetDepartmentUnlock(type)) continue;
        ++open;
        const auto& key = departments.GetDepartmentData(type).ConfigID;
        ASSERT_TRUE(key.has_value()) << engine::ToString(type);
        EXPECT_TRUE(book.IsHaveIllustrate(*key)) << engine::ToString(type) << " is open";
    }
    EXPECT_GE(open, 1);
    // The loop above proved that each kind met is in the book. Equal counts then rule out extra
    // ones. The ids are filtered by type because departments share the same set.
    const size_t patientsKnown = static_cast<size_t>(std::count_if(
        book.GetIllustrateData().IllustrateHashSet.begin(), book.GetIllustrateData().IllustrateHashSet.end(),
        [](int32_t id) { return IllustrateMgr::GetIllustrateTypeById(id) == IllustrateType::Patient; }));
    EXPECT_EQ(patientsKnown, kinds.size()) << "the book holds the kinds met and no other";

    // The play's level-ups left their reward page open over the screen: claim it first.
    if (auto* levelUp = UIManager::GetInstance().GetPage<UILevelUpRewards>(); levelUp && levelUp->IsActive())
        Tap(levelUp->m_btnOK.Get());

    auto* menu = UIManager::GetInstance().GetPage<UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    Tap(menu->m_btnIllus.Get());
    auto* page = UIManager::GetInstance().GetPage<UIIllustrate>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsActive()) << "the collection book button opens the book";
    EXPECT_TRUE(page->m_dotPatient->gameObject().activeSelf());
    VerticalScrollMove* list = page->m_PatientList.Get();
    ASSERT_NE(list, nullptr);
    // Checks at most six rows: two kinds check rows 0 and 1, eight kinds check rows 0 to 5.
    for (int32_t i = 0; i < static_cast<int32_t>(kinds.size()) && i < 6; ++i) {
        auto* cell = list->GetItemByIndex<IllustratePatientCell>(i);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->m_configID.has_value());
        EXPECT_TRUE(kinds.contains(std::stoi(*cell->m_configID))) << "the kinds met come first";
        EXPECT_FALSE(cell->m_lockIcon->activeSelf());
    }
}

}  // namespace
