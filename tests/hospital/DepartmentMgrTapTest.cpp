// A tap on a department opens the page of its state: the furniture page when it is open (unless
// that page is open already), the speed-up page while it is built, the unlock page otherwise;
// nothing in a locked area or during a tutorial step aimed elsewhere.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "hospital/HospitalRecordFixture.h"
#include "progression/UnLockSpeedData.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace {

// Stand-ins for the department pages: they only keep the page data they were shown with.
struct DepartmentPage final : UIBase {
    explicit DepartmentPage(std::string_view name) : UIBase(name) {
        m_pageType = PageType::PopUp;
        // With these off and the view's show and hide animations set to None in the asset rule, no
        // transition is left for the stepped frames to wait for.
        m_bgScaleInOut = false;
        m_bgShadeInOut = false;
    }
};

// Tap reports the first active page in this order, so a page left open can hide a later one; hence
// CloseAll between taps that expect different pages.
constexpr const char* kPages[] = {"UIFurnitureLevelUp", "UIUnlockSpeedup", "UIUnlockDepartment"};

class DepartmentMgrTapTest : public HospitalRecordTest {
  protected:
    void SetUp() override {
        HospitalRecordTest::SetUp();
        engine().Service<engine::Assets>();
        // A std::string copy rather than the array's pointer; both lambdas capture it by value
        // because they are called after this iteration has ended.
        for (const std::string name : kPages) {
            // Answers for a path such as "UIPage/UIUnlockSpeedup" with a minimal description: a
            // rect stretched over its parent and a UIView.
            engine().Service<engine::Assets>().AddRule("UIPage/" + name, [name](std::string_view) {
                return std::optional<nlohmann::json>(nlohmann::json{
                    {"name", name},
                    {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                    {"components",
                     {{{"type", "UIView"},
                       {"fields", {{"showAnimation", "None"}, {"hideAnimation", "None"}}}}}}});
            });
            UIManager::GetInstance().RegisterPageClass(
                name, [name] { return std::make_unique<DepartmentPage>(name); });
        }
        data().InitDepartmentData();
    }

    // The page the tap opened, with its page data; empty when it opened none.
    struct Opened {
        std::string page;
        engine::Value data;
    };
    Opened Tap(DepartmentType type) {
        departments().ShowDepartmentClickPopup(engine::GameObject::Create("Box"), type);
        // The page is looked for after a few frames, not straight after the call.
        StepFrames(3);
        for (const char* name : kPages)
            if (UIManager::GetInstance().IsActive(name))
                return {name, UIManager::GetInstance().GetPage(name)->m_pageData};
        // An empty page name is how a refused tap shows; the locked-area test relies on it.
        return {};
    }
    void CloseAll() {
        for (const char* name : kPages)
            UIManager::GetInstance().ClosePage(name, nullptr);
        StepFrames(3);
    }
    DepartmentMgr& departments() { return DepartmentMgr::GetInstance(); }
};

TEST_F(DepartmentMgrTapTest, EachStateOpensItsPage) {
    const DepartmentType frog = DepartmentType::Frog;
    Opened opened = Tap(frog);
    EXPECT_EQ(opened.page, "UIUnlockDepartment") << "locked";
    EXPECT_EQ(opened.data.AsEnum<DepartmentType>(), frog);
    CloseAll();

    // Gold equal to the price is enough to make the department unlockable, yet the page stays the
    // same as for a locked one.
    player().GetData().gold = departments().GetDepartmentSceneInfoCell(frog)->money();
    EXPECT_EQ(Tap(frog).page, "UIUnlockDepartment") << "can be unlocked";
    CloseAll();

    departments().StartUnlockDepartment(frog);
    opened = Tap(frog);
    ASSERT_EQ(opened.page, "UIUnlockSpeedup") << "built";
    // This page gets a record instead of a bare type: isRegion false marks the id as a
    // department's enum value.
    EXPECT_FALSE(opened.data.AsRecord<UnLockSpeedData>().isRegion);
    EXPECT_EQ(opened.data.AsRecord<UnLockSpeedData>().id, static_cast<int32_t>(frog));
    CloseAll();

    opened = Tap(DepartmentType::CosPlay);
    EXPECT_EQ(opened.page, "UIFurnitureLevelUp") << "open";
    EXPECT_EQ(opened.data.AsEnum<DepartmentType>(), DepartmentType::CosPlay);
    // No CloseAll before this tap, on purpose: had the page been shown again, its data would now
    // be Reception.
    opened = Tap(DepartmentType::Reception);
    EXPECT_EQ(opened.data.AsEnum<DepartmentType>(), DepartmentType::CosPlay)
        << "a tap while the furniture page is open leaves it as it is";
}

TEST_F(DepartmentMgrTapTest, ALockedAreaOrATutorialStepAimedElsewhereTakesNoTap) {
    struct Case {
        const char* what;
        bool areaOpen;
        // No value means that no tutorial runs during the tap.
        std::optional<GuideObjType> step;
        bool opens;
    };
    // The first and last rows differ only in the area, the middle two only in the step's target,
    // so each pair isolates one condition.
    const Case cases[] = {
        {"area locked", false, std::nullopt, false},
        {"tutorial step on a page widget", true, GuideObjType::UIWidget, false},
        {"tutorial step on a department", true, GuideObjType::Department, true},
        {"no tutorial", true, std::nullopt, true},
    };
    const auto row = departments().GetDepartmentSceneInfoCell(DepartmentType::Frog);
    for (const Case& c : cases) {
        // Written for every row, since the first one leaves the area closed for those after it.
        player().HospitalAllData().RegionDataDic->Find(row->region())->IsUnLock = c.areaOpen;
        // Ends the step run by the previous row; otherwise the "no tutorial" row would still be
        // inside the department step.
        GuideMgrTestAccess::Stop();
        if (c.step)
            GuideMgrTestAccess::Run(GuideType::WelcomeNew, 0,
                                    GuideStepData{.uiName = "", .objType = *c.step});
        // Only whether a page opened is compared here; which page belongs to which state is
        // checked in the test above.
        EXPECT_EQ(!Tap(DepartmentType::Frog).page.empty(), c.opens) << c.what;
        CloseAll();
    }
}

}  // namespace
