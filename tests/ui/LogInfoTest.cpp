// The news page and the main screen's news button: the newest entries at the top, a list that
// follows new entries, the red dot, and the button's stillness during a tutorial.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/assets/Assets.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/LogEventCtrl.h"
#include "services/LogEventMgr.h"
#include "services/LogItemCell.h"
#include "services/UILogInfo.h"
#include "support/GuideTestAccess.h"
#include "support/HospitalWorld.h"
#include "tutorial/GuideMgr.h"
#include "ui/FurnitureItemCell.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UIFurnitureLevelUp.h"

namespace {

using engine::Value;
// The repairs, the hire and the cabinet all belong to this one department, so the expected texts
// need only its name.
constexpr DepartmentType kNewsClinic = DepartmentType::CosPlay;

class LogInfoTest : public HospitalPagesTest {
  protected:
    // The base comes first because it builds the player record and the departments. The log
    // manager is created on its first GetInstance() and has to exist before a test sends an event
    // such as DropTrash, which reaches the log only through the event system.
    void SetUp() override {
        HospitalPagesTest::SetUp();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        LogEventMgr::GetInstance();  // as the hospital scene's start makes it
    }
    static LogEventMgr& log() { return LogEventMgr::GetInstance(); }

    // `n` repairs a second apart; repair i names the staff id 1000 + i.
    void AddRepairs(int32_t n) {
        // The clock moves after each entry, so repair i is stamped i seconds after the first and
        // no two entries share a time.
        for (int32_t i = 0; i < n; ++i) {
            log().AddNewLogEvent(LogEventType::FixEquipment, {Value(kNewsClinic), Value(1000 + i)});
            clock().Advance(engine::TimeSpan(0, 0, 1));
        }
    }
    UILogInfo* OpenNews() { return OpenPage<UILogInfo>(); }
    // Position 0 is the top row, the newest entry. The result may be null, so callers check it
    // before use.
    static LogItemCell* Row(UILogInfo& page, int32_t position) {
        return page.m_logList->GetItemByIndex<LogItemCell>(position);
    }
    // An entry's local time as its row shows it; the repairs here are told apart by it.
    static std::string TimeOf(const LogEvtData& entry) {
        return engine::DateTime(entry.timestamp, engine::DateTimeKind::Local).ToString("HH:mm:ss");
    }
};

TEST_F(LogInfoTest, ThePageListsTheNewestTwentyNewestFirst) {
    // One more than the log keeps: the first repair, staff id 1000, drops out and the ids 1001 to
    // 1020 remain.
    AddRepairs(21);
    UILogInfo* page = OpenNews();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_logList);
    EXPECT_EQ(page->m_logList->MaxCount, 20) << "one row per entry kept";
    for (int32_t position : {0, 1, 2}) {
        LogItemCell* row = Row(*page, position);
        ASSERT_NE(row, nullptr) << position;
        // With `true` the index counts back from the newest entry: 0 gives staff id 1020, 1 gives
        // 1019 and 2 gives 1018. param[1] is the id, as AddRepairs() stores the clinic in
        // param[0].
        const std::optional<LogEvtData> entry = log().GetLogEventDataByIndex(position, true);
        EXPECT_EQ(entry->param[1].AsInt(), 1020 - position)
            << "row " << position << " shows the newest but " << position;
        EXPECT_EQ(TextOf(row->m_txtTime.Get()), TimeOf(*entry)) << position;
        EXPECT_EQ(TextOf(row->m_txtDesc.Get()), log().GetLegEventDesc(entry)) << position;
        EXPECT_EQ(row->m_icon->spriteName, "kq_lvup_repair");
    }
    // The last of the 21 repairs is number 20, stamped 20 seconds after a start at 09:00:00.
    EXPECT_EQ(TextOf(Row(*page, 0)->m_txtTime.Get()), "09:00:20") << "the newest, 20 s after the first";
}

TEST_F(LogInfoTest, ANewEntryWhileThePageIsOpenRebuildsItsList) {
    AddRepairs(3);
    UILogInfo* page = OpenNews();
    ASSERT_EQ(page->m_logList->MaxCount, 3);
    // The count is read straight after the event, with no frame stepped in between: the open page
    // rebuilds its list while the event is handled.
    QEventSystem::SendEvent(GameEvent::DropTrash, {Value()});
    EXPECT_EQ(page->m_logList->MaxCount, 4);
    LogItemCell* top = Row(*page, 0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(TextOf(top->m_txtDesc.Get()), Lang("h_info_desc09")) << "the litter is at the top";
    EXPECT_EQ(top->m_icon->spriteName, "c_lvup_41");
    // Closing lets every row go of its page-closed handler.
    ui().ClosePage<UILogInfo>();
    // Time for the close to run to its end before the rows are looked at.
    StepSeconds(1);
    for (int32_t position = 0; position < 4; ++position)
        if (LogItemCell* row = Row(*page, position)) {
            EXPECT_FALSE(row->m_regEventOK) << position;
        }
    // Reopened, the list is built afresh.
    QEventSystem::SendEvent(GameEvent::AddClickAwardCar, {Value()});
    // The event above was sent while the page was closed, so the fifth row comes from the rebuild
    // on opening. The rows must also register their handler again, as the close had released it.
    page = OpenNews();
    EXPECT_EQ(page->m_logList->MaxCount, 5);
    EXPECT_EQ(Row(*page, 0)->m_icon->spriteName, "c_lvup_42");
    EXPECT_TRUE(Row(*page, 0)->m_regEventOK);
}

TEST_F(LogInfoTest, EveryKindOfEntryFindsItsPicture) {
    // The ten types share the same parameters, since only the picture chosen for the type matters
    // here.
    for (int32_t type = 1; type <= 10; ++type)
        log().AddNewLogEvent(static_cast<LogEventType>(type), {Value(kNewsClinic), Value(1)});
    // Emptied just before the opening, so the captured lines come from the page and not from the
    // set-up.
    ClearLog();
    UILogInfo* page = OpenNews();
    for (const engine::log::Line& line : engine::log::Captured())
        EXPECT_EQ(line.text.find("not found in the atlas"), std::string::npos) << line.text;
    for (int32_t position = 0; position < 10; ++position)
        if (LogItemCell* row = Row(*page, position)) {
            // A row may carry a sprite name that the atlas lacks, so the resolved sprite is
            // checked and not the name.
            EXPECT_TRUE(row->m_icon->sprite.has_value()) << position;
        }
}

// Hiring a nurse and buying, then upgrading, a cabinet through the furniture page: the news names
// the nurse, and the cabinet by its level-1 name.
TEST_F(LogInfoTest, HiringAndUpgradingOnTheFurniturePageAreNews) {
    testing_support::HospitalWorld world;  // the clinic's nurse posts, where a hire is created
    for (int32_t post = 0; post <= 4; ++post)
        world.Add(SceneEventType::NurseIdle, kNewsClinic, {0, 0, 0}, post);
    // Comes after the five posts (0 to 4) are added, and before the page that hires for them is
    // opened.
    world.Fill();
    SetGold(100000);
    UIFurnitureLevelUp* page = OpenPage<UIFurnitureLevelUp>(Value(kNewsClinic));
    // Selects a slot through its cell's button, then presses the buy button `times` times, with
    // half a second after each press for the page to follow. An ASSERT in here leaves only the
    // lambda; the test goes on and the checks on the log have to catch the failure.
    const auto press = [&](int32_t slot, int32_t times) {
        FurnitureItemCell* cell = page->m_ItemList->GetItemByIndex<FurnitureItemCell>(slot);
        ASSERT_NE(cell, nullptr);
        cell->BgItem()->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        StepSeconds(0.5);
        for (int32_t i = 0; i < times; ++i) {
            // Chosen anew on each round: an item not yet owned shows the unlock button, and once
            // bought it shows the upgrade button. Two presses on the cabinet therefore use one of
            // each.
            engine::Button* buy =
                Shown(page->m_btnUnlock.Get()) ? page->m_btnUnlock.Get() : page->m_btnUpgrade.Get();
            ASSERT_NE(buy, nullptr);
            buy->onClick.Invoke();
            StepSeconds(0.5);
        }
    };
    const std::string department = departments().GetDepartmentName(kNewsClinic);
    const auto upgraded = [&](const std::string& name) {
        return engine::Format(Lang("h_info_desc05"), department, name);
    };

    // A hire is logged as UpgradeDepart, like a furniture upgrade, with the staff role's name in
    // the place of the furniture's.
    press(1, 1);  // the nurse post: hire
    std::optional<LogEvtData> entry = log().GetLatestEventData();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, LogEventType::UpgradeDepart);
    EXPECT_EQ(log().GetLegEventDesc(entry), upgraded(RoleConfigDataMgr::GetInstance().GetStaffRoleName(110)));

    // The furniture type, which is not the list position: the cabinet sits in slot 5 of the page
    // but is type 2 in the department's data.
    constexpr int32_t kCabinet = 2;
    press(5, 2);  // the cabinet: buy, then upgrade to level 2
    ASSERT_EQ(departments().GetDepartmentFurnitureTypeLevel(kNewsClinic, kCabinet), 2);
    entry = log().GetLatestEventData();
    // Asked for level 1 on purpose, although the cabinet stands at level 2 by now.
    const std::string cabinet =
        FurnitureDataMgr::GetInstance().GetDepartmentFurnitureName(kNewsClinic, kCabinet, 1);
    // With an empty name the comparisons below could hold for a text that names no cabinet.
    ASSERT_FALSE(cabinet.empty());
    EXPECT_EQ(log().GetLegEventDesc(entry), upgraded(cabinet)) << "named at level 1";
    // Index 1 from the newest is the purchase, so buying and upgrading left one entry each, with
    // the same text.
    EXPECT_EQ(log().GetLegEventDesc(log().GetLogEventDataByIndex(1, true)), upgraded(cabinet));
}

// The news widget as the main screen's template has it.
class NewsButtonTest : public LogInfoTest {
  protected:
    // The template is instantiated directly and the main screen's page is not opened, so the tests
    // drive the widget through its own control. A failed ASSERT in here keeps the test body from
    // running, so the tests can use `news` without a check.
    void SetUp() override {
        LogInfoTest::SetUp();
        const auto menu = engine().Service<engine::Assets>().Load("UIPage/UIMainMenu");
        ASSERT_TRUE(menu);
        engine::GameObject& root = engine().Service<engine::Assets>().Instantiate(*menu);
        engine::Transform* widget = root.transform().Find("node_right/node_info");
        ASSERT_NE(widget, nullptr);
        news = widget->gameObject().GetComponent<LogEventCtrl>();
        ASSERT_NE(news, nullptr) << "the news widget carries its control";
        // The button and the dot are bound only when the control starts, so the check on them has
        // to follow the steps.
        StepSeconds(1);  // its start, and past the buttons' click spacing
        ASSERT_TRUE(news->m_btnLog && news->m_imgDot) << "\"btn_log\" and \"img_dot\"";
    }
    bool WidgetShown() const { return news->gameObject().activeSelf(); }
    // Reads the dot's own switch, which can be on while the widget around it is hidden; the tests
    // therefore check WidgetShown() separately.
    bool DotShown() const { return news->m_imgDot->gameObject().activeSelf(); }
    void Press() {
        news->m_btnLog->onClick.Invoke();
        // Long enough for the page to open and for the next press not to fall within the click
        // spacing.
        StepSeconds(1);
    }
    // Makes the widget update without adding an entry, which tells a dot lit by a new entry from
    // one merely left on.
    static void SwitchLanguage() {
        QEventSystem::SendEvent(GameEvent::SwitchLanguage, {Value(LanguageId::Chinese)});
    }
    bool NewsOpen() { return ui().IsActive(std::string(UILogInfo::kClassName)); }

    LogEventCtrl* news = nullptr;
};

// An entry raises the log's new flag; the widget's update takes the flag and sets the dot by it.
// The next update finds the flag down and puts the dot out.
TEST_F(NewsButtonTest, TheDotShowsNewEntriesUntilTheNextUpdateOrPress) {
    EXPECT_FALSE(WidgetShown()) << "hidden while the log is empty";
    QEventSystem::SendEvent(GameEvent::DropTrash, {Value()});
    EXPECT_TRUE(WidgetShown());
    EXPECT_TRUE(DotShown()) << "a new entry lights the dot";
    EXPECT_FALSE(log().NewLogFlag()) << "the update took the flag";
    SwitchLanguage();
    EXPECT_TRUE(WidgetShown());
    EXPECT_FALSE(DotShown()) << "a language switch finds nothing new";
    QEventSystem::SendEvent(GameEvent::DropTrash, {Value()});
    EXPECT_TRUE(DotShown());
    Press();
    EXPECT_FALSE(DotShown()) << "pressed, the dot goes out";
    EXPECT_TRUE(NewsOpen());
    EXPECT_EQ(ui().GetPage<UILogInfo>()->m_logList->MaxCount, 2);
}

TEST_F(NewsButtonTest, DuringATutorialTheWidgetKeepsItsStateAndOpensNothing) {
    QEventSystem::SendEvent(GameEvent::DropTrash, {Value()});
    ASSERT_TRUE(DotShown());
    // From here the dot is lit but its flag is already taken, so a single update would change what
    // is shown.
    GuideMgrTestAccess::Run(GuideType::CleanTrash);
    QEventSystem::SendEvent(GameEvent::DropTrash, {Value()});
    // Outside a tutorial this puts the dot out or takes the new entry's flag; here it must do
    // neither.
    SwitchLanguage();
    EXPECT_TRUE(WidgetShown());
    EXPECT_TRUE(DotShown()) << "no update during a tutorial";
    EXPECT_TRUE(log().NewLogFlag()) << "the new entry waits for the tutorial's end";
    Press();
    EXPECT_FALSE(NewsOpen()) << "the button opens nothing during a tutorial";
    EXPECT_TRUE(DotShown());

    GuideMgrTestAccess::Run(GuideType::Finish);
    // The first update after the tutorial takes the flag kept since then. Had the flag been lost,
    // this update would have put the dot out.
    SwitchLanguage();
    EXPECT_TRUE(DotShown()) << "the entry of the tutorial's time is still new";
    Press();
    EXPECT_TRUE(NewsOpen());
}

}  // namespace
