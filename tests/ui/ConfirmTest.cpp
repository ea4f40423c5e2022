// The confirmation dialogs: the forms and texts of the general dialog and its answer handler;
// the change-language dialog's message and what each of its ways out does.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "ui/UIChangeLanConfirm.h"
#include "ui/UIConfirm.h"
#include "ui/UIFixture.h"

namespace {

using engine::Value;

// Tests open a page, press its buttons by path and then step time, because closing is animated.
// `cancels` collects the argument of each cancel event, so both the number of events and their
// content can be compared.
class ConfirmTest : public UITest {
  protected:
    // The player data is loaded before the language is set, as the current language is kept in it.
    // English is fixed because the tests compare literal texts.
    ConfirmTest() {
        PlayerMgr::GetInstance().InitOrLoadData();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        QEventSystem::RegisterEvent(GameEvent::CancelSwitchLang, this, &ConfirmTest::OnCancel);
    }
    // Removes the pointer to this fixture from the event system before the fixture is destroyed.
    ~ConfirmTest() override {
        QEventSystem::UnRegisterEvent(GameEvent::CancelSwitchLang, this, &ConfirmTest::OnCancel);
    }
    void OnCancel(int32_t, const QEventSystem::Args& args) {
        // A wrong argument count is recorded as a marker text, so it fails the list comparison in
        // the test instead of reading an argument that is not there.
        cancels.push_back(args.size() == 1 ? args[0].AsString() : "<wrong arguments>");
    }

    // A click on the page's button at `path`, through the button itself.
    void Click(UIBase& page, const std::string& path) {
        engine::Transform* button = page.transform->Find(path);
        // A failed assertion here leaves just this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(button, nullptr) << path;
        button->gameObject().GetComponent<engine::Button>()->Press();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }

    std::vector<std::string> cancels;
};

// The same page object serves all three openings, which is why `page` stays usable after closing
// and why an empty key has an earlier text to keep.
TEST_F(ConfirmTest, TheRecordSetsTheTextsAndTheFormEmptyKeysKeepThePreviousTexts) {
    // This short form gives no button labels, so the dialog supplies "Yes" and "Never mind" itself
    // and shows both buttons.
    UIConfirm* page =
        OpenPage<UIConfirm>(Value::Record(StConfirmParam("kq_tip", "kq_delete_dec01", nullptr)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_txt_title), "Notice");
    EXPECT_EQ(TextOf(page->m_txt_content), "Are you sure you want to delete it?");
    EXPECT_EQ(TextOf(page->m_txt_ok), "Yes");
    EXPECT_EQ(TextOf(page->m_txt_cancel), "Never mind");
    EXPECT_TRUE(page->m_btn_cancel->gameObject().activeSelf());

    ui().ClosePage<UIConfirm>();
    // Gives the closing animation time to finish before the same page is opened again.
    StepSeconds(1);
    OpenPage<UIConfirm>(Value::Record(StConfirmParam("", "kq_delete", UIConfirmType::ConfirmTips, nullptr)));
    EXPECT_FALSE(page->m_btn_cancel->gameObject().activeSelf()) << "a notice has no cancel button";
    EXPECT_EQ(TextOf(page->m_txt_title), "Notice") << "an empty key keeps the text";
    EXPECT_EQ(TextOf(page->m_txt_content), "Delete");

    ui().ClosePage<UIConfirm>();
    StepSeconds(1);
    // The arguments are title, content, ok label and cancel label. The ok key replaces "Yes" with
    // "Delete", while the empty cancel key leaves "Never mind" from the first opening.
    OpenPage<UIConfirm>(Value::Record(StConfirmParam("kq_tip", "kq_delete", "kq_delete", "", nullptr)));
    EXPECT_TRUE(page->m_btn_cancel->gameObject().activeSelf()) << "a yes/no dialog shows cancel again";
    EXPECT_EQ(TextOf(page->m_txt_ok), "Delete");
    EXPECT_EQ(TextOf(page->m_txt_cancel), "Never mind") << "an empty cancel label keeps the previous one";
}

TEST_F(ConfirmTest, AnUnknownFormIsAnArgumentError) {
    StConfirmParam param("kq_tip", "kq_delete", nullptr);
    // A value outside the forms the dialog knows, made by a cast because the constructors take a
    // proper UIConfirmType.
    param.UiConfirm = static_cast<UIConfirmType>(7);
    UIConfirm* page = OpenPage<UIConfirm>(Value::Record(StConfirmParam("kq_tip", "kq_delete", nullptr)));
    // The page is first opened with valid data, then given the bad record directly. Calling
    // InitWithData by hand lets the exception reach EXPECT_THROW without passing through the
    // page-opening code.
    page->m_pageData = Value::Record(param);
    EXPECT_THROW(page->InitWithData(), std::invalid_argument);
}

// The order checked is: the page stops being open, the handler answers, the close completes.
TEST_F(ConfirmTest, EachButtonClosesFirstThenAnswersOnceWhileTheCloseStillRuns) {
    struct Case {
        const char* button;
        ConfirmType answer;
    };
    for (const Case& c : {Case{"bgImage/buttons/btn_ok", ConfirmType::OK},
                          Case{"bgImage/buttons/btn_cancel", ConfirmType::Cancel},
                          Case{"bgImage/btn_close", ConfirmType::Close}}) {
        SCOPED_TRACE(c.button);
        PageEventLog log;
        std::vector<ConfirmType> answers;
        bool closingWhenAnswered = false;
        UIConfirm* page =
            OpenPage<UIConfirm>(Value::Record(StConfirmParam("kq_tip", "kq_delete", [&](ConfirmType a) {
                // The handler holds references to locals of this iteration, so the answer has to
                // arrive before the iteration ends; the one-second step below sees to that.
                answers.push_back(a);
                // True when the page no longer counts as open but its ClosePage event is not yet
                // the latest entry in the log.
                closingWhenAnswered =
                    !ui().GetPage<UIConfirm>()->isOpen && log.events.back() != "ClosePage UIConfirm";
            })));
        log.events.clear();
        // The marker keeps the log non-empty, so back() in the handler has an element to read even
        // if the press logs nothing first.
        log.events.push_back("pressed");
        Click(*page, c.button);
        StepSeconds(1);
        // Comparing the whole list checks both the value and that the handler ran exactly once.
        EXPECT_EQ(answers, std::vector<ConfirmType>{c.answer});
        EXPECT_TRUE(closingWhenAnswered) << "the page was closing, not yet closed, when the handler ran";
        EXPECT_FALSE(ui().IsActive<UIConfirm>());
    }
}

TEST_F(ConfirmTest, ShownWithoutDataTheDialogKeepsItsTextsAndHandler) {
    int answers = 0;
    UIConfirm* page = OpenPage<UIConfirm>(
        Value::Record(StConfirmParam("kq_tip", "kq_delete", [&](ConfirmType) { ++answers; })));
    Click(*page, "bgImage/buttons/btn_ok");
    StepSeconds(1);
    // Opening without data replaces nothing: the title stays and the second press reaches the
    // handler from the first opening, taking `answers` from 1 to 2.
    OpenPage<UIConfirm>();
    EXPECT_EQ(TextOf(page->m_txt_title), "Notice");
    Click(*page, "bgImage/buttons/btn_ok");
    StepSeconds(1);
    EXPECT_EQ(answers, 2);
}

TEST_F(ConfirmTest, TheChangeLanguageMessageNamesTheTargetInItsOwnLanguage) {
    UIChangeLanConfirm* page = OpenPage<UIChangeLanConfirm>(Value(LanguageId::Japanese));
    ASSERT_NE(page, nullptr);
    // The sentence is in the current language, English, while the language name is written in the
    // target's own script inside the colour tag.
    EXPECT_EQ(TextOf(page->m_txtInfo), "Are you sure you want to switch to <color=#3a3a3a>日本語</color>?");
}

TEST_F(ConfirmTest, ConfirmSwitchesCancelAndBackgroundTellTheSettingsCloseJustCloses) {
    enum class Way { Confirm, Cancel, Close, Background };
    // In `cancels` an empty list means that no event was sent, while {""} means one event whose
    // single argument is an empty string.
    struct Case {
        Way way;
        LanguageId languageAfter;
        std::vector<std::string> cancels;
    };
    for (const Case& c :
         {Case{Way::Confirm, LanguageId::Korean, {}}, Case{Way::Cancel, LanguageId::English, {""}},
          Case{Way::Close, LanguageId::English, {}}, Case{Way::Background, LanguageId::English, {""}}}) {
        SCOPED_TRACE(static_cast<int>(c.way));
        // The confirm case leaves Korean behind, so each round starts again from English;
        // otherwise the later cases would compare against the wrong language.
        PlayerMgr::GetInstance().GetData().curLanguage = static_cast<int32_t>(LanguageId::English);
        cancels.clear();
        UIChangeLanConfirm* page = OpenPage<UIChangeLanConfirm>(Value(LanguageId::Korean));
        ASSERT_TRUE(ui().IsActive<UIChangeLanConfirm>());
        switch (c.way) {
            case Way::Confirm:
                Click(*page, "bgImage/buttons/btn_ok");
                break;
            case Way::Cancel:
                Click(*page, "bgImage/buttons/btn_cancel");
                break;
            case Way::Close:
                Click(*page, "bgImage/btn_close");
                break;
            case Way::Background:
                // The background is reached by a simulated tap on the screen and not by a button
                // path, so this case also goes through pointer input.
                engine::InputSimulator().Tap({40, 40});  // a corner, outside the panel
                break;
        }
        StepSeconds(1);
        EXPECT_EQ(LanguageMgr::GetInstance().GetSystemLanguage(), c.languageAfter);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_FALSE(ui().IsActive<UIChangeLanConfirm>());
    }
}

}  // namespace
