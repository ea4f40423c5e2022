/*
 * Resolves a path to a shared asset by looking in the cache, then, for controllers, in the rules,
 * then in the asset files. Whatever comes out is cached under the full path, so later calls return
 * the same object.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/assets/Assets.h"

namespace engine {

std::shared_ptr<RuntimeAnimatorController> AnimationLibrary::LoadController(std::string_view path) {
    const std::string key(path);
    if (const auto* known = controllers_.Find(key)) return *known;
    std::shared_ptr<RuntimeAnimatorController> controller;
    for (const Rule& rule : rules_) {
        if (!path.starts_with(rule.prefix)) continue;
        // Rules are asked in the order they were added. One that returns nullopt passes the path
        // to the next matching rule, and the first to return Json ends the search.
        if (std::optional<Json> json = rule.generate(path)) {
            controller = RuntimeAnimatorController::Parse(*json, key, "rule for " + key);
            break;
        }
    }
    if (!controller) {
        // A missing file is logged by the asset loader, once.
        if (auto json = Engine::Current().Service<Assets>().LoadJson(path))
            controller = RuntimeAnimatorController::Parse(*json, key, key);
    }
    // A null result is stored as well, so a failed path is not tried again, and a rule added
    // afterwards does not affect paths already looked up.
    controllers_.Set(key, controller);
    return controller;
}

std::shared_ptr<const SkeletonData> AnimationLibrary::LoadSkeletonData(std::string_view path) {
    const std::string key(path);
    if (const auto* known = skeletons_.Find(key)) return *known;
    std::shared_ptr<const SkeletonData> data;
    if (auto json = Engine::Current().Service<Assets>().LoadJson(path))
        data = SkeletonData::Parse(*json, key, key);
    skeletons_.Set(key, data);
    return data;
}

void AnimationLibrary::AddControllerRule(std::string prefix, Generator generate) {
    rules_.push_back(Rule{std::move(prefix), std::move(generate)});
}

void AnimationLibrary::LogOnce(log::Level level, std::string line) {
    // Add is true only for a line not yet in the set, so the whole text is the key.
    if (logged_.Add(line)) log::Write(level, line);
}

}  // namespace engine
