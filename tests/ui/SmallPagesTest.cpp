/*
 * Tests the small pages: the skill tooltip, the help page, the close buttons and the hospital
 * list. The pages are opened through the UI manager, and time is stepped until they have settled
 * before their parts are read. ShowTip turns a point of the layer into the world position the
 * tooltip expects, which needs a page that already exists. The hospital tests first make sure the
 * player has a current hospital, then read the list's MapItem cells one by one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerMgr.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "localisation/LanguageMgr.h"
#include "ui/MapItem.h"
#include "ui/TipInfo.h"
#include "ui/UIFixture.h"
#include "ui/UIHelp.h"
#include "ui/UIMaps.h"
#include "ui/UIProject.h"
#include "ui/UISkillTips.h"
#include "ui/UISurgeryMain.h"
#include "ui/VerticalScrollMove.h"

namespace {

class SmallPagesTest : public UITest {
  protected:
    SmallPagesTest() { VerticalScrollMove::RegisterComponentType(); }

    // Opens (or shows again) the tooltip pointing at `local`, a point of the full-screen layer.
    UISkillTips* ShowTip(const std::string& text, engine::Vector2 local) {
        // The first call finds no page and so points at the world origin whatever `local` says.
        // Tests that care about the place therefore open a throwaway tip first.
        UISkillTips* tips = ui().GetPage<UISkillTips>();
        engine::Vector3 world{0, 0, 0};
        if (tips) world = tips->m_BgRectTransform->TransformPoint({local.x, local.y, 0});
        TipInfo info{.TipData = text, .Pos = world};
        ui().ShowPage<UISkillTips>(engine::Value::Record(info));
        StepSeconds(0.6);
        return ui().GetPage<UISkillTips>();
    }
    // A missing object counts as not shown, so the tables can compare with false without a null
    // check.
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->gameObject().activeSelf();
    }
};

TEST_F(SmallPagesTest, TooltipShowsItsTextAndOpensAwayFromTheRightAndTopEdges) {
    ShowTip("first", {0, 0});
    struct Case {
        engine::Vector2 at;
        engine::Vector3 scale;
    };
    // The tip opens to the right and upwards by default. Near the right edge (x 400) it is
    // mirrored in x, near the top (y 850) in y, and in the corner in both.
    for (const Case c : {Case{{-300, -300}, {1, 1, 1}}, Case{{400, 0}, {-1, 1, 1}},
                         Case{{0, 850}, {1, -1, 1}}, Case{{500, 900}, {-1, -1, 1}}}) {
        UISkillTips* tips = ShowTip("Doubles the income", c.at);
        ASSERT_NE(tips, nullptr);
        ASSERT_TRUE(ui().IsActive<UISkillTips>());
        engine::Transform& bubble = tips->m_tipImg->transform();
        EXPECT_TRUE(bubble.gameObject().activeSelf());
        EXPECT_NEAR(bubble.localPosition().x, c.at.x, 0.01f);
        EXPECT_NEAR(bubble.localPosition().y, c.at.y, 0.01f);
        EXPECT_EQ(bubble.localScale(), c.scale) << "tip at " << c.at.x << "," << c.at.y;
        // The text has the same scale as the bubble, and -1 * -1 = 1, so it stays readable in a
        // mirrored bubble.
        EXPECT_EQ(tips->m_tipText->transform().localScale(), c.scale) << "the text is flipped back";
        EXPECT_EQ(tips->m_tipText->text, "Doubles the income");
    }
}

TEST_F(SmallPagesTest, TooltipClosesAtAnyPress) {
    ShowTip("first", {0, 0});
    ShowTip("tip", {0, 0});
    // Shows that time alone does not close the tip, so the closing below is due to the tap.
    StepSeconds(1);
    ASSERT_TRUE(ui().IsActive<UISkillTips>()) << "stays open without a press";
    engine::InputSimulator().Tap({10, 10});
    StepSeconds(0.5);
    EXPECT_FALSE(ui().IsActive<UISkillTips>());
    // The closed page is still found by GetPage, and its bubble is hidden as well as the page.
    EXPECT_FALSE(ui().GetPage<UISkillTips>()->m_tipImg->gameObject().activeSelf());
}

TEST_F(SmallPagesTest, HelpPageReportsItselfReadyTwice) {
    // Created before the page opens, so that neither of the two events is missed.
    PageEventLog log;
    UIHelp* help = OpenPage<UIHelp>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "UIViewOpened UIHelp"), 2);
}

TEST_F(SmallPagesTest, EveryCloseButtonClosesItsPage) {
    // Accepts any page type with an m_btnClose. The name must be the page's own, because the
    // active state is looked up by it. An assert that fails here ends the check for this page
    // only.
    const auto check = [this](auto* page, const char* name) {
        ASSERT_NE(page, nullptr) << name;
        ASSERT_TRUE(ui().IsActive(name)) << name;
        ASSERT_NE(page->m_btnClose.Get(), nullptr) << name;
        // Invokes the click handlers directly, so the test does not depend on where the button
        // lies on the screen.
        page->m_btnClose->onClick.Invoke();
        StepSeconds(1);
        EXPECT_FALSE(ui().IsActive(name)) << name;
    };
    check(OpenPage<UIHelp>(), "UIHelp");
    check(OpenPage<UIProject>(), "UIProject");
    check(OpenPage<UISurgeryMain>(), "UISurgeryMain");
    check(OpenPage<UIMaps>(), "UIMaps");
}

TEST_F(SmallPagesTest, HospitalListShowsEachHospitalByStateAndABottomEntry) {
    PlayerMgr::GetInstance().CurrentHospitalData();  // the player owns hospital 1 and is in it
    UIMaps* maps = OpenPage<UIMaps>();
    ASSERT_NE(maps, nullptr);
    VerticalScrollMove& list = *maps->m_mapList;
    ASSERT_EQ(list.MaxCount, 3) << "two hospitals and the bottom entry";

    // The expected visibility of the parts of one entry, in the order in which they are checked
    // below.
    struct Case {
        int32_t index;
        bool now, offline, gotoBtn, unlock, lock, canUnlock, bottom;
    };
    // Entry 0 is the current hospital, with its label and offline money. Entry 1 is not owned and
    // shows the locked parts. Entry 2 is the bottom entry, which also shows the locked parts but
    // has no name.
    for (const Case c : {Case{0, true, true, false, false, false, false, false},
                         Case{1, false, false, false, true, true, false, false},
                         Case{2, false, false, false, true, true, false, true}}) {
        auto* item = list.GetItemByIndex<MapItem>(c.index);
        ASSERT_NE(item, nullptr);
        // Ids start at 1 and entries at 0, and the bottom entry gets an id in the same way: 2 + 1
        // = 3.
        EXPECT_EQ(item->hospitalID, c.index + 1);
        EXPECT_EQ(Shown(item->nowObj.Get()), c.now) << "entry " << c.index;
        EXPECT_EQ(Shown(item->offlinemoneyObj.Get()), c.offline) << "entry " << c.index;
        EXPECT_EQ(Shown(item->gotoBtn), c.gotoBtn) << "entry " << c.index;
        EXPECT_EQ(Shown(item->unlockObj.Get()), c.unlock) << "entry " << c.index;
        EXPECT_EQ(Shown(item->lockBtn), c.lock) << "entry " << c.index;
        EXPECT_EQ(Shown(item->canUnLockBtn), c.canUnlock) << "entry " << c.index;
        EXPECT_EQ(Shown(item->mapBottomObj.Get()), c.bottom) << "entry " << c.index;
        EXPECT_EQ(Shown(item->nameText), !c.bottom) << "entry " << c.index;
    }
    EXPECT_EQ(list.GetItemByIndex<MapItem>(0)->nameText->text,
              LanguageMgr::GetInstance().GetLanguageText("h_hospitalname_01"));

    // An owned hospital the player is not in offers to go there.
    PlayerMgr::GetInstance().GetData().HospitalAllData->Set(2, HospitalData{});
    auto* second = list.GetItemByIndex<MapItem>(1);
    // The record is keyed by hospital id and SetItem takes the entry, so hospital 2 is entry 1.
    // The cell does not follow the record by itself here; SetItem makes it read the new state.
    second->SetItem(1);
    EXPECT_TRUE(Shown(second->gotoBtn));
    EXPECT_TRUE(Shown(second->offlinemoneyObj.Get()));
    EXPECT_FALSE(Shown(second->lockBtn));

    // A cell that showed the bottom entry shows a hospital again when it is given one.
    auto* bottom = list.GetItemByIndex<MapItem>(2);
    // Cells are reused, so SetItem has to restore the name and hide the bottom part, not only show
    // what the new entry adds.
    bottom->SetItem(0);
    EXPECT_TRUE(Shown(bottom->nameText));
    EXPECT_FALSE(Shown(bottom->mapBottomObj.Get()));
}

TEST_F(SmallPagesTest, HospitalListNamesTheHospitalsAndTheCurrentLabelCoversNothing) {
    PlayerMgr::GetInstance().CurrentHospitalData();
    UIMaps* maps = OpenPage<UIMaps>();
    ASSERT_NE(maps, nullptr);
    VerticalScrollMove& list = *maps->m_mapList;
    LanguageMgr& lang = LanguageMgr::GetInstance();
    EXPECT_EQ(list.GetItemByIndex<MapItem>(0)->nameText->text, lang.GetLanguageText("h_hospitalname_01"));
    // The table names both hospitals by the first one's key.
    EXPECT_EQ(list.GetItemByIndex<MapItem>(1)->nameText->text, lang.GetLanguageText("h_hospitalname_01"));

    // The entry of the hospital the player is in: its label beside every other part shown.
    MapItem& current = *list.GetItemByIndex<MapItem>(0);
    // Corners 0 and 2 are diagonal opposites, the lower left and the upper right, so the pair
    // serves as minimum and maximum.
    const auto box = [](engine::Transform& t) {
        engine::Vector3 corners[4];
        engine::RectLayout::GetWorldCorners(*t.gameObject().rectTransform(), corners);
        return std::pair{corners[0], corners[2]};
    };
    ASSERT_TRUE(Shown(current.nowObj.Get()));
    const auto [nowMin, nowMax] = box(current.nowObj->transform());
    for (engine::Transform* part : current.transform()->children()) {
        // Skips the label itself and hidden parts, which may share its place.
        if (&part->gameObject() == current.nowObj.Get() || !part->gameObject().activeSelf()) continue;
        const auto [min, max] = box(*part);
        // Two boxes are apart when they are separated on at least one axis. Touching edges count
        // as apart: a label ending at x 100 and a part starting at x 100 do not overlap.
        const bool apart = nowMax.x <= min.x || max.x <= nowMin.x || nowMax.y <= min.y || max.y <= nowMin.y;
        EXPECT_TRUE(apart) << "the current label overlaps \"" << part->gameObject().name() << "\"";
    }
}

}  // namespace
