// The frame cost of overhead titles, headless: 200 characters in a crowd that walk a little each
// frame, their titles placed over them every frame. "crowd" is the hospital's busy hour: each
// character shows one title, half of them queuing (a progress ring filling) and half talking (a
// bubble typing a short line, another as soon as it ends). "titles" loads every character with
// two: a ring or a bubble typing a long line, and a spy health bar (400 titles). "no titles" is the
// same crowd walking without a title: what following costs a character without one.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleTitleMgr.h"
#include "core/RegisterAllTypes.h"
#include "core/SingletonRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/UIManager.h"

namespace {

constexpr int kCharacters = 200;

enum class Load { None, Crowd, Heavy };

// Heavy: typed for 100 s and more at 20 characters a second; of lengths that differ, so that the
// bubbles end (and start again) a second or so apart rather than all in one frame. Crowd: a line
// of a few words, typed in a second or two.
std::string Line(int character, Load load) {
    if (load == Load::Heavy) return std::string(2000 + static_cast<size_t>(character) * 10, 'a');
    return std::string(20 + static_cast<size_t>(character % 7) * 3, 'a');
}

std::unique_ptr<engine::Engine> Stage() {
    engine::Engine::Options options;
    options.fixedStep = true;
    options.seed = 12345;
    auto stage = std::make_unique<engine::Engine>(options);
    stage->Service<engine::Assets>();
    RegisterAllTypes();
    stage->scenes().CreateEmptyScene("Titles");
    engine::Screen::SetResolution(1080, 1920);
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().orthographicSize = 12;
    UIManager::GetInstance();
    return stage;
}

std::vector<RoleBase*> Crowd() {
    std::vector<RoleBase*> crowd;
    for (int i = 0; i < kCharacters; ++i) {
        auto& obj = engine::GameObject::Create(fmt::format("role{}", i));
        obj.transform().SetPosition(
            {-10.0f + static_cast<float>(i % 20), -8.0f + static_cast<float>(i / 20), 0});
        crowd.push_back(&obj.AddComponent<RoleBase>());
    }
    return crowd;
}

void Walk(const std::vector<RoleBase*>& crowd, int64_t frame) {
    const float step = frame % 120 < 60 ? 0.01f : -0.01f;
    for (RoleBase* role : crowd) {
        engine::Transform& t = role->transform();
        t.SetPosition(t.position() + engine::Vector3(step, 0, 0));
    }
}

// The bubbles (odd characters) whose line ended start another.
void KeepTalking(RoleTitleMgr& mgr, const std::vector<RoleBase*>& crowd, Load load) {
    for (int i = 1; i < kCharacters; i += 2) {
        RoleBase* role = crowd[static_cast<size_t>(i)];
        if (!mgr.GetRoleTalkTransform(&role->transform())) mgr.AddRoleSelfTalk(role, Line(i, load));
    }
}

void Frames(benchmark::State& state, Load load) {
    std::unique_ptr<engine::Engine> stage = Stage();
    const std::vector<RoleBase*> crowd = Crowd();
    RoleTitleMgr& mgr = RoleTitleMgr::GetInstance();
    const size_t titles = load == Load::None ? 0 : load == Load::Crowd ? kCharacters : 2 * kCharacters;
    if (load != Load::None) {
        for (int i = 0; i < kCharacters; ++i) {
            if (i % 2 == 0)
                mgr.AddCureTime(crowd[static_cast<size_t>(i)], 1000);
            else
                mgr.AddRoleSelfTalk(crowd[static_cast<size_t>(i)], Line(i, load));
            if (load == Load::Heavy) mgr.AddSpyHpBar(crowd[static_cast<size_t>(i)]);
        }
    }
    stage->StepSeconds(1);  // rings filling, bubbles popped in and typing
    int64_t frame = 0;
    for (auto _ : state) {
        Walk(crowd, frame++);
        stage->Step();
        if (mgr.TitleCount() < titles) KeepTalking(mgr, crowd, load);
    }
    state.counters["titles"] = static_cast<double>(mgr.TitleCount());
    state.counters["per_character_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCharacters,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Strake::Common::SingletonRegistry::DestroyAll();
}

void BM_NoTitlesFrame(benchmark::State& state) {
    Frames(state, Load::None);
}
void BM_CrowdTitlesFrame(benchmark::State& state) {
    Frames(state, Load::Crowd);
}
void BM_TitlesFrame(benchmark::State& state) {
    Frames(state, Load::Heavy);
}

BENCHMARK(BM_NoTitlesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdTitlesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitlesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
