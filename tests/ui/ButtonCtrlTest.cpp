// The button binder: the shared click throttle, the owner page's view animation, the global press
// animation, rebinding, the click announcement and error reports.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/CrashlyticsMgr.h"
#include "ui/ButtonCtrl.h"
#include "ui/ButtonExtension.h"
#include "ui/LinkButton.h"
#include "ui/UIBase.h"
#include "ui/UIEvent.h"
#include "ui/UIFixture.h"

namespace {

// Stands in for an owner page with one bound button. The class name given here, the root name in
// the JSON template and the end of the asset path registered by the fixture are the same string
// and have to change together.
class ButtonPage final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "TestButtonPage";
    ButtonPage() : UIBase(kClassName) {
        m_pageType = PageType::Normal;
        m_bgScaleInOut = false;
        m_bgShadeInOut = false;
    }
    void RegisterComponents() override {
        // The handler is expected to run inside Press(): the page test reads `clicks` straight
        // after pressing, without stepping a frame.
        RegistBtnAndClick(
            "bgImage/btn_ok", [this](const std::string& name) { clicks.push_back(name); }, false);
    }
    std::vector<std::string> clicks;
};

// Builds the page as JSON, so no asset on disk is needed. The path bgImage/btn_ok has to match the
// one bound in RegisterComponents. The 0.3 s fade is long enough for a press one frame after
// showing to fall inside it, and is over well before the page test looks again 1 s later.
nlohmann::json ButtonPageTemplate() {
    return {{"name", "TestButtonPage"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
            {"components",
             {{{"type", "UIView"},
               {"fields",
                {{"showAnimation", "Fade"},
                 {"hideAnimation", "Fade"},
                 {"showDuration", 0.3},
                 {"hideDuration", 0.3}}}}}},
            {"children",
             {{{"name", "bgImage"},
               {"rect", {{"sizeDelta", {600, 600}}}},
               {"components", {{{"type", "Image"}}}},
               {"children",
                {{{"name", "btn_ok"},
                  {"rect", {{"sizeDelta", {200, 80}}}},
                  {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}}}}};
}

class ButtonCtrlTest : public UITest {
  protected:
    ButtonCtrlTest() {
        // The rule has to be in place before a test shows ButtonPage, because the page's layout
        // comes from it.
        engine().Service<engine::Assets>().AddRule("UIPage/TestButtonPage", [](std::string_view) {
            return std::optional<nlohmann::json>(ButtonPageTemplate());
        });
        QEventSystem::RegisterEvent(UIEvent::ClickBtn, this, &ButtonCtrlTest::OnClickBtn);
        // Breadcrumbs are kept only once the crash reporter is ready.
        engine::Platform::Get().crashReporter().CheckAndFixDependencies({});
        // The dependency check gets two frames before InitFinish. These frames also move the game
        // clock, so the times passed to StepTo are absolute and do not count from the start of the
        // test body.
        StepFrames(2);
        CrashlyticsMgr::GetInstance().InitFinish();
        root = &engine::GameObject::Create("panel", nullptr, true);
    }

    // The event system was given a pointer to this fixture, so the handler has to come off before
    // the object dies; a later click event would otherwise call into a destroyed test.
    ~ButtonCtrlTest() override {
        QEventSystem::UnRegisterEvent(UIEvent::ClickBtn, this, &ButtonCtrlTest::OnClickBtn);
    }
    void OnClickBtn(int32_t, const QEventSystem::Args& args) { announced.push_back(args.at(0).AsString()); }

    // Without a parent the button goes under `root`. The object's name matters, since it is what
    // handlers, announcements and breadcrumbs are compared against.
    engine::Button& NewButton(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject& go =
            engine::GameObject::Create(name, parent ? &parent->transform() : &root->transform(), true);
        go.AddComponent<engine::Image>();
        return go.AddComponent<engine::Button>();
    }
    // An empty path binds the button on the given transform itself. With `anim` false the handler
    // runs inside Press(); with `anim` true it waits for the press animation, unless `sync` is
    // also true.
    engine::Button* Bind(engine::Button& button, bool anim = false, bool sync = false) {
        return ButtonCtrl::RegistBtnAndClick(
            &button.transform(), "", [this](const std::string& name) { handled.push_back(name); }, nullptr,
            anim, sync);
    }
    // Steps until the game clock is past `t` seconds.
    void StepTo(double t) {
        // Moves in whole frames, so the clock may end up to one frame past `t`, and a time already
        // passed steps nothing. The 1e-9 absorbs rounding: a clock at 0.1999999999 counts as 0.2
        // and does not cost an extra frame.
        while (engine::Time::GameTime() < t - 1e-9)
            StepFrames(1);
    }
    const std::vector<std::string>& Breadcrumbs() { return CrashlyticsMgr::GetInstance().ButtonList(); }

    engine::GameObject* root = nullptr;
    std::vector<std::string> handled;
    std::vector<std::string> announced;
};

// A refused click does not restart the 0.1 s window. The click at 0.30 comes just 0.03 s after the
// refused one at 0.27, yet it passes because the last accepted click was at 0.20.
TEST_F(ButtonCtrlTest, OneClickPerTenthOfASecondOverAllButtons) {
    engine::Button& a = NewButton("btn_a");
    engine::Button& b = NewButton("btn_b");
    Bind(a);
    Bind(b);

    struct Step {
        double at;
        engine::Button* button;
        bool accepted;
    };
    const Step steps[] = {
        {0.05, &a, false},                                        // the first 0.1 s of play
        {0.20, &a, true},  {0.25, &a, false}, {0.27, &b, false},  // 0.05 and 0.07 after, any button
        {0.30, &b, true},                                         // 0.1 after the accepted click
        {0.45, &a, true},
    };
    size_t accepted = 0;
    for (const Step& step : steps) {
        StepTo(step.at);
        step.button->Press();
        if (step.accepted) ++accepted;
        // Comparing the running total after each step names the exact click that was wrongly let
        // through or dropped, which the final list alone would not show.
        EXPECT_EQ(handled.size(), accepted) << "click at " << step.at << " s";
    }
    EXPECT_EQ(handled, (std::vector<std::string>{"btn_a", "btn_b", "btn_a"}));
    EXPECT_EQ(announced, handled);
    // A breadcrumb is the button's name, a space and the page's name. These buttons belong to no
    // page, so the entry ends in the space; the page test below shows the full form.
    EXPECT_EQ(Breadcrumbs(), (std::vector<std::string>{"btn_a ", "btn_b ", "btn_a "}));
}

TEST_F(ButtonCtrlTest, BindingFindsTheTargetOrReportsNothing) {
    engine::Button& child = NewButton("btn_child");
    engine::GameObject::Create("no_button", &root->transform(), true);

    EXPECT_EQ(ButtonCtrl::RegistBtnAndClick(nullptr, "btn_child", {}), nullptr);
    EXPECT_EQ(ButtonCtrl::RegistBtnAndClick(&root->transform(), "btn_child", {}), &child);
    EXPECT_EQ(ButtonCtrl::RegistBtnAndClick(&child.transform(), "  ", {}), &child);  // blank: itself

    // Both failures return null, but they differ in the log: a path that leads to an object
    // without a button stays silent, while a path that leads nowhere leaves a warning containing
    // it.
    EXPECT_EQ(ButtonCtrl::RegistBtnAndClick(&root->transform(), "no_button", {}), nullptr);
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Warning, "no_button"))
        << "an object without a button is not logged";
    EXPECT_EQ(ButtonCtrl::RegistBtnAndClick(&root->transform(), "missing/path", {}), nullptr);
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "missing/path"));
}

TEST_F(ButtonCtrlTest, RebindingReplacesTheHandler) {
    engine::Button& button = NewButton("btn");
    std::vector<std::string> first;
    // The first binding reaches the button by path from the root and the second from the button's
    // own transform, so replacement has to go by the button and not by the arguments used to find
    // it.
    ButtonCtrl::RegistBtnAndClick(
        &root->transform(), "btn", [&](const std::string& n) { first.push_back(n); }, nullptr, false);
    Bind(button);
    // Clicks in the first 0.1 s of play are refused, so a test that expects its first click to
    // count has to move past that point.
    StepTo(0.2);
    button.Press();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(handled, (std::vector<std::string>{"btn"}));
    EXPECT_EQ(announced.size(), 1u) << "one announcement per click, not one per binding";
}

// One press animation runs at a time over all buttons. A press that meets a running one is
// dropped, not queued: b's handler has still not run at 0.6 s, long after a's animation ended.
TEST_F(ButtonCtrlTest, PressAnimationDelaysTheHandlerAndRefusesASecondOne) {
    engine::Button& a = NewButton("btn_a");
    engine::Button& b = NewButton("btn_b");
    Bind(a, true);
    Bind(b, true);

    StepTo(0.2);
    a.Press();
    EXPECT_TRUE(handled.empty()) << "the handler waits for the press animation";
    // 0.12 s after a's press is past the 0.1 s throttle but still inside a's animation, so the
    // animation is the one thing left that can refuse b.
    StepTo(0.32);
    b.Press();  // accepted by the throttle while a's animation still runs
    EXPECT_EQ(Breadcrumbs().size(), 2u) << "the refused animation still leaves its breadcrumb";
    StepTo(0.6);
    EXPECT_EQ(handled, (std::vector<std::string>{"btn_a"}));
    // The announcement goes out with the handler, not with the press, so b leaves a breadcrumb but
    // no announcement.
    EXPECT_EQ(announced, handled);
    EXPECT_EQ(a.transform().localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(ButtonCtrlTest, SyncRunsAtOnceAndADestroyedTargetIsNotInvoked) {
    engine::Button& sync = NewButton("btn_sync");
    engine::Button& gone = NewButton("btn_gone");
    Bind(sync, true, true);
    Bind(gone, true);

    StepTo(0.2);
    sync.Press();
    EXPECT_EQ(handled, (std::vector<std::string>{"btn_sync"}));
    // The wait also lets the first button's animation end. Otherwise the press on `gone` could be
    // refused by that animation, and the last check would pass without testing destruction.
    StepTo(0.6);
    EXPECT_EQ(handled.size(), 1u) << "a sync handler does not run again after the animation";

    gone.Press();
    // The target is destroyed while its handler is still waiting for the animation; stepping to
    // 1.0 s then gives the pending call ample time to show up if it was not dropped.
    engine::Destroy(&gone.gameObject());
    StepTo(1.0);
    EXPECT_EQ(handled.size(), 1u);
}

// The page's view animation is checked before the breadcrumb is written, so this refusal leaves no
// trace, unlike a refusal by the press animation. It still uses up the throttle's window.
TEST_F(ButtonCtrlTest, ClickDuringThePageViewAnimationIsIgnoredButTakesTheSlot) {
    engine::Button& other = NewButton("btn_other");
    Bind(other);
    StepTo(0.5);
    ui().ShowPage<ButtonPage>();
    StepFrames(1);
    auto* page = ui().GetPage<ButtonPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsPlayViewAni());
    auto* ok = page->GetWidget("btn_ok");
    ASSERT_NE(ok, nullptr) << "the bound button is a widget of the page";

    // The press time is kept because the page opens at a frame boundary; the later waits are
    // measured from the press itself.
    const double pressed = engine::Time::GameTime();
    ok->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(page->clicks.empty());
    EXPECT_TRUE(Breadcrumbs().empty());
    // 0.05 s is inside the 0.1 s window. No other click has been made in this test, so the ignored
    // one is the only click that can be holding `other` back.
    StepTo(pressed + 0.05);
    other.Press();
    EXPECT_TRUE(handled.empty()) << "the ignored click took the throttle's slot";

    StepTo(pressed + 1.0);
    ASSERT_FALSE(page->IsPlayViewAni());
    ok->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(page->clicks, (std::vector<std::string>{"btn_ok"}));
    EXPECT_EQ(Breadcrumbs().back(), "btn_ok TestButtonPage");
}

TEST_F(ButtonCtrlTest, HandlerErrorIsReportedAndRaisedAgain) {
    engine::GameObject& panel = engine::GameObject::Create("shop_panel", &root->transform(), true);
    engine::Button& button = NewButton("btn_buy", &panel);
    ButtonCtrl::RegistBtnAndClick(
        &panel.transform(), "btn_buy", [](const std::string&) { throw std::runtime_error("no stock"); },
        nullptr, false);
    StepTo(0.2);
    // No press animation is used here, so the handler runs inside Press() and its exception comes
    // out of that same call.
    EXPECT_THROW(button.Press(), std::runtime_error);

    const engine::CrashReporter& reporter = engine::Platform::Get().crashReporter();
    ASSERT_EQ(reporter.Reports().size(), 1u);
    EXPECT_EQ(reporter.Reports()[0].message, "no stock");
    const std::string* note = reporter.CustomKey("Error0");
    ASSERT_NE(note, nullptr);
    // Just the end of the note is compared: the name of the button's panel, then an empty last
    // field.
    EXPECT_TRUE(note->ends_with(" | shop_panel | ")) << *note;
    // The announcement follows the handler, so a handler that throws leaves the click unannounced.
    EXPECT_TRUE(announced.empty());
}

TEST_F(ButtonCtrlTest, LinkUnderlinesItsTextAndSharesItsCallbackWithTheIcon) {
    engine::GameObject& link = engine::GameObject::Create("link", &root->transform(), true);
    engine::GameObject& label = engine::GameObject::Create("Text", &link.transform(), true);
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Privacy policy";
    text.fontSize = 30;
    engine::Button& icon = NewButton("Icon", &link);
    auto& linkButton = link.AddComponent<LinkButton>();
    int clicks = 0;
    linkButton.SetButtonCallback([&] { ++clicks; });
    StepFrames(3);  // start, then the underline a frame later

    engine::Transform* underline = label.transform().Find("Underline");
    ASSERT_NE(underline, nullptr);
    const engine::Text* line = underline->gameObject().GetComponent<engine::Text>();
    // The probe measures one underscore at the label's font size. The expected count is the
    // label's width divided by that, rounded to the nearest whole number: widths of 200 and 15
    // would give 13.33, so 13 underscores.
    engine::Text probe;
    probe.fontSize = 30;
    probe.text = "_";
    const auto expected = static_cast<size_t>(std::nearbyint(text.preferredWidth() / probe.preferredWidth()));
    // Guards the comparison below, which would prove little if the measured widths gave a count of
    // zero or one.
    ASSERT_GE(expected, 2u);
    EXPECT_EQ(line->text, std::string(expected, '_'));

    // The test adds no Button to the label, so the one found here comes from LinkButton. Both
    // presses count although the clock does not move between them: link clicks do not go through
    // the shared throttle.
    label.GetComponent<engine::Button>()->Press();
    icon.Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonCtrlTest, FlowEffectKeepsACustomMaterialAndIsRemovedOnDisable) {
    engine::Button& plain = NewButton("btn_plain");
    engine::Button& custom = NewButton("btn_custom");
    // The material is compared by pointer later, so the custom image has to keep this very object
    // and not an equal copy.
    auto own = std::make_shared<engine::UIMaterial>("Gray", "Custom/UI/Gray");
    custom.gameObject().GetComponent<engine::Image>()->material = own;

    ButtonExtension::EnableFlowEffect(&plain, true);
    ButtonExtension::EnableFlowEffect(&custom, true);
    EXPECT_EQ(plain.gameObject().GetComponent<engine::Image>()->shaderName(), "Custom/UI/Flowlight");
    EXPECT_EQ(custom.gameObject().GetComponent<engine::Image>()->material, own);
    ButtonExtension::EnableFlowEffect(&plain, false);
    // Disabling leaves no material at all on the plain image, which is the state it had before the
    // effect was enabled.
    EXPECT_EQ(plain.gameObject().GetComponent<engine::Image>()->material, nullptr);
}

}  // namespace
