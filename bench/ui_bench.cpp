// The cost of the canvas pass (selectable tints, layout, rect sync, draw list) and of pointer hit
// tests: a page of 60 widgets laid out by layout groups, hit-tested at ten points a frame; and a
// 1,000-row list scrolled every frame, either as a recycled window of the visible rows (what the
// game's lists do) or with all 1,000 rows under a layout group and a clipping viewport.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <vector>

#include "engine/camera/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kRowHeight = 120;
constexpr int kRows = 1000;

GameObject& NewRect(const std::string& name, engine::Transform& parent, Vector2 size, Vector2 at = {0, 0}) {
    GameObject& go = GameObject::Create(name, &parent, true);
    go.rectTransform()->sizeDelta = size;
    go.rectTransform()->anchoredPosition = at;
    return go;
}

engine::Canvas& NewRoot() {
    engine::Screen::SetResolution(1080, 1920);
    GameObject& root = GameObject::Create("UIRoot", nullptr, true);
    auto& canvas = root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::UIScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    return canvas;
}

// A list row: background, icon, label, button with its caption (5 graphics, 6 objects).
GameObject& NewRow(engine::Transform& parent, int index) {
    GameObject& row = NewRect(fmt::format("row{}", index), parent, {1000, kRowHeight});
    row.AddComponent<engine::Image>();
    NewRect("icon", row.transform(), {96, 96}, {-420, 0}).AddComponent<engine::Image>();
    auto& label = NewRect("label", row.transform(), {600, 60}, {-20, 0}).AddComponent<engine::Text>();
    label.text = fmt::format("Patient <color=#ff0000ff>{}</color>", index);
    GameObject& button = NewRect("btn", row.transform(), {180, 80}, {380, 0});
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>();
    NewRect("caption", button.transform(), {160, 60}).AddComponent<engine::Text>().text = "Cure";
    return row;
}

void PageLayoutAndHitTest(benchmark::State& state) {
    engine::Engine e;
    e.scenes().CreateEmptyScene("Bench");
    engine::Canvas& canvas = NewRoot();
    GameObject& page = NewRect("page", canvas.transform(), {1000, 1600});
    page.AddComponent<engine::Image>();
    auto& column = page.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 8;
    column.childForceExpandHeight = false;
    // 12 rows of 5 widgets: 60 widgets, laid out by the column and a row group each.
    for (int i = 0; i < 12; ++i) {
        GameObject& row = NewRow(page.transform(), i);
        row.AddComponent<engine::LayoutElement>().SetPreferredHeight(kRowHeight);
        auto& line = row.AddComponent<engine::HorizontalLayoutGroup>();
        line.childControlWidth = line.childControlHeight = false;
        line.childForceExpandWidth = false;
    }
    engine::UISystem& ui = engine::UISystem::Get();
    engine::EventSystem& events = engine::EventSystem::Get();
    size_t hits = 0;
    const int64_t passesBefore = ui.rebuilds();
    for (auto _ : state) {
        ui.Rebuild();
        for (int p = 0; p < 10; ++p)
            hits += events
                        .RaycastAll(
                            {100.0f + 90.0f * static_cast<float>(p), 200.0f + 150.0f * static_cast<float>(p)})
                        .size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["passes"] =
        static_cast<double>(ui.rebuilds() - passesBefore) / static_cast<double>(state.iterations());
    state.counters["graphics"] = static_cast<double>(ui.drawList().size());
}
BENCHMARK(PageLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

// A scroll view over 1,000 rows that keeps only the visible rows (plus one) as objects and moves
// them to the rows that scroll into view.
void ListScrollRecycledWindow(benchmark::State& state) {
    engine::Engine e;
    e.scenes().CreateEmptyScene("Bench");
    engine::Canvas& canvas = NewRoot();
    GameObject& view = NewRect("view", canvas.transform(), {1000, 1600});
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask2D>();
    GameObject& content = NewRect("content", view.transform(), {0, kRowHeight * kRows});
    content.rectTransform()->anchorMin = {0, 1};
    content.rectTransform()->anchorMax = {1, 1};
    content.rectTransform()->pivot = {0.5f, 1};
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = content.rectTransform();
    scroll.horizontal = false;
    const int window = static_cast<int>(1600 / kRowHeight) + 2;
    std::vector<GameObject*> rows;
    for (int i = 0; i < window; ++i) {
        rows.push_back(&NewRow(content.transform(), i));
        rows.back()->rectTransform()->anchorMin = rows.back()->rectTransform()->anchorMax = {0.5f, 1};
    }
    engine::UISystem& ui = engine::UISystem::Get();
    float position = 1;
    const int64_t passesBefore = ui.rebuilds();
    for (auto _ : state) {
        position -= 0.0005f;
        if (position < 0) position = 1;
        scroll.SetVerticalNormalizedPosition(position);
        const int first = static_cast<int>(content.rectTransform()->anchoredPosition.y / kRowHeight);
        for (int i = 0; i < window; ++i) {
            const int index = first + i;
            rows[static_cast<size_t>(i)]->rectTransform()->anchoredPosition = {0,
                                                                               -kRowHeight * (0.5f + index)};
            rows[static_cast<size_t>(i)]
                ->transform()
                .Find("label")
                ->gameObject()
                .GetComponent<engine::Text>()
                ->text = fmt::format("Patient {}", index);
        }
        ui.Rebuild();
        benchmark::DoNotOptimize(ui.drawList().data());
    }
    state.counters["passes"] =
        static_cast<double>(ui.rebuilds() - passesBefore) / static_cast<double>(state.iterations());
    state.counters["drawn"] = static_cast<double>(ui.drawList().size());
}
BENCHMARK(ListScrollRecycledWindow)->Unit(benchmark::kMicrosecond);

// The same list with every row an object under a column and a fitter: the whole list is laid out
// each pass, the rows outside the viewport are culled from the draw list.
void ListScrollAllRows(benchmark::State& state) {
    engine::Engine e;
    e.scenes().CreateEmptyScene("Bench");
    engine::Canvas& canvas = NewRoot();
    GameObject& view = NewRect("view", canvas.transform(), {1000, 1600});
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask2D>();
    GameObject& content = NewRect("content", view.transform(), {0, 0});
    content.rectTransform()->anchorMin = {0, 1};
    content.rectTransform()->anchorMax = {1, 1};
    content.rectTransform()->pivot = {0.5f, 1};
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.childControlHeight = false;
    column.childForceExpandHeight = false;
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    for (int i = 0; i < kRows; ++i)
        NewRow(content.transform(), i);
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = content.rectTransform();
    scroll.horizontal = false;
    engine::UISystem& ui = engine::UISystem::Get();
    ui.Rebuild();
    float position = 1;
    const int64_t passesBefore = ui.rebuilds();
    for (auto _ : state) {
        position -= 0.0005f;
        if (position < 0) position = 1;
        scroll.SetVerticalNormalizedPosition(position);
        ui.Rebuild();
        benchmark::DoNotOptimize(ui.drawList().data());
    }
    state.counters["passes"] =
        static_cast<double>(ui.rebuilds() - passesBefore) / static_cast<double>(state.iterations());
    state.counters["drawn"] = static_cast<double>(ui.drawList().size());
}
BENCHMARK(ListScrollAllRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
