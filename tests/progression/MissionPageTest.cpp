// The mission page: its tabs, the countdown, claiming through a row's button, the reward boxes with
// their bubble and reward page, and the bar's arithmetic.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/QEventSystem.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "localisation/LanguageMgr.h"
#include "localisation/TextLocalization.h"
#include "progression/MissionExpReward.h"
#include "progression/MissionItemCell.h"
#include "progression/MissionsMgr.h"
#include "progression/MissionsSubType.h"
#include "progression/UIGetMissionExpReward.h"
#include "progression/UIMission.h"
#include "support/TextsFit.h"
#include "ui/BubbleItemCell.h"
#include "ui/HospitalPagesFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::Value;

// How often each list was dealt anew while it lives.
class DealCounter {
  public:
    // Both handlers are registered with this object's address, so the destructor must remove the
    // same pairs before the object goes.
    DealCounter() {
        QEventSystem::RegisterEvent(GameEvent::MissionExpChangedUpdateMissionExp, this,
                                    &DealCounter::OnEvent);
        QEventSystem::RegisterEvent(GameEvent::MissionStateChanged, this, &DealCounter::OnState);
    }
    ~DealCounter() {
        QEventSystem::UnRegisterEvent(GameEvent::MissionExpChangedUpdateMissionExp, this,
                                      &DealCounter::OnEvent);
        QEventSystem::UnRegisterEvent(GameEvent::MissionStateChanged, this, &DealCounter::OnState);
    }
    // A copy would not be registered, yet its destructor would unregister.
    DealCounter(const DealCounter&) = delete;
    DealCounter& operator=(const DealCounter&) = delete;
    void OnEvent(int32_t, const QEventSystem::Args&) {}
    void OnState(int32_t, const QEventSystem::Args& args) {
        // A deal is told apart by a MissionStateChanged whose first argument is an empty string;
        // one that carries a mission's id is not counted. The type is checked before the text is
        // read.
        if (!args.empty() && args[0].IsString() && args[0].AsString().empty()) ++deals;
    }
    // Daily and weekly deals both land here, so a test that expects one must pick a date on which
    // only one list changes.
    int32_t deals = 0;
};

class MissionPageTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        // Tests compare literal texts such as "3 days 04:00:00", so the language must be fixed
        // before a page opens.
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        MissionsMgr::GetInstance();
    }
    static MissionsMgr& missions() { return MissionsMgr::GetInstance(); }
    UIMission* OpenMissions() { return OpenPage<UIMission>(); }
    // Any type other than Daily gets the weekly list.
    static VerticalScrollMove* List(UIMission& page, MissionType type) {
        return type == MissionType::Daily ? page.m_dailyList.Get() : page.m_weeklyList.Get();
    }
    // The row showing the mission, among the rows the list made.
    static MissionItemCell* RowOf(UIMission& page, MissionType type, const std::string& id) {
        // Gives null when there is no list, or when no row made so far shows the mission. Indexes
        // without a row are skipped, so null does not prove that the mission is missing from the
        // player's data.
        VerticalScrollMove* list = List(page, type);
        for (int32_t i = 0; list && i < list->MaxCount; ++i)
            if (auto* row = list->GetItemByIndex<MissionItemCell>(i); row && row->m_id == id) return row;
        return nullptr;
    }
    // Invokes the click directly, after checking that the button is visible but not that it is
    // interactable. A failed ASSERT here leaves only this helper: the calling test goes on.
    static void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name() << " is hidden";
        button->onClick.Invoke();
    }
    void SetLocal(int y, int mo, int d, int h, int mi, int s) {
        clock().Set(DateTime(y, mo, d, h, mi, s, DateTimeKind::Local));
    }
    // Adds just what is left to reach the goal: a mission at 0 of 30 gets 30. That makes it
    // claimable but does not claim it, so its experience is still unpaid.
    void CompleteDaily(MissionsSubType subType) {
        const std::string id = missions().GetSubMissionIdWithType(MissionType::Daily, subType);
        MissionItem* item = missions().GetUserMissionItem(id);
        ASSERT_NE(item, nullptr);
        missions().AddSubMissionCompleteNum(id, item->condition - item->count);
    }
};

// ---- tabs and the countdown ----------------------------------------------------------------------

TEST_F(MissionPageTest, TheTabsShowTheirListsAndTheirResetLine) {
    UIMission* page = OpenMissions();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_curMisionType, MissionType::Daily) << "the first show opens today's list";
    ASSERT_NE(List(*page, MissionType::Weekly), nullptr) << "the weekly list is made with the daily one";
    EXPECT_EQ(List(*page, MissionType::Daily)->MaxCount, 13);
    EXPECT_EQ(List(*page, MissionType::Weekly)->MaxCount, 13);
    // Mission ids in the 100s are daily and those in the 200s weekly, so finding 200 and not 100
    // shows that the weekly list was not filled with daily rows.
    EXPECT_NE(RowOf(*page, MissionType::Weekly, "200"), nullptr) << "the weekly list shows weekly rows";
    EXPECT_EQ(RowOf(*page, MissionType::Weekly, "100"), nullptr);
    EXPECT_NE(RowOf(*page, MissionType::Daily, "100"), nullptr);
    // The tab height check in the loop below tells the tabs apart only if these two differ.
    EXPECT_GT(page->m_selectTabHeight, page->m_normalTabHeight);

    struct Case {
        MissionType type;
        const char* resetKey;
    };
    // The page starts on Daily, so this order makes each press land on the tab not shown, the only
    // one whose button is interactable. Weekly comes twice to cover going back to it.
    for (const Case& c :
         {Case{MissionType::Weekly, "kq_bonusmission15"}, Case{MissionType::Daily, "kq_bonusmission14"},
          Case{MissionType::Weekly, "kq_bonusmission15"}}) {
        const bool toWeekly = c.type == MissionType::Weekly;
        Press(toWeekly ? page->m_btn_weekly.Get() : page->m_btn_daily.Get());
        StepSeconds(0.5);
        SCOPED_TRACE(engine::ToString(c.type));
        EXPECT_EQ(page->m_curMisionType, c.type);
        EXPECT_EQ(page->m_btn_daily->interactable, toWeekly) << "the shown tab is not a button";
        EXPECT_EQ(page->m_btn_weekly->interactable, !toWeekly);
        const float daily = engine::RectLayout::GetRect(*page->m_tabDailyImg->rectTransform()).height;
        EXPECT_EQ(daily, toWeekly ? page->m_normalTabHeight : page->m_selectTabHeight);
        EXPECT_EQ(TextOf(page->m_txt_cd_desc.Get()), Lang(c.resetKey));
        EXPECT_EQ(page->m_scrollPage->CurrentPageIndex, toWeekly ? 1 : 0) << "the lists page along";
    }

    // Swipes: only a flat one, and only towards the other tab.
    struct Swipe {
        MissionType from;
        engine::Vector2 delta;
        MissionType to;
    };
    // Dragging by -40 leads from Weekly to Daily, but from Daily there is no tab on that side.
    // From Daily, 40 across with 25 down or up is too steep to count, while 40 with 10 switches to
    // Weekly.
    for (const Swipe& s : {Swipe{MissionType::Weekly, {-40, 5}, MissionType::Daily},
                           Swipe{MissionType::Daily, {-40, 5}, MissionType::Daily},
                           Swipe{MissionType::Daily, {40, 25}, MissionType::Daily},
                           Swipe{MissionType::Daily, {40, -10}, MissionType::Weekly}}) {
        // Sets the starting tab outright, so no row depends on where the swipe before it ended.
        page->SwitchToMission(s.from);
        engine::PointerEventData drag;
        page->OnBeginDrag(drag);
        drag.delta = s.delta;
        page->OnDrag(drag);
        page->OnEndDrag(drag);
        EXPECT_EQ(page->m_curMisionType, s.to) << s.delta.x << "," << s.delta.y;
        // The gathered movement must be back at zero after the drag, or the next swipe would start
        // with the remains of this one.
        EXPECT_EQ(page->m_dragDelta, engine::Vector2(0, 0));
    }

    // The tab shown last survives closing and reopening.
    ui().ClosePage<UIMission>();
    StepSeconds(0.5);
    // The last swipe ended on Weekly. As a first show opens Daily, finding Weekly here can only
    // come from the remembered tab.
    EXPECT_EQ(OpenMissions()->m_curMisionType, MissionType::Weekly);
}

TEST_F(MissionPageTest, TheCountdownCountsDaysOnlyBeyondOneDay) {
    struct Case {
        DateTime now;
        MissionType tab;
        const char* text;
    };
    // 2026-03-09 is a Monday.
    // In time order (the game's wall clock never goes back); 2026-03-09 is a Monday.
    const Case cases[] = {
        {DateTime(2026, 3, 5, 20, 0, 0, DateTimeKind::Local), MissionType::Weekly, "3 days 04:00:00"},
        {DateTime(2026, 3, 7, 22, 30, 15, DateTimeKind::Local), MissionType::Daily, "01:29:45"},
        {DateTime(2026, 3, 7, 23, 59, 59, DateTimeKind::Local), MissionType::Weekly, "1 day 00:00:01"},
        {DateTime(2026, 3, 8, 0, 0, 0, DateTimeKind::Local), MissionType::Weekly, "24:00:00"},
    };
    UIMission* page = OpenMissions();
    // Thursday 5 March 20:00 has 4 hours to midnight and then three full days to Monday the 9th,
    // hence "3 days 04:00:00". Sunday 00:00 is exactly 24 hours away, which is not beyond a day
    // and so stays "24:00:00", while one second earlier gives "1 day 00:00:01".
    for (const Case& c : cases) {
        clock().Set(c.now);
        page->SwitchToMission(c.tab);
        // The countdown text is read only after a frame has run with the new time and tab.
        StepFrames(1);
        EXPECT_EQ(TextOf(page->m_txt_cd_time.Get()), c.text) << c.now.ToString("yyyy-MM-dd HH:mm:ss");
    }
}

// The last second before midnight shows 00:00:00 and deals nothing; the new date deals once.
TEST_F(MissionPageTest, TheLastSecondDealsTheListOnceOnTheNewDate) {
    UIMission* page = OpenMissions();
    CompleteDaily(MissionsSubType::CurePatient);
    // 0.8 seconds are left until midnight. The countdown drops the fraction, so it reads 00:00:00
    // while the old date still holds.
    clock().Set(DateTime(2026, 3, 2, 23, 59, 59, DateTimeKind::Local) +
                engine::TimeSpan::FromMilliseconds(200));
    // Created after the page is open and the mission completed, so events from that preparation
    // are not counted.
    DealCounter counter;
    StepSeconds(0.7);
    EXPECT_EQ(TextOf(page->m_txt_cd_time.Get()), "00:00:00");
    EXPECT_EQ(counter.deals, 0) << "the old day's last second deals nothing";
    // The mission reached on the old day can still be claimed up to midnight; the new deal below
    // sets it back to unfinished.
    EXPECT_EQ(missions().GetUserMissionItem("103")->state, MissionState::Acceptable);

    // 3 March is a Tuesday in the same week as the 2nd, so only the daily list is due and the
    // count must be one, not two.
    clock().Set(DateTime(2026, 3, 3, 0, 0, 0, DateTimeKind::Local) + engine::TimeSpan::FromMilliseconds(500));
    StepSeconds(2);
    EXPECT_EQ(counter.deals, 1) << "the new date deals today's list once";
    EXPECT_EQ(missions().GetUserMissionItem("103")->state, MissionState::UnFinished);
    // Half a second past midnight leaves 86399.5 seconds, cut down to 23:59:59. The two seconds
    // stepped do not show, because the text follows the clock that was set.
    EXPECT_EQ(TextOf(page->m_txt_cd_time.Get()), "23:59:59");
}

// ---- rows ---------------------------------------------------------------------------------------

TEST_F(MissionPageTest, ClaimingThroughARowsButtonPaysItsExperienceOnce) {
    UIMission* page = OpenMissions();
    CompleteDaily(MissionsSubType::CurePatient);
    // A second reached mission is needed to see a row move up when the first one is claimed.
    CompleteDaily(MissionsSubType::CleanTrash);
    StepFrames(1);
    MissionItemCell* row = RowOf(*page, MissionType::Daily, "103");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->index(), 0) << "a reached mission jumps to the top";
    EXPECT_EQ(TextOf(row->m_progress.Get()), "(30/30)");
    EXPECT_FALSE(Shown(row->m_btnGoto.Get()));
    EXPECT_TRUE(Shown(row->m_redDot.Get()));
    EXPECT_TRUE(Shown(page->m_daliyRedDot.Get()));

    Press(row->m_btnAccept.Get());
    StepSeconds(1);
    EXPECT_EQ(missions().GetUserMissionItem("103")->state, MissionState::Accepted);
    EXPECT_EQ(missions().GetUserMissionExp(MissionType::Daily), 150);
    // -1 stands for no claimed row waiting for its gap to close.
    EXPECT_EQ(missions().GetAcceptIndex(MissionType::Daily), -1) << "the gap was closed";
    // Fetched again by index, because after the claim the rows are dealt out anew and the old
    // pointer need not show mission 103.
    MissionItemCell* first = List(*page, MissionType::Daily)->GetItemByIndex<MissionItemCell>(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_id, "110") << "the other reached mission moved up";
    EXPECT_EQ(first->rectTransform()->anchoredPosition.x, 0.0f) << "and the rows are back in place";
    const std::vector<MissionItem>& list = *missions().GetUserMissionList(MissionType::Daily);
    EXPECT_EQ(list.back().id, "103") << "claimed missions go to the end";
    // The end of the list is below the rows on screen: a row drawn for it shows the claimed look.
    MissionItemCell* claimed = List(*page, MissionType::Daily)->GetItemByIndex<MissionItemCell>(1);
    ASSERT_NE(claimed, nullptr);
    // Borrows a visible row: it is given the claimed mission's id and redrawn, which shows the
    // claimed look without scrolling to the end.
    claimed->m_id = "103";
    claimed->InitMissionStatus();
    EXPECT_TRUE(Shown(claimed->m_txtAccepted.Get()));
    EXPECT_TRUE(Shown(claimed->m_acceptedMask.Get()));
    EXPECT_FALSE(Shown(claimed->m_btnAccept.Get()));
    EXPECT_FALSE(Shown(claimed->m_btnGoto.Get()));
    // Hands the borrowed row back to index 1, so that it shows its own mission again before the
    // next claim.
    claimed->updateItem(1);

    // Two taps while the row slides out claim once.
    first->OnBtnAccept("");
    // Two frames are too short for the slide to finish, so the second tap falls in the middle of
    // it.
    StepFrames(2);
    first->OnBtnAccept("");
    StepSeconds(1);
    EXPECT_EQ(missions().GetUserMissionItem("110")->state, MissionState::Accepted);
    // 150 from the first claim and 150 from this one. A double payment would give 450.
    EXPECT_EQ(missions().GetUserMissionExp(MissionType::Daily), 300) << "each paid once";

    StepSeconds(5);  // the icon lands, the bar fills
    EXPECT_EQ(TextOf(page->m_expReward->m_exp.Get()), "300");
    // 300 of the last box's 1500 is 0.2 of the bar.
    EXPECT_NEAR(page->m_expReward->m_sliceBar->value(), 0.2f, 2e-3f);
}

TEST_F(MissionPageTest, ARowWhoseMissionIsGoneShowsNoButtons) {
    UIMission* page = OpenMissions();
    CompleteDaily(MissionsSubType::CurePatient);
    StepFrames(1);
    MissionItemCell* row = RowOf(*page, MissionType::Daily, "103");
    ASSERT_NE(row, nullptr);
    // The button must be visible first, or finding it hidden below would prove nothing.
    ASSERT_TRUE(Shown(row->m_btnAccept.Get()));
    row->m_id = "999";  // a mission no list holds
    row->InitMissionStatus();
    EXPECT_FALSE(Shown(row->m_btnAccept.Get()));
    EXPECT_FALSE(Shown(row->m_btnGoto.Get()));
    EXPECT_FALSE(Shown(row->m_redDot.Get()));
}

// ---- reward boxes ---------------------------------------------------------------------------------

TEST_F(MissionPageTest, AnUnreachedBoxShowsItsBubbleAReachedOneOpensAndPaysOnce) {
    // The mission data is set up before the experience is written into it, so the page opens at
    // 299, one short of box 101.
    missions().InitUserMissionData();
    player().GetMissionData().dailyExp = 299;
    UIMission* page = OpenMissions();
    MissionExpReward& bar = *page->m_expReward;
    MissionExpRewardItem* box = bar.GetRewardBoxItem("101");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->m_effectNode->activeSelf()) << "299 does not reach 300";

    Press(box->m_btnBox.Get());
    StepSeconds(0.5);
    // An unreached box must answer with the bubble only, so the reward page has not been made at
    // all.
    EXPECT_EQ(ui().GetPage<UIGetMissionExpReward>(), nullptr);
    ASSERT_TRUE(Shown(bar.m_bubbleTips.Get()));
    EXPECT_EQ(UIMission::GetBuubleRewardBoxId(), "101");
    auto* cell = bar.m_bubbleTips->m_rewardsList->GetItemByIndex<BubbleItemCell>(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(cell->m_name.Get()), Lang(ItemMgr::GetInstance().GetItemName(100)))
        << "the bubble's row is filled";

    player().GetMissionData().dailyExp = 300;
    // Writing the field above announces nothing, so switching to the tab is what makes the page
    // take up the new total. It also puts the bubble away.
    page->SwitchToMission(MissionType::Daily);
    StepSeconds(0.5);  // the bar fills up to the new total, then redraws its boxes
    EXPECT_TRUE(box->m_effectNode->activeSelf()) << "a reached box glows";
    EXPECT_FALSE(Shown(bar.m_bubbleTips.Get()));

    // Closing the reward page leaves the box as it was.
    Press(box->m_btnBox.Get());
    StepSeconds(1);
    UIGetMissionExpReward* reward = ui().GetPage<UIGetMissionExpReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_boxId, "101");
    EXPECT_EQ(reward->m_itemList->MaxCount, 1);
    reward->m_btnClose->onClick.Invoke();
    StepSeconds(1);
    // Only the confirmation claims a box; closing the page must leave it claimable for the second
    // opening below.
    EXPECT_TRUE(missions().IsExpRewardBoxAcceptable("101"));

    const int64_t gold = player().GetData().gold;
    const int32_t worth = 5 * DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
    // With a worth of zero, one payment, two payments and none would all look alike.
    ASSERT_GT(worth, 0);
    Press(box->m_btnBox.Get());
    StepSeconds(1);
    // `reward` still points to the page from the first opening: the test relies on the same page
    // object being shown again.
    auto* ok = reward->GetWidget("btn_ok")->gameObject().GetComponent<engine::Button>();
    Press(ok);
    reward->OnBtnOK("");  // a second confirmation grants nothing
    StepSeconds(1);
    // Exact equality catches the second confirmation too, which would otherwise bring the gain to
    // twice the worth.
    EXPECT_EQ(player().GetData().gold, gold + worth) << "paid once";
    EXPECT_TRUE(missions().IsExpRewardBoxAccepted("101"));
    EXPECT_TRUE(box->m_imgAccepted->gameObject().activeSelf()) << "the box shows it is claimed";
    EXPECT_FALSE(box->m_effectNode->activeSelf());
    Press(box->m_btnBox.Get());
    StepSeconds(1);
    EXPECT_FALSE(reward->isOpen) << "a claimed box opens nothing";
}

// ---- pictures ------------------------------------------------------------------------------------

TEST_F(MissionPageTest, ThePagesFindEveryPictureTheyShow) {
    // Gathers the log lines that report a picture missing, so an empty result means none was
    // reported and a failure prints them all.
    const auto missing = [] {
        std::string lines;
        for (const engine::log::Line& line : engine::log::Captured())
            if (line.text.find("not found in the atlas") != std::string::npos) lines += line.text + "; ";
        return lines;
    };
    player().GetMissionData();
    missions().InitUserMissionData();
    // 700 experience with 101 claimed gives the three looks at once: 101 is claimed, 102 (600) is
    // reached and waiting, 103 (900) is not reached. The three background names checked below are
    // those looks in that order.
    player().GetMissionData().dailyExp = 700;
    player().GetMissionData().dailyBoxes = {"101"};
    UIMission* page = OpenMissions();
    CompleteDaily(MissionsSubType::CurePatient);
    // Both tabs are shown so that the weekly rows and boxes look up their pictures too.
    page->SwitchToMission(MissionType::Weekly);
    page->SwitchToMission(MissionType::Daily);
    StepSeconds(3);
    for (const char* box : {"101", "102", "103"}) {
        MissionExpRewardItem* item = page->m_expReward->GetRewardBoxItem(box);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->m_imgBoxBg->spriteName.empty()) << box;
        EXPECT_FALSE(item->m_boxIcon->spriteName.empty()) << box;
    }
    EXPECT_EQ(page->m_expReward->GetRewardBoxItem("101")->m_imgBoxBg->spriteName, "h_mission_bonus03");
    EXPECT_EQ(page->m_expReward->GetRewardBoxItem("102")->m_imgBoxBg->spriteName, "h_mission_bonus01");
    EXPECT_EQ(page->m_expReward->GetRewardBoxItem("103")->m_imgBoxBg->spriteName, "h_mission_bonus02");
    // The bubble and the reward page have pictures of their own, so both are brought up before the
    // log is searched.
    page->ShowBubble("105");
    OpenPage<UIGetMissionExpReward>(Value(std::string("102")));
    EXPECT_EQ(missing(), "");
    MissionItemCell* row = List(*page, MissionType::Daily)->GetItemByIndex<MissionItemCell>(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_rewordIcon->spriteName, "trophy_001");
}

// ---- the bar ------------------------------------------------------------------------------------

TEST_F(MissionPageTest, TheBarValueIsEvenlySpacedWhenTheBoxesShareOneX) {
    UIMission* page = OpenMissions();
    MissionExpReward& bar = *page->m_expReward;
    struct Case {
        int32_t exp;
        float value;
    };
    // The value is the experience over the last box's 1500: 150 gives 0.1. Above 1500 it stays at
    // 1, and a negative total stays at 0.
    for (const Case& c : {Case{0, 0}, Case{150, 0.1f}, Case{300, 0.2f}, Case{1499, 1499 / 1500.0f},
                          Case{1500, 1}, Case{4000, 1}, Case{-5, 0}})
        EXPECT_NEAR(bar.CalculateSliderValue(c.exp), c.value, 2e-3f) << "the template's boxes, " << c.exp;

    // With all boxes on one x there is no width to measure positions by, yet 750 must still give
    // 0.5. The loop takes references, so it changes the bar's own list.
    for (engine::Vector3& station : bar.m_sliderPointList)
        station.x = 120;
    for (const Case& c : {Case{0, 0}, Case{150, 0.1f}, Case{750, 0.5f}, Case{1500, 1}})
        EXPECT_FLOAT_EQ(bar.CalculateSliderValue(c.exp), c.value) << "boxes on one x, " << c.exp;
    bar.m_sliderPointList.back().x = 0;  // the end left of the start
    // For a reversed bar no exact value is asked, only that it stays between 0 and 1.
    EXPECT_GE(bar.CalculateSliderValue(700), 0.0f);
    EXPECT_LE(bar.CalculateSliderValue(700), 1.0f);
}

// ---- languages -----------------------------------------------------------------------------------

TEST_F(MissionPageTest, EveryTextFitsItsBoxInEveryLanguage) {
    UIMission* page = OpenMissions();
    // One reached mission puts a claimable row beside the unfinished ones, so the texts of both
    // kinds are measured.
    CompleteDaily(MissionsSubType::CurePatient);
    StepFrames(1);
    for (LanguageId lang : {LanguageId::English, LanguageId::Korean, LanguageId::ChineseSimplified,
                            LanguageId::ChineseTraditional, LanguageId::Japanese}) {
        // The setting is changed before the event goes out, so that texts redrawn in answer to it
        // find the new language.
        player().GetData().curLanguage = static_cast<int32_t>(lang);
        QEventSystem::SendEvent(GameEvent::SwitchLanguage, {Value("")});
        for (MissionType tab : {MissionType::Daily, MissionType::Weekly}) {
            page->SwitchToMission(tab);
            // Measured only after two frames, once the new texts have been laid out. Five
            // languages on two tabs make ten such passes, and the language name marks which one
            // failed.
            StepFrames(2);
            testing_support::ExpectShownTextsFit(*page->gameObject, std::string(engine::ToString(lang)));
        }
    }
}

}  // namespace
