// The page manager and the page lifecycle: bands and orders, dim layers, the backdrop, shows and
// closes while animations run, page events and language switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/CrashlyticsMgr.h"
#include "ui/UICameraRenderTexture.h"
#include "ui/UIFixture.h"
#include "ui/UIRoot.h"

namespace {

using engine::Value;

// A page template: a root with a view that fades in and out over 0.2 s, a panel and a close button.
nlohmann::json PageTemplate(const std::string& name, bool animated) {
    // One name serves both directions. With "None" the view appears and vanishes at once, and the
    // 0.2 s durations have no effect.
    const char* animation = animated ? "Fade" : "None";
    return {{"name", name},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
            {"components",
             {{{"type", "Image"}, {"fields", {{"color", {0, 0, 0, 0}}}}},
              {{"type", "UIView"},
               {"fields",
                {{"showAnimation", animation},
                 {"hideAnimation", animation},
                 {"showDuration", 0.2},
                 {"hideDuration", 0.2}}}}}},
            {"children",
             {{{"name", "bgImage"},
               {"rect", {{"sizeDelta", {600, 600}}}},
               {"components", {{{"type", "Image"}}}},
               {"children",
                {{{"name", "btn_close"},
                  {"rect", {{"sizeDelta", {80, 80}}}},
                  {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}}}}};
}

// Turns the template arguments into the page's settings and counts the hooks the manager calls.
// Tests compare the counters to see whether a hook ran, how often, and whether it came before or
// after another.
template <PageType Band, bool Animated, bool Pop, bool Dim, bool Custom = false>
class TestPage : public UIBase {
  public:
    explicit TestPage(std::string_view name) : UIBase(name) {
        m_pageType = Band;
        m_bgScaleInOut = Pop;
        m_bgShadeInOut = Dim;
        m_customReadyEvent = Custom;
    }
    // The base refresh runs first, so the page behaves like a real one and the count rises only
    // once that work is done.
    void Refresh() override {
        UIBase::Refresh();
        ++refreshes;
    }
    void RegisterComponents() override { ++registered; }
    void OnLocalize() override { ++localized; }
    int refreshes = 0;
    int registered = 0;
    int localized = 0;
};

// The class name doubles as the page's registry key and the last part of its template path, so it
// must start with "Test" for the fixture's asset rule to answer.
struct TestNormalA final : TestPage<PageType::Normal, false, false, false> {
    static constexpr std::string_view kClassName = "TestNormalA";
    TestNormalA() : TestPage(kClassName) {}
};
struct TestNormalB final : TestPage<PageType::Normal, false, false, false> {
    static constexpr std::string_view kClassName = "TestNormalB";
    TestNormalB() : TestPage(kClassName) {}
};
// Its 0.2 s fade leaves time to catch the page between opening and being active.
struct TestFading final : TestPage<PageType::Normal, true, false, false> {
    static constexpr std::string_view kClassName = "TestFading";
    TestFading() : TestPage(kClassName) {}
};
struct TestPopA final : TestPage<PageType::PopUp, false, true, true> {
    static constexpr std::string_view kClassName = "TestPopA";
    TestPopA() : TestPage(kClassName) {}
};
struct TestPopB final : TestPage<PageType::PopUp, false, true, true> {
    static constexpr std::string_view kClassName = "TestPopB";
    TestPopB() : TestPage(kClassName) {}
};
struct TestHolding final : TestPage<PageType::Holding, false, false, false> {
    static constexpr std::string_view kClassName = "TestHolding";
    TestHolding() : TestPage(kClassName) {}
};
struct TestCustom final : TestPage<PageType::Normal, true, false, false, true> {
    static constexpr std::string_view kClassName = "TestCustom";
    TestCustom() : TestPage(kClassName) {}
};
// Pairs custom readiness with a view that appears at once, the case where the view is shown before
// the page has been refreshed.
struct TestCustomAtOnce final : TestPage<PageType::Holding, false, false, false, true> {
    static constexpr std::string_view kClassName = "TestCustomAtOnce";
    TestCustomAtOnce() : TestPage(kClassName) {}
};
// Has no band of its own. The manager reports this as an error and places the page under the Fixed
// canvas.
struct TestNoBand final : TestPage<PageType::Null, false, false, false> {
    static constexpr std::string_view kClassName = "TestNoBand";
    TestNoBand() : TestPage(kClassName) {}
};

class UIManagerTest : public UITest {
  protected:
    UIManagerTest() {
        engine().Service<engine::Assets>().AddRule("UIPage/Test", [](std::string_view path) {
            // Cuts the path after its first slash: "UIPage/TestPopA" becomes "TestPopA".
            const std::string name(path.substr(path.find('/') + 1));
            // Whether a template fades is decided here by name, so a new fading test page has to
            // be added to this condition as well.
            const bool animated = name == "TestFading" || name == "TestCustom";
            return std::optional<nlohmann::json>(PageTemplate(name, animated));
        });
    }

    // No page gives -1, which cannot be mistaken for a real order, as bands start at zero or
    // above.
    static int32_t OrderOf(const UIBase* page) { return page ? page->GetSortingOrder() : -1; }
    // Searches the page's band for the first visible dim layer and returns its order, or -1 if
    // there is none. It goes by band and not by page, so the answer is clear only while one layer
    // of that band is visible.
    int32_t LayerOrderOf(const UIBase* page) {
        engine::Transform* band = ui().GetBandCanvas(page->m_pageType);
        for (int i = 0; band && i < band->childCount(); ++i) {
            engine::GameObject& child = band->GetChild(i)->gameObject();
            auto* view = child.GetComponent<engine::UIView>();
            if (view && view->viewName == "BgLayer" && view->IsVisible()) return view->canvas().sortingOrder;
        }
        return -1;
    }
};

TEST_F(UIManagerTest, PagesOfOneBandStackFourApartWithTheirDimLayerTwoBelow) {
    auto* a = OpenPage<TestPopA>();
    ASSERT_NE(a, nullptr);
    // The PopUp band begins at 4000. The dim layer sits two below its page at 3998, and the next
    // page takes 4004, which leaves room for its own layer at 4002, above the first page.
    EXPECT_EQ(OrderOf(a), 4000);
    EXPECT_EQ(LayerOrderOf(a), 3998);
    auto* b = OpenPage<TestPopB>();
    EXPECT_EQ(OrderOf(b), 4004);

    // A page shown again comes to the top of its band at once, without a new show.
    auto* n1 = OpenPage<TestNormalA>();
    auto* n2 = OpenPage<TestNormalB>();
    EXPECT_EQ(OrderOf(n1), 2000);
    EXPECT_EQ(OrderOf(n2), 2004);
    const int before = n1->refreshes;
    // No frame is stepped after this call, so the refresh and the new order must come from the
    // call itself. The order is the band's highest plus four: 2004 + 4 = 2008.
    ui().ShowPage<TestNormalA>();
    EXPECT_EQ(n1->refreshes, before + 1);
    EXPECT_EQ(OrderOf(n1), 2008);
    EXPECT_EQ(ui().GetShowPageMaxOrder(PageType::Normal), 2008);
    // A band with no page shown answers 0 and not its starting order.
    EXPECT_EQ(ui().GetShowPageMaxOrder(PageType::Guide), 0);
}

TEST_F(UIManagerTest, PagesAreParentedUnderTheirBandCanvas) {
    auto* holding = OpenPage<TestHolding>();
    EXPECT_EQ(holding->transform->parent(), ui().GetBandCanvas(PageType::Holding));
    auto* noBand = OpenPage<TestNoBand>();
    EXPECT_EQ(noBand->transform->parent(), ui().GetBandCanvas(PageType::Fixed));
    ExpectError(" pageOrderType = Null");
    // Each band canvas sorts at its band's order.
    EXPECT_EQ(ui().GetBandCanvas(PageType::PopUp)->gameObject().GetComponent<engine::Canvas>()->sortingOrder,
              4000);
}

TEST_F(UIManagerTest, FirstShowCallsBackBeforeTheFirstRefreshAndOnceBound) {
    std::vector<std::string> seen;
    // The cast holds because the callback receives the page of the class asked for. It writes down
    // the counters at that moment, since they will have moved on by the time the test can look.
    ui().ShowPage<TestNormalA>({}, [&](UIBase* page) {
        auto* a = static_cast<TestNormalA*>(page);
        seen.push_back("callback registered=" + std::to_string(a->registered) + " refreshes=" +
                       std::to_string(a->refreshes) + " awake=" + std::to_string(a->m_initFinish));
    });
    EXPECT_TRUE(seen.empty()) << "the template loads in a later frame";
    StepFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "callback registered=1 refreshes=0 awake=1");
    // The first refresh comes one frame after the callback, which gives a caller the chance to
    // prepare the page before it is filled.
    StepFrames(1);
    EXPECT_EQ(ui().GetPage<TestNormalA>()->refreshes, 1);
}

TEST_F(UIManagerTest, ShowRequestsDuringTheTemplateLoadAreKeptNotDropped) {
    int calls = 0;
    ui().ShowPage<TestPopA>(Value(1), [&](UIBase*) { ++calls; });
    // Arrives while the first request is still waiting for the template. Both callbacks run, the
    // later data wins with 2, and the components are registered once because only one page is
    // created.
    ui().ShowPage<TestPopA>(Value(2), [&](UIBase*) { ++calls; });
    StepSeconds(1);
    EXPECT_EQ(calls, 2);
    auto* page = ui().GetPage<TestPopA>();
    EXPECT_TRUE(page->IsActive());
    EXPECT_EQ(page->m_pageData.AsInt(), 2);
    EXPECT_EQ(page->registered, 1);
}

TEST_F(UIManagerTest, CloseDuringTheShowAnimationIsIgnored) {
    PageEventLog log;
    ui().ShowPage<TestFading>();
    // Two frames are enough for the template to load and the fade to begin, but far less than its
    // 0.2 s. The page is therefore open yet not active.
    StepFrames(2);
    auto* page = ui().GetPage<TestFading>();
    ASSERT_TRUE(page->IsPlayViewAni());
    EXPECT_FALSE(page->IsActive());
    bool closed = false;
    ui().ClosePage(std::string(TestFading::kClassName), [&] { closed = true; });
    StepSeconds(1);
    EXPECT_FALSE(closed) << "a close of a page that is not active does nothing, its callback included";
    EXPECT_TRUE(page->IsActive());

    // The same request succeeds once the show has ended. The early one was dropped and not queued,
    // so a caller must ask again.
    ui().ClosePage(std::string(TestFading::kClassName), [&] { closed = true; });
    StepSeconds(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(page->IsActive());
    // Closing switches off the canvas and keeps the object, which is why the page can still be
    // inspected here.
    EXPECT_FALSE(page->gameObject->GetComponent<engine::Canvas>()->enabled());
}

TEST_F(UIManagerTest, PopPagesGrowShrinkAndSendTheirEvents) {
    PageEventLog log;
    ui().ShowPage<TestPopA>(Value("data"));
    StepFrames(2);
    auto* page = ui().GetPage<TestPopA>();
    EXPECT_LT(page->transform->localScale().x, 1.0f) << "it grows from nothing";
    StepSeconds(1);
    EXPECT_EQ(page->transform->localPosition().x, 0.0f) << "back from its parking place off screen";
    EXPECT_EQ(page->transform->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(log.events, (std::vector<std::string>{"OpenPage TestPopA", "UIViewOpened TestPopA"}));

    std::vector<Value> closeArgs;
    // Copies the event's arguments out, because they are checked only after the closing animation.
    // It lives on the stack and so has to be unregistered before the test ends.
    struct Listener {
        std::vector<Value>* out;
        void On(int32_t, const QEventSystem::Args& args) { *out = args; }
    } listener{&closeArgs};
    QEventSystem::RegisterEvent(UIEvent::ClosePage, &listener, &Listener::On);
    page->CloseMe();
    // The open flag drops at once, while the page is still shrinking; ClosePage and the final zero
    // scale are checked a second later.
    EXPECT_FALSE(page->isOpen);
    StepSeconds(1);
    // The first argument is the page name, the one PageEventLog prints, and the second is the page
    // data.
    ASSERT_EQ(closeArgs.size(), 2u);
    EXPECT_EQ(closeArgs[1].AsString(), "data") << "ClosePage carries the data of the show that opened it";
    EXPECT_EQ(page->transform->localScale(), engine::Vector3(0, 0, 1));
    QEventSystem::UnRegisterEvent(UIEvent::ClosePage, &listener, &Listener::On);
}

TEST_F(UIManagerTest, CustomReadyPagesAnnounceReadinessWhenTheirViewIsShown) {
    PageEventLog log;
    // Showing a Normal page also opens the backdrop, whose events land in the same log. Keeping
    // only entries that end in this page's name leaves the order under test.
    auto ofPage = [&] {
        std::vector<std::string> mine;
        for (const std::string& e : log.events)
            if (e.ends_with(" TestCustom")) mine.push_back(e);
        return mine;
    };
    ui().ShowPage<TestCustom>();
    StepFrames(2);
    // After two frames the fade is still running, so the page has been announced as open but not
    // yet as ready.
    EXPECT_EQ(ofPage(), (std::vector<std::string>{"OpenPage TestCustom"}));
    StepSeconds(1);
    EXPECT_EQ(ofPage(), (std::vector<std::string>{"OpenPage TestCustom", "UIViewOpened TestCustom"}));
}

// A view without an animation is shown at once, before the page's first refresh has filled it: its
// readiness waits for that refresh (a tutorial step waiting for the page points into its content).
TEST_F(UIManagerTest, APageShownAtOnceIsReadyOnlyAfterItsFirstRefresh) {
    // Static because the listener's handler is a static function with no object to hold the
    // result. It is set to -1 before each show, so a missing event cannot pass on an old value.
    static int refreshesWhenReady = -1;
    struct Listener {
        static void On(int32_t, const QEventSystem::Args& args) {
            if (args.empty() || args[0].AsString() != TestCustomAtOnce::kClassName) return;
            refreshesWhenReady = UIManager::GetInstance().GetPage<TestCustomAtOnce>()->refreshes;
        }
    };
    QEventSystem::RegisterEvent(UIEvent::UIViewOpened, &Listener::On);
    // The page object survives its close, so its refresh count goes on from 1 to 2. Readiness sent
    // too early would read 0 in the first round and 1 in the second.
    for (int show = 1; show <= 2; ++show) {
        SCOPED_TRACE(show);
        refreshesWhenReady = -1;
        ui().ShowPage<TestCustomAtOnce>();
        StepSeconds(1);
        EXPECT_EQ(refreshesWhenReady, show) << "ready once, after this show's first refresh";
        ui().ClosePage<TestCustomAtOnce>();
        StepSeconds(1);
    }
    QEventSystem::UnRegisterEvent(UIEvent::UIViewOpened, &Listener::On);
}

TEST_F(UIManagerTest, NormalPagesBringTheBackdropAndTheLastOneClosedTakesItAway) {
    OpenPage<TestPopA>();
    OpenPage<TestHolding>();
    EXPECT_FALSE(ui().IsActive<UICameraRenderTexture>());
    OpenPage<TestNormalA>();
    EXPECT_TRUE(ui().IsActive<UICameraRenderTexture>());
    // Order 0 puts the backdrop beneath the Normal pages, which begin at 2000.
    EXPECT_EQ(OrderOf(ui().GetPage<UICameraRenderTexture>()), 0);

    // Closing a Normal page while another is still in its show animation closes the backdrop.
    ui().ShowPage<TestFading>();
    // After two frames TestFading is not active yet, so TestNormalA counts as the last active
    // Normal page when it closes.
    StepFrames(2);
    ui().ClosePage<TestNormalA>();
    StepSeconds(1);
    EXPECT_FALSE(ui().IsActive<UICameraRenderTexture>());
}

TEST_F(UIManagerTest, DimLayerHidesItsCallbackAtOnceAndFadesOut) {
    auto* page = OpenPage<TestPopA>();
    bool called = false;
    ui().HideBgLayer(*page, [&] { called = true; });
    // Checked without stepping a frame: the callback runs inside HideBgLayer and does not wait for
    // the fade, so it must not assume that the layer is gone.
    EXPECT_TRUE(called);
    StepSeconds(1);
    EXPECT_EQ(LayerOrderOf(page), -1) << "the layer's view is hidden once the fade ends";
}

TEST_F(UIManagerTest, LanguageSwitchReachesEveryCreatedPageOpenOrClosed) {
    QEventSystem::SendEvent(GameEvent::SwitchLanguage, {Value("")});  // no page yet: nothing
    auto* a = OpenPage<TestNormalA>();
    auto* b = OpenPage<TestPopA>();
    // Closed but still created, this page must be localised too, or it would show the old language
    // when opened again.
    b->CloseMe();
    StepSeconds(1);
    QEventSystem::SendEvent(GameEvent::SwitchLanguage, {Value("")});
    EXPECT_EQ(a->localized, 1);
    EXPECT_EQ(b->localized, 1);
}

TEST_F(UIManagerTest, TouchReleasedOnTheRootClosesButNotOnAWidget) {
    auto* page = OpenPage<TestPopA>();
    // The touch handler gets the object under the finger. Only the page's own root closes the
    // page, so the button's object leaves it open here.
    page->OnTouchUp(&page->transform->Find("bgImage/btn_close")->gameObject());
    StepSeconds(1);
    EXPECT_TRUE(page->IsActive());
    page->OnTouchUp(page->gameObject.Get());
    StepSeconds(1);
    EXPECT_FALSE(page->IsActive());
}

TEST_F(UIManagerTest, EveryPageShownLeavesACrashBreadcrumbByClassOrByName) {
    engine::Platform::Get().crashReporter().CheckAndFixDependencies({});
    StepFrames(2);
    CrashlyticsMgr::GetInstance().InitFinish();
    // This is a reference to the live list, so the later checks see breadcrumbs added after this
    // line.
    const std::vector<std::string>& crumbs = CrashlyticsMgr::GetInstance().OpenPageList();

    ui().ShowPage<TestNormalA>();
    EXPECT_TRUE(crumbs.empty()) << "none while the template loads: the page is not shown yet";
    StepSeconds(1);
    // Registering a factory lets a page be opened by its name alone. It is done before the first
    // show by name, when no such page exists yet.
    ui().RegisterPageClass("TestPopA", [] { return std::make_unique<TestPopA>(); });
    ui().ShowPage(std::string("TestPopA"));
    StepSeconds(1);
    ui().ShowPage(std::string("TestPopA"));  // shown again, by name, from the page it already is
    // The backdrop wakes the game manager, whose title manager opens the title page.
    EXPECT_EQ(crumbs, (std::vector<std::string>{"TestNormalA", "UICameraRenderTexture", "UIRoleTitle",
                                                "TestPopA", "TestPopA"}));
    EXPECT_FALSE(ui().CanShowPage("NoSuchPage"));
    EXPECT_TRUE(ui().CanShowPage("TestPopA"));
}

TEST_F(UIManagerTest, RegistryAnswersNeutrallyAndRefusesDuplicates) {
    OpenPage<TestNormalA>();
    // The name is already taken, so the second instance is refused with an error in the log and
    // the page that is open stays registered.
    ui().AddPage(std::string(TestNormalA::kClassName), std::make_unique<TestNormalA>());
    ExpectError("TestNormalA 已存在");
    ui().DeletePage("NoSuchPage");
    ExpectError("NoSuchPage 不存在");
    // Lookups that find nothing return null without an error, whereas deleting or showing an
    // unknown page is logged.
    EXPECT_EQ(ui().GetPage(""), nullptr);
    EXPECT_EQ(ui().GetWidget("NoSuchPage", "btn_close"), nullptr);
    ui().ShowPage(std::string("NoSuchPage"));
    ExpectError("UIManager: no page class named \"NoSuchPage\"");
    EXPECT_EQ(ui().GetPage("NoSuchPage"), nullptr);

    ui().LockUI(true);
    EXPECT_TRUE(ui().IsLocking());
    ui().LockUI(false);
    EXPECT_FALSE(ui().IsLocking());
}

}  // namespace
