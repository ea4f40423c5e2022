// The hospital executable: boots the engine into the boot scene "Login", which loads the hospital
// scene, plays the asked frames, quits through the application's quit path (which saves) and prints
// a summary of the player's state.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "core/PlayerData.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/RegisterGameComponentTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StorePaths.h"
#include "engine/render/sdl/SdlApp.h"
#include "engine/scene/Engine.h"
#include "localisation/LanguageMgr.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kBootScene = "Login";

// The data folder of the store, the log and the local records.
std::optional<std::filesystem::path> DataFolder(const std::string& saveDir) {
    auto folder = engine::StorePaths::Folder(saveDir);
    if (!folder) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    engine::log::OpenFile((*folder / "hospital.log").string());
    return folder;
}

// Read from the record as it was saved: nothing here may add to it.
int32_t CreatedPatients(const PlayerData& data) {
    const auto& counters = data.achieve.allAchieve;
    if (!counters) return 0;
    const int32_t* count = counters->Find(HistoryType::CreatePatient);
    return count ? *count : 0;
}

void PrintPlayer(engine::KeyValueStore& store) {
    if (!PlayerMgr::HasInstance() || !PlayerMgr::GetInstance().HasData()) {
        std::cout << "  player:      no record loaded\n";
        return;
    }
    const PlayerData& data = PlayerMgr::GetInstance().GetData();
    const std::string key(PlayerMgr::kStoreKey);
    const size_t saved = store.HasKey(key) ? store.GetString(key).size() : 0;
    // The game's own words beside the figures, in the player's language.
    LanguageMgr& texts = LanguageMgr::GetInstance();
    std::cout << "  language:    " << texts.GetLanguageText("kq_settings04") << "\n"
              << "  gold:        " << data.gold << " " << texts.GetLanguageText("h_item_01") << "\n"
              << "  diamonds:    " << data.diamond << " " << texts.GetLanguageText("h_item_02") << "\n"
              << "  level:       " << texts.GetLanguageText("h_level_num") << " " << data.playerLv << "\n"
              << "  experience:  " << data.playerExp << "\n"
              << "  happiness:   " << data.happy << "\n"
              << "  cleanliness: " << data.clean << "\n"
              << "  patients:    " << CreatedPatients(data) << " created\n"
              << "  play time:   " << data.GameRunTime << " s\n"
              << "  save record: " << saved << " bytes\n";
}

// The pages opened during the run, in the order they first opened.
class PageLog {
  public:
    PageLog() { QEventSystem::RegisterEvent(UIEvent::OpenPage, this, &PageLog::OnOpenPage); }
    ~PageLog() { QEventSystem::UnRegisterEvent(UIEvent::OpenPage, this, &PageLog::OnOpenPage); }
    PageLog(const PageLog&) = delete;
    PageLog& operator=(const PageLog&) = delete;

    void OnOpenPage(int32_t, const QEventSystem::Args& args) {
        if (args.empty() || !args[0].IsString()) return;
        const std::string& name = args[0].AsString();
        if (std::find(opened.begin(), opened.end(), name) == opened.end()) opened.push_back(name);
    }
    std::vector<std::string> opened;
};

std::string JoinNames(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

void PrintPages(const PageLog& pages) {
    std::vector<std::string> open;
    if (UIManager::HasInstance())
        for (const UIBase* page : UIManager::GetInstance().AllPages())
            if (page->IsActive()) open.push_back(page->GetPageName());
    std::cout << "  pages:       " << JoinNames(pages.opened) << "\n"
              << "  open pages:  " << JoinNames(open) << "\n";
}

void PrintSummary(engine::Engine& engine, const std::string& storePath, const PageLog& pages) {
    const engine::Time& t = engine.time();
    std::cout << "hospital: headless run finished\n"
              << "  frames:      " << t.frameCount << "\n"
              << "  game time:   " << t.time << " s\n"
              << "  scene:       " << engine.scenes().activeScene().name() << "\n"
              << "  objects:     "
              << engine.scenes().activeScene().ObjectCount() + engine.scenes().persistentScene().ObjectCount()
              << "\n"
              << "  components:  " << engine.ComponentCount() << "\n";
    PrintPlayer(engine::Platform::Get().store());
    PrintPages(pages);
    std::cout << "  save store:  " << (storePath.empty() ? "none" : storePath) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "hospital: " << parsed.error << "\n" << app::HelpText();
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::cout << app::HelpText();
        return 0;
    }

    // A window runs on real time; headless runs and screenshots step fixed frames.
    const bool windowed = options.screenshot.empty() && !options.headless && engine::sdl::HasDisplay();
    engine::Engine::Options engineOptions;
    engineOptions.fixedStep = !windowed;
    engineOptions.seed = options.seed;
    engine::Engine engine(engineOptions);
    const auto folder = DataFolder(options.saveDir);
    if (!folder) {
        std::cerr << "hospital: no folder for the save store: set --save-dir, XDG_DATA_HOME or HOME\n";
        return 1;
    }
    const std::string storePath = (*folder / engine::StorePaths::kFileName).string();
    engine::PlatformSettings platform;
    platform.dataFolder = folder;
    engine::Platform::Get().Configure(std::move(platform));
    engine.Service<engine::Assets>();  // installs the scene loader
    RegisterGameComponentTypes();
    PageLog pages;
    if (!engine.scenes().LoadScene(kBootScene)) {
        std::cerr << "hospital: the boot scene '" << kBootScene << "' cannot be loaded\n";
        return 1;
    }

    std::optional<int64_t> asked = options.frames;
    if (options.minutes) asked = static_cast<int64_t>(*options.minutes * 60.0 * 60.0 + 0.5);
    if (!options.screenshot.empty()) {
        engine::sdl::ScreenshotOptions shot;
        shot.frames = asked.value_or(5);
        const bool written = engine::sdl::RenderScreenshot(engine, options.screenshot, shot);
        engine.Quit();
        engine::Platform::Get().store().Flush();
        if (!written) std::cerr << "hospital: the screenshot could not be written\n";
        return written ? 0 : 1;
    }
    if (windowed) {
        engine::sdl::WindowOptions window;
        window.maxFrames = asked.value_or(0);
        const int result = engine::sdl::RunWindow(engine, window);
        if (!engine.quitRequested()) engine.Quit();  // closing the window ran the quit hooks already
        engine::Platform::Get().store().Flush();
        return result;
    }

    const int64_t frames = asked.value_or(600);
    for (int64_t i = 0; i < frames && !engine.quitRequested(); ++i)
        engine.Step();
    engine.Quit();  // the root object saves the record
    engine::Platform::Get().store().Flush();

    PrintSummary(engine, storePath, pages);
    return 0;
}
