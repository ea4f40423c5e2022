// The hospital executable: boots the engine, loads the boot scene and runs.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/base/Log.h"
#include "engine/time/Engine.h"

namespace {

void PrintSummary(engine::Engine& engine) {
    const engine::Time& t = engine.time();
    std::cout << "hospital: headless run finished\n"
              << "  frames:      " << t.frameCount << "\n"
              << "  game time:   " << t.time << " s\n"
              << "  scene:       " << engine.scenes().activeScene().name() << "\n"
              << "  objects:     "
              << engine.scenes().activeScene().ObjectCount() + engine.scenes().persistentScene().ObjectCount()
              << "\n"
              << "  components:  " << engine.ComponentCount() << "\n";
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

    engine::Engine::Options engineOptions;
    engineOptions.fixedStep = true;
    engineOptions.seed = options.seed;
    engine::Engine engine(engineOptions);
    engine.scenes().CreateEmptyScene("Login");

    int64_t frames = 600;
    if (options.frames) frames = *options.frames;
    if (options.minutes) frames = static_cast<int64_t>(*options.minutes * 60.0 * 60.0 + 0.5);
    for (int64_t i = 0; i < frames && !engine.quitRequested(); ++i)
        engine.Step();
    engine.Quit();

    PrintSummary(engine);
    return 0;
}
