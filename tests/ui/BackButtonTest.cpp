// The back button (Esc in the window): it closes the top page the player opened, and with none
// open asks to quit, quitting on a second press soon after.

#include <gtest/gtest.h>

#include <string>

#include "core/PlayerMgr.h"
#include "engine/base/Log.h"
#include "localisation/LanguageMgr.h"
#include "ui/StConfirmParam.h"
#include "ui/UIConfirm.h"
#include "ui/UIFixture.h"
#include "ui/UILoading.h"
#include "ui/UILoadingProgress.h"
#include "ui/UIMoneyGroup.h"
#include "ui/UISettings.h"

namespace {

class BackButtonTest : public UITest {
  protected:
    BackButtonTest() {
        PlayerMgr::GetInstance().InitOrLoadData();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
    }
    // A press, and time for a close to finish.
    void Back(double seconds = 1) {
        // The time runs after the press, so the argument is also the gap before the next press.
        ui().OnBackButton();
        StepSeconds(seconds);
    }
    static int QuitAsks() {
        int asks = 0;
        // Counts over the whole captured log, so the number grows through a test and is never
        // reset; a toast is recognised by its exact log line.
        for (const engine::log::Line& line : engine::log::Captured())
            asks += line.text == std::string("toast: ") + UIManager::kQuitAskKey;
        return asks;
    }
};

TEST_F(BackButtonTest, ClosesTheTopPagesInTurnThenAsksToQuitAndQuitsOnASecondPressInTime) {
    UIMoneyGroup* bar = OpenPage<UIMoneyGroup>();
    UISettings* settings = OpenPage<UISettings>();
    UIConfirm* confirm =
        OpenPage<UIConfirm>(engine::Value::Record(StConfirmParam("kq_tip", "kq_delete_dec01", nullptr)));
    ASSERT_TRUE(bar && settings && confirm);
    ASSERT_TRUE(confirm->IsActive());

    Back();
    EXPECT_FALSE(confirm->isOpen) << "the dialog on top goes first";
    EXPECT_TRUE(settings->IsActive());
    Back();
    EXPECT_FALSE(settings->isOpen);
    EXPECT_TRUE(bar->IsActive()) << "the resource bar is part of the screen, not a page to go back from";
    // Neither closing press may also ask to quit.
    EXPECT_EQ(QuitAsks(), 0);

    // Stepping half a second past the limit lets the first ask expire, so the next press counts as
    // a first one again.
    Back(UIManager::kQuitAskSeconds + 0.5);
    EXPECT_EQ(QuitAsks(), 1);
    // Only 0.1 s passes here, which keeps the following press inside the limit.
    Back(0.1);
    EXPECT_EQ(QuitAsks(), 2) << "a second press after the toast has gone asks again";
    EXPECT_FALSE(engine().quitRequested());

    Back(0.1);
    EXPECT_TRUE(engine().quitRequested()) << "a second press in time quits through the quit path";
    // The press that quits shows no further toast, so the count stays at 2.
    EXPECT_EQ(QuitAsks(), 2);
}

TEST_F(BackButtonTest, DoesNothingWhileLockedAndNeverClosesTheLoadingPage) {
    UISettings* settings = OpenPage<UISettings>();
    ASSERT_NE(settings, nullptr);
    ui().LockUI(true);
    // A full second passes, long enough for a close to finish, so a page still active was really
    // left alone.
    Back();
    EXPECT_TRUE(settings->IsActive()) << "locked";
    ui().LockUI(false);
    Back();
    EXPECT_FALSE(settings->isOpen) << "unlocked";
    // Covers both presses: the locked one must not fall through to the quit question either.
    EXPECT_EQ(QuitAsks(), 0);

    // The loading bar asks for the hospital at 2 s: stay short of it.
    UILoading* loading = OpenPage<UILoading>({}, 0.5);
    ASSERT_TRUE(loading && loading->IsActive());
    // 0.5 s and 0.1 s make 0.6 s, well before the loading bar's 2 s.
    Back(0.1);
    EXPECT_TRUE(loading->IsActive());
    EXPECT_EQ(QuitAsks(), 1) << "during the boot the press asks to quit";
}

TEST_F(BackButtonTest, APageThatDoesNotCloseOnATouchHoldsThePagesUnderIt) {
    UISettings* settings = OpenPage<UISettings>();
    UILoadingProgress* progress = OpenPage<UILoadingProgress>();
    ASSERT_TRUE(settings && progress && progress->IsActive());
    // Being the back page does not mean being closable: the press finds this page, leaves it open
    // and does not look further down.
    EXPECT_EQ(ui().GetBackPage(), progress) << "the pop-up band is above the normal one";
    Back();
    EXPECT_TRUE(progress->IsActive()) << "a scene load's progress is not closed by the press";
    EXPECT_TRUE(settings->IsActive()) << "nor the page under it";
    // With the top page held, the press acts as if no page were open and asks to quit.
    EXPECT_EQ(QuitAsks(), 1);
}

}  // namespace
