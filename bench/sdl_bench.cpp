// The cost of drawing a frame with the window backend into an offscreen surface of 1080 x 1920 and
// of 540 x 960 pixels (the software renderer, the worst case): a page of 60 widgets (panels, buttons with
// captions, filled bars, texts with rich-text colours), and a hospital of 200 walking characters among
// floors, rooms and furniture. Reported as milliseconds per frame; "raster/frame" counts texts rasterised per
// frame in the steady state (0: every unchanged text comes from the cache).

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/BuiltinTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/camera/Camera.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

GameObject& NewRect(const std::string& name, engine::Transform& parent, Vector2 size, Vector2 at) {
    GameObject& go = GameObject::Create(name, &parent, true);
    go.rectTransform()->sizeDelta = size;
    go.rectTransform()->anchoredPosition = at;
    return go;
}

// 60 widgets: 15 panels, 15 buttons with a caption each (30), 15 filled bars. Returns the captions.
std::vector<engine::Text*> BuildPage() {
    std::vector<engine::Text*> captions;
    GameObject& root = GameObject::Create("UIRoot", nullptr, true);
    root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::UIScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    for (int i = 0; i < 15; ++i) {
        const float y = 840 - static_cast<float>(i) * 120;
        auto& panel = NewRect(fmt::format("panel{}", i), root.transform(), {1000, 110}, {0, y});
        panel.AddComponent<engine::Image>().color = {0.2f, 0.3f, 0.5f, 1};
        auto& button = NewRect("button", panel.transform(), {260, 90}, {340, 0});
        button.AddComponent<engine::Image>().color = {0.9f, 0.5f, 0.2f, 1};
        button.AddComponent<engine::Button>();
        auto& caption =
            NewRect("caption", button.transform(), {240, 80}, {0, 0}).AddComponent<engine::Text>();
        caption.text = i % 2 ? "Upgrade" : "升级 <color=#ff0000ff>500</color>";
        caption.fontSize = 36;
        caption.alignment = engine::TextAnchor::MiddleCenter;
        captions.push_back(&caption);
        auto& bar = NewRect("bar", panel.transform(), {500, 30}, {-150, 0}).AddComponent<engine::Image>();
        bar.type = engine::ImageType::Filled;
        bar.fillMethod = engine::FillMethod::Horizontal;
        bar.fillAmount = static_cast<float>(i) / 15.0f;
        bar.color = {0.3f, 0.9f, 0.4f, 1};
    }
    return captions;
}

// The render and UI headers both name a Material: the renderer comes from the type registry.
void AddMeshRenderer(GameObject& go) {
    go.AddComponent(engine::ComponentTypes::Find("MeshRenderer")->Create());
}

std::vector<engine::Transform*> BuildHospital(int characters) {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 50, 0});
    cam.transform().SetEulerAngles({90, 0, 0});
    cam.AddComponent<engine::Camera>().orthographicSize = 16;
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 5; ++z) {
            auto& floor = GameObject::Create("Floor").AddComponent<engine::NavMeshFloor>();
            floor.size = {4.5f, 6.5f};
            floor.transform().SetPosition(
                {-7.5f + 5.0f * static_cast<float>(x), 0, -13 + 6.5f * static_cast<float>(z)});
        }
    const int department = engine::LayerMask::NameToLayer("Department");
    for (int i = 0; i < 12; ++i) {
        GameObject& room = GameObject::Create(fmt::format("Room{}", i));
        room.SetLayer(department);
        room.transform().SetPosition(
            {-6 + 4.0f * static_cast<float>(i % 4), 0, -10 + 7.0f * static_cast<float>(i / 4)});
        room.AddComponent<engine::BoxCollider>().size({3.5f, 1, 5});
        for (int k = 0; k < 3; ++k) {
            GameObject& bed = GameObject::Create("Bed", &room.transform());
            bed.transform().SetLocalPosition({-1 + static_cast<float>(k), 0, 1.5f});
            bed.AddComponent<engine::MeshFilter>().sharedMesh({"Bed", {0.8f, 1, 1.6f}});
            AddMeshRenderer(bed);
        }
    }
    std::vector<engine::Transform*> walkers;
    for (int i = 0; i < characters; ++i) {
        GameObject& npc = GameObject::Create(fmt::format("Npc_Kind{}_{}", i % 6, i));
        npc.AddComponent<engine::CharacterController>().radius(0.35f);
        GameObject& body = GameObject::Create("Body", &npc.transform());
        AddMeshRenderer(body);
        walkers.push_back(&npc.transform());
    }
    return walkers;
}

void Walk(const std::vector<engine::Transform*>& walkers, int frame) {
    for (size_t i = 0; i < walkers.size(); ++i) {
        const float a = static_cast<float>(frame) * 0.02f + static_cast<float>(i);
        walkers[i]->SetPosition({std::sin(a) * 8, 0, std::cos(a * 0.7f) * 14});
        walkers[i]->SetEulerAngles({0, a * 57.0f, 0});
    }
}

// The picture is range(0) x range(1) pixels: the full screen, or the window's default size.
struct Setup {
    engine::Engine engine;
    engine::sdl::SdlBackend* backend = nullptr;
    explicit Setup(const benchmark::State& state) {
        engine::RegisterEngineTypes();
        engine.scenes().CreateEmptyScene("Bench");
        engine.Service<engine::Assets>();
        backend = &engine.Service<engine::sdl::SdlBackend>();
        backend->AttachOffscreen(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    }
};

// The time per iteration is the time per frame (the frame's updates and canvas pass included).
void Report(benchmark::State& state, engine::sdl::SdlBackend& backend, int64_t rasterBefore) {
    state.counters["raster/frame"] = static_cast<double>(backend.textCache()->rasterized() - rasterBefore) /
                                     static_cast<double>(state.iterations());
}

void BM_DrawPageOf60Widgets(benchmark::State& state) {
    Setup s(state);
    BuildPage();
    s.engine.StepFrames(2);
    const int64_t before = s.backend->textCache()->rasterized();
    for (auto _ : state)
        s.engine.Step();
    Report(state, *s.backend, before);
}
BENCHMARK(BM_DrawPageOf60Widgets)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The size a best-fit label is drawn at, asked as each draw asks it, for 15 captions: range(2) 0
// with the texts unchanged (the size found before is used), 1 with every text changed each time
// (the size is searched again, as while a counter runs).
void BM_BestFitOf15Captions(benchmark::State& state) {
    Setup s(state);
    const std::vector<engine::Text*> labels = BuildPage();
    for (engine::Text* caption : labels) {
        caption->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
        caption->resizeTextMinSize = 10;
    }
    s.engine.StepFrames(2);
    const bool changing = state.range(2) != 0;
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < labels.size(); ++i) {
            if (changing)
                labels[i]->text =
                    fmt::format("A long caption, {} patients cured today", frame + static_cast<int64_t>(i));
            benchmark::DoNotOptimize(labels[i]->shownFontSize());
        }
    }
}
BENCHMARK(BM_BestFitOf15Captions)->Args({540, 960, 0})->Args({540, 960, 1})->Unit(benchmark::kMicrosecond);

void BM_DrawHospitalOf200Characters(benchmark::State& state) {
    Setup s(state);
    const auto walkers = BuildHospital(200);
    s.engine.StepFrames(2);
    const int64_t before = s.backend->textCache()->rasterized();
    int frame = 0;
    for (auto _ : state) {
        Walk(walkers, ++frame);
        s.engine.Step();
    }
    Report(state, *s.backend, before);
}
BENCHMARK(BM_DrawHospitalOf200Characters)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same frames without drawing: what the frame costs the game itself.
void BM_HospitalOf200CharactersUndrawn(benchmark::State& state) {
    Setup s(state);
    const auto walkers = BuildHospital(200);
    s.backend->SetDrawing(false);
    s.engine.StepFrames(2);
    int frame = 0;
    for (auto _ : state) {
        Walk(walkers, ++frame);
        s.engine.Step();
    }
}
BENCHMARK(BM_HospitalOf200CharactersUndrawn)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DrawBoth(benchmark::State& state) {
    Setup s(state);
    const auto walkers = BuildHospital(200);
    BuildPage();
    s.engine.StepFrames(2);
    const int64_t before = s.backend->textCache()->rasterized();
    int frame = 0;
    for (auto _ : state) {
        Walk(walkers, ++frame);
        s.engine.Step();
    }
    Report(state, *s.backend, before);
}
BENCHMARK(BM_DrawBoth)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
