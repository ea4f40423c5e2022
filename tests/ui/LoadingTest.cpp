// The boot flow: the loading page fills its bar in two seconds, asks once for the hospital scene
// and closes when it is active; its title follows the language; analytics tell new players apart.
// The progress page follows the scene loader.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "core/FPSMonitor.h"
#include "core/Login.h"
#include "core/PlayerMgr.h"
#include "core/SceneManager.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "progression/HistoryMgr.h"
#include "progression/HistoryType.h"
#include "ui/UICameraRenderTexture.h"
#include "ui/UIFixture.h"
#include "ui/UILoading.h"
#include "ui/UILoadingProgress.h"

namespace {

// Scenes without content, except "Login", which holds the boot controller; every build is counted.
class CountingSceneLoader final : public engine::SceneLoader {
  public:
    // Only these three names exist here, and the boot flow's target "test03" must be one of them
    // for the request at the full bar to lead to a load.
    bool Exists(std::string_view name) const override {
        return name == "Login" || name == "test03" || name == "Empty";
    }
    // Success is reported for the empty scenes too, so a load of "test03" runs through and the
    // scene becomes active, which is what closes the loading page.
    bool Build(std::string_view name, engine::Scene&) override {
        ++builds[std::string(name)];
        if (name == "Login") engine::GameObject::Create("Login").AddComponent<Login>();
        return true;
    }
    std::map<std::string, int> builds;
};

// Common ground for the boot tests: the engine builds its scenes through the counting loader, and
// the player record exists before a page opens.
class LoadingTest : public UITest {
  protected:
    // The text starts in English; a test about another language sets it before it opens the page.
    LoadingTest() {
        engine().Service<engine::Assets>();
        // Default member initialisers run before this body, so `scenes` is already built although
        // it is declared last. The shared pointer leaves the fixture a handle on the counts after
        // the engine has taken the loader.
        engine().scenes().SetLoader(scenes);
        PlayerMgr::GetInstance().InitOrLoadData();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
    }

    // The game's scene manager holds the request (m_bLoading, m_curSceneName, m_nextSceneName);
    // engine().scenes() is the engine's own, where the builds are counted.
    Game::SceneManager& loader() { return Game::SceneManager::GetInstance(); }
    UILoading* page() { return ui().GetPage<UILoading>(); }
    // Needs a page whose widgets are bound: neither pointer is checked here, so StepUntilShown()
    // tests both before it calls.
    float Bar() { return page()->m_progressor->value(); }
    // operator[] adds a missing name with 0, so a scene that was never built reads as zero builds.
    int Builds(const std::string& scene) { return scenes->builds[scene]; }
    // Steps until the loading page is fully shown; the frames it took.
    int StepUntilShown() {
        // The cap of 120 frames is two seconds at 60 frames per second. Callers assert a result
        // below 120, so a page that never shows fails there instead of hanging the test.
        int frames = 0;
        while (!ui().IsActive<UILoading>() && frames < 120) {
            StepFrames(1);
            ++frames;
            // The page object can exist before its template is bound, hence the second check. The
            // frame on which the page becomes active is checked too, so the bar is still at 0 when
            // the caller starts to count.
            if (page() && page()->m_progressor) {
                EXPECT_EQ(Bar(), 0.0f) << "the bar waits for the show to end";
            }
        }
        return frames;
    }
    static size_t Events(const char* name) { return engine::Platform::Get().analytics().EventCount(name); }

    std::shared_ptr<CountingSceneLoader> scenes = std::make_shared<CountingSceneLoader>();
};

TEST_F(LoadingTest, BootFillsTheBarInTwoSecondsAsksOnceForTheHospitalAndClosesThere) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    ASSERT_LT(StepUntilShown(), 120);
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(FPSMonitor::GetInstance().runing) << "the watch is off while loading";
    EXPECT_FALSE(ui().IsActive<UICameraRenderTexture>())
        << "no frozen-scene backdrop behind the loading page";

    // Counts the frames from the shown page to the request. At 0.5 per second a frame adds 1/120,
    // so 120 frames fill the bar; the cap of 300 only ends the loop if no request comes.
    int frames = 0;
    while (!loader().m_bLoading && frames < 300) {
        StepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 120, 2) << "half the bar per second at 60 frames per second";
    EXPECT_NEAR(Bar(), 1.0f, 0.001f);
    EXPECT_TRUE(page()->m_loadingFinish);
    EXPECT_EQ(loader().m_nextSceneName, "test03");
    EXPECT_TRUE(ui().IsActive<UILoading>()) << "open until the hospital is there";

    // Leaves time for the load itself and for the page's close after it.
    StepSeconds(2);
    EXPECT_EQ(engine().scenes().activeScene().name(), "test03");
    EXPECT_EQ(Builds("test03"), 1);
    // The closed page can still be fetched, so its own flag is read.
    EXPECT_FALSE(page()->isOpen) << "the loaded hospital closes the page";
    EXPECT_TRUE(FPSMonitor::GetInstance().runing) << "hiding the page starts the watch";
    // Longer than the two seconds a fill takes: a bar that started over would ask again within
    // this time and raise the count to 2.
    StepSeconds(3);
    EXPECT_EQ(Builds("test03"), 1) << "asked exactly once";
}

TEST_F(LoadingTest, ATouchNeverClosesTheLoadingPage) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    ASSERT_LT(StepUntilShown(), 120);
    // Near one corner, at the centre and near the opposite corner. Press and release fall in
    // separate frames, so each touch is seen as held and then let go.
    for (const engine::Vector2 at :
         {engine::Vector2{40, 40}, engine::Vector2{540, 960}, engine::Vector2{1040, 1880}}) {
        engine::Input::Get().PointerDown(at);
        StepFrames(1);
        engine::Input::Get().PointerUp(at);
        StepFrames(1);
    }
    // About 0.6 s have passed since the page was shown, well short of the two seconds to a full
    // bar, so a page closed by now was not closed by the loaded hospital.
    StepSeconds(0.5);
    EXPECT_TRUE(ui().IsActive<UILoading>()) << "a touch on the loading page closed it";
    StepSeconds(2);
    EXPECT_EQ(Builds("test03"), 1) << "the bar still fills and asks for the hospital";
}

TEST_F(LoadingTest, ALongFrameFillsTheBarToOneAndStillAsks) {
    OpenPage<UILoading>();
    page()->m_progressor->SetValue(0.95f);
    // The frame adds 0.5 × 1/6 = 0.083 to 0.95, which makes 1.033, so the exact 1 below shows the
    // cap. At normal speed the bar would only reach 0.958.
    engine().time().timeScale = 10;  // one frame of 1/6 s
    StepFrames(1);
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(page()->m_loadingFinish);
    EXPECT_TRUE(loader().m_bLoading);
}

TEST_F(LoadingTest, ARefusedRequestLeavesTheBarFullAndIsNotRepeated) {
    // Set before the page opens, because the request goes out as soon as the bar is full.
    loader().m_curSceneName = "test03";  // the loader refuses the scene it is already in
    OpenPage<UILoading>();
    // One second more than the fill needs, so the refused request lies behind.
    StepSeconds(3);
    EXPECT_NEAR(Bar(), 1.0f, 0.001f);
    EXPECT_TRUE(page()->m_loadingFinish);
    EXPECT_TRUE(ui().IsActive<UILoading>());

    // Any name other than "test03" lifts the refusal; from here on, a repeated request would show
    // as a load or a build.
    loader().m_curSceneName = "Test";  // it would accept now, but the page does not ask again
    StepSeconds(2);
    EXPECT_FALSE(loader().m_bLoading);
    EXPECT_EQ(Builds("test03"), 0);
}

TEST_F(LoadingTest, TheTitleFollowsThePlayersLanguage) {
    struct Case {
        LanguageId lang;
        bool ch, tw, en;
    };
    // Japanese and Korean have no title picture of their own and fall back to the English one.
    for (const Case& c :
         {Case{LanguageId::ChineseTraditional, false, true, false},
          Case{LanguageId::ChineseSimplified, true, false, false},
          Case{LanguageId::English, false, false, true}, Case{LanguageId::Japanese, false, false, true},
          Case{LanguageId::Korean, false, false, true}}) {
        SCOPED_TRACE(engine::ToString(c.lang));
        LanguageMgr::GetInstance().SetSystemLanguage(c.lang);
        OpenPage<UILoading>();
        EXPECT_EQ(page()->logo_ch->gameObject().activeSelf(), c.ch);
        EXPECT_EQ(page()->logo_tw->gameObject().activeSelf(), c.tw);
        EXPECT_EQ(page()->logo_en->gameObject().activeSelf(), c.en);
        // Closed between the cases so that the next opening chooses the title for the new
        // language; the second lets the close finish.
        ui().ClosePage<UILoading>();
        StepSeconds(1);
    }
    // After the last case only the English title is active, so the search has to include inactive
    // objects (the `true`) to reach the other two texts.
    const auto title = [](engine::Image& logo) {
        return logo.gameObject().GetComponentInChildren<engine::Text>(true)->text;
    };
    EXPECT_EQ(title(*page()->logo_ch), "欢乐医院");
    EXPECT_EQ(title(*page()->logo_tw), "歡樂醫院");
    EXPECT_EQ(title(*page()->logo_en), "Happy Hospital");
}

TEST_F(LoadingTest, ANewPlayerIsRegisteredAndStartsLoading) {
    // The fixture's new record counts no created patient, which is what makes this player new.
    OpenPage<UILoading>();
    EXPECT_EQ(Events("register"), 1u);
    EXPECT_EQ(Events("start_loading"), 1u);
}

TEST_F(LoadingTest, APlayerWhoCreatedAPatientOnlyStartsLoading) {
    // The count must be there before the page opens, since both events are read right after the
    // opening.
    HistoryMgr::GetInstance().AddHistoryCount(HistoryType::CreatePatient, 1);
    OpenPage<UILoading>();
    EXPECT_EQ(Events("register"), 0u);
    EXPECT_EQ(Events("start_loading"), 1u);
}

TEST_F(LoadingTest, TheProgressPageFollowsALoadWithABarAndIsClamped) {
    UILoadingProgress* progress = OpenPage<UILoadingProgress>();
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(progress->m_progressor, nullptr);
    const auto value = [&] { return progress->m_progressor->value(); };

    Game::SceneManager::LoadScene("Empty", Game::LoadSceneType::LoadingBar);
    float seen = 0;
    // The value is sampled only while the load still runs, which keeps the final 1 out of `seen`.
    // A load not finished after 10 frames fails at the check for the full bar.
    for (int i = 0; i < 10 && loader().m_bLoading; ++i) {
        StepFrames(1);
        if (loader().m_bLoading) seen = std::max(seen, value());
    }
    EXPECT_GT(seen, 0.0f) << "fed on the frames of the load";
    EXPECT_LT(seen, 1.0f);
    EXPECT_EQ(value(), 1.0f) << "full once loaded";

    // One value beyond each end of the range 0 to 1.
    progress->SetValue(1.7f);
    EXPECT_EQ(value(), 1.0f);
    progress->SetValue(-0.2f);
    EXPECT_EQ(value(), 0.0f);
}

}  // namespace
