/*
 * Checks the scene page that holds the title templates, the starting state of a TitleBtnInfo, and
 * the reward bubble. The page test opens UIRoleTitle through the UI manager and walks a table that
 * pairs templates with their containers. The bubble tests build their own object tree in
 * MakeBubble and drive it through InitWithRewardBoxId, which fills the list and sets the bubble's
 * height. Rebuilds are detected with Ref handles, which compare equal to nullptr once their object
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "ui/BubbleItemCell.h"
#include "ui/BubbleTips.h"
#include "ui/TitleBtnInfo.h"
#include "ui/TweenSlider.h"
#include "ui/TypeWriter.h"
#include "ui/UIFixture.h"
#include "ui/UIRoleTitle.h"

namespace {

class RoleTitleTest : public UITest {
  protected:
    // The component types are registered in the constructor, so they are known before a test body
    // opens the page whose TweenSlider is looked up by type.
    RoleTitleTest() {
        TweenSlider::RegisterComponentType();
        TypeWriter::RegisterComponentType();
    }
};

TEST_F(RoleTitleTest, TitlesPageHoldsEveryTemplateHiddenInItsContainer) {
    UIRoleTitle* page = nullptr;
    ui().ShowPage<UIRoleTitle>(
        {}, [&](UIBase* p) { page = dynamic_cast<UIRoleTitle*>(p); }, false);
    StepSeconds(0.5);
    // Null means either that the callback did not run within the half second or that the page has
    // another type, since dynamic_cast then gives null.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPageType(), PageType::Scene);
    EXPECT_TRUE(ui().IsActive<UIRoleTitle>());
    // Has to stop the test when null, because the first row of the table below dereferences
    // Progress() while the table is being built.
    ASSERT_NE(page->Progress(), nullptr);

    struct Case {
        engine::Transform* title;
        engine::RectTransform* container;
        const char* name;
        const char* group;
    };
    for (const Case c :
         {Case{&page->Progress()->transform(), page->ProgressParent(), "Progress", "RoleProgress"},
          Case{page->Mood(), page->MoodParent(), "mood", "RoleMood"},
          Case{page->SpyHp(), page->SpyHpParent(), "slider_hp", "SpyHp"},
          Case{page->Talk(), page->TalkParent(), "talk", "RoleTalk"},
          Case{page->Repair(), page->RepairParent(), "RepairClick", "Repair"},
          Case{page->CleanTrash(), page->CleanTrashParent(), "CleanTrashClick", "CleanTrash"},
          Case{page->ClickAwardCar(), page->ClickAwardCarParent(), "ClickCarClick", "ClickCar"},
          Case{page->Good(), page->GoodParent(), "good", "GoodRate"},
          Case{page->AddMoeny(), page->MoneyParent(), "moneyText", "AddMoeny"},
          Case{page->AddState(), page->AddStateParent(), "state", "AddState"},
          Case{page->BuildingTime(), page->BuildingTimeParent(), "Building", "Building"},
          Case{page->BuildingRegionTime(), page->BuildingRegionTimeParent(), "Building_area",
               "Building_area"}}) {
        // These two asserts end the whole test at the first null, as the checks after them
        // dereference both pointers.
        ASSERT_NE(c.title, nullptr) << c.name;
        ASSERT_NE(c.container, nullptr) << c.name;
        EXPECT_EQ(c.title->gameObject().name(), c.name);
        EXPECT_FALSE(c.title->gameObject().activeSelf()) << c.name << " template is hidden";
        EXPECT_EQ(c.container->gameObject().name(), c.group);
        EXPECT_EQ(c.title->parent(), c.container) << c.name;
    }
    // The pieces the title manager drives.
    EXPECT_NE(page->AddState()->gameObject().GetComponent<TweenSlider>(), nullptr);
    EXPECT_NE(page->AddState()->Find("Fill/Fill"), nullptr);
    EXPECT_NE(page->BuildingTime()->Find("time_text"), nullptr);
    EXPECT_NE(page->BuildingTime()->Find("slider_time"), nullptr);
    EXPECT_NE(page->Talk()->Find("bg/txt"), nullptr);
    EXPECT_NE(ui().GetWidget("UIRoleTitle", "ClickCarClick"), nullptr);
}

TEST_F(RoleTitleTest, ATitleButtonRecordStartsWithoutOffset) {
    const TitleBtnInfo info;
    EXPECT_EQ(info.TitleTweenPos, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(info.ClickBtn, nullptr);
    EXPECT_FALSE(info.BtnTween.IsActive());
}

// A bubble whose reward list sits 10 below its top and 12 above its bottom.
class BubbleTipsTest : public UITest {
  protected:
    // Nests content_scroll, content and cell inside the bubble. BubbleTips is added last, when the
    // list already has its scroll rect, its content and its cell template.
    BubbleTips& MakeBubble(float rowHeight) {
        engine::GameObject& bubble = engine::GameObject::Create("bubble", nullptr, true);
        bubble.rectTransform()->sizeDelta = {400, 115};
        engine::GameObject& scroll = engine::GameObject::Create("content_scroll", &bubble.transform(), true);
        engine::RectTransform& s = *scroll.rectTransform();
        s.anchorMin = {0, 0};
        s.anchorMax = {1, 1};
        // With the anchors stretched over the parent the offsets act as insets: the viewport is
        // 115 - 12 - 10 = 93 high.
        engine::RectLayout::SetOffsetMin(s, {0, 12});
        engine::RectLayout::SetOffsetMax(s, {0, -10});
        engine::GameObject& content = engine::GameObject::Create("content", &scroll.transform(), true);
        engine::RectTransform& c = *content.rectTransform();
        // Anchors and pivot sit on the top edge, so added height extends the content downwards and
        // the first row stays in place.
        c.anchorMin = {0, 1};
        c.anchorMax = {1, 1};
        c.pivot = {0.5f, 1};
        c.sizeDelta = {0, 0};
        engine::GameObject& cell = engine::GameObject::Create("cell", &content.transform(), true);
        cell.rectTransform()->sizeDelta = {380, rowHeight};
        for (const char* child : {"icon", "name", "count"}) {
            engine::GameObject& part = engine::GameObject::Create(child, &cell.transform(), true);
            if (std::string(child) == "icon")
                part.AddComponent<engine::Image>();
            else
                part.AddComponent<engine::Text>();
        }
        auto& view = scroll.AddComponent<engine::ScrollRect>();
        view.content = &c;
        auto& list = scroll.AddComponent<VerticalScrollMove>();
        list.scrollRect = &view;
        list.gridRect = &c;
        list.cellTemplate = cell.rectTransform();
        return bubble.AddComponent<BubbleTips>();
    }
    // Reads the laid-out rectangle rather than sizeDelta, which equals the height only while the
    // vertical anchors coincide.
    static float Height(const BubbleTips& tips) {
        return engine::RectLayout::GetRect(*tips.gameObject().rectTransform()).height;
    }
};

TEST_F(BubbleTipsTest, StartsHiddenAndFitsItsHeightToTheRewards) {
    struct Case {
        const char* box;  // "102": two rewards, "103": three
        float rowHeight;
        float height;
    };
    // Two rows of 40 need only 80, so the list part keeps the bubble's own 115 and the insets are
    // added: 115 + 22 = 137. Three rows of 100 need more than 115, which gives 300 + 22 = 322.
    for (const Case c : {Case{"102", 40, 115 + 10 + 12}, Case{"103", 100, 300 + 10 + 12}}) {
        BubbleTips& tips = MakeBubble(c.rowHeight);
        EXPECT_FALSE(tips.gameObject().activeSelf());
        // The top inset comes first and keeps its negative sign, as passed to SetOffsetMax; the
        // bottom inset is second.
        EXPECT_EQ(tips.m_scrollOffset, (engine::Vector2{-10, 12}));
        tips.InitWithRewardBoxId(c.box);
        EXPECT_EQ(tips.GetRewardBoxId(), c.box);
        EXPECT_FLOAT_EQ(Height(tips), c.height) << "box " << c.box;
        tips.SetVisible(true);
        EXPECT_TRUE(tips.gameObject().activeSelf());
    }
}

TEST_F(BubbleTipsTest, RebuildsOnlyForAnotherBox) {
    BubbleTips& tips = MakeBubble(40);
    tips.InitWithRewardBoxId("102");
    // A Ref instead of a plain pointer, so the later comparison with nullptr tells whether this
    // cell was destroyed.
    const engine::Ref<engine::GameObject> first = tips.m_rewardsList->GetFirstItem()->gameObject();
    tips.InitWithRewardBoxId("103");
    const engine::Ref<engine::GameObject> second = tips.m_rewardsList->GetFirstItem()->gameObject();
    EXPECT_EQ(first, nullptr) << "another box rebuilds the list";
    EXPECT_EQ(tips.m_rewardsList->MaxCount, 3);
    tips.InitWithRewardBoxId("103");
    EXPECT_EQ(tips.m_rewardsList->GetFirstItem()->gameObject(), second.Get())
        << "the same box is not rebuilt";

    // An unknown box keeps the list but is remembered, so the previous box is listed again.
    tips.InitWithRewardBoxId("999");
    EXPECT_EQ(tips.GetRewardBoxId(), "999");
    // The cell of box 103 is still alive, so the unknown box has destroyed nothing.
    EXPECT_EQ(tips.m_rewardsList->GetFirstItem()->gameObject(), second.Get());
    tips.InitWithRewardBoxId("103");
    // The rewards of 103 were still listed, yet its cell is replaced: what counts is the last id
    // given, here 999, not the box whose rewards are on show.
    EXPECT_EQ(second, nullptr);
}

TEST_F(BubbleTipsTest, ARewardCellShowsNameAndAmountAndKeepsItselfWithoutReward) {
    BubbleTips& tips = MakeBubble(40);
    tips.InitWithRewardBoxId("104");  // rewards: items 100, 100, 107
    // Index 2 is the third reward of the box, the one with item 107.
    auto* cell = tips.m_rewardsList->GetItemByIndex<BubbleItemCell>(2);
    ASSERT_NE(cell, nullptr);
    cell->InitWithBoxId("104");
    EXPECT_EQ(cell->m_count->text, "x5") << "five patients of item 107";
    EXPECT_EQ(cell->m_name->text, LanguageMgr::GetInstance().GetLanguageText("h_item_08"));
    cell->InitWithBoxId("101");  // a box with one reward: none at index 2
    // Without a reward at its index the cell leaves its texts alone, so the amount from box 104
    // remains.
    EXPECT_EQ(cell->m_count->text, "x5");
}

TEST_F(BubbleTipsTest, FlippingMirrorsTheBubbleAndTheListBack) {
    BubbleTips& tips = MakeBubble(40);
    tips.SetFlippedX(true);
    EXPECT_EQ(tips.transform().localScale(), (engine::Vector3{-1, 1, 1}));
    // The list gets the same -1 as the bubble around it. The two multiply to +1, so the rewards
    // inside are not drawn mirrored.
    EXPECT_EQ(tips.m_rewardsList->transform().localScale(), (engine::Vector3{-1, 1, 1}));
    tips.SetFlippedX(false);
    EXPECT_EQ(tips.transform().localScale(), (engine::Vector3{1, 1, 1}));
}

}  // namespace
