/*
 * Turns the JSON list of animations into named durations, checking entries one by one so that a
 * bad one costs only itself.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<SkeletonData> SkeletonData::Parse(const Json& json, std::string path,
                                                  const std::string& source) {
    auto data = std::make_shared<SkeletonData>();
    data->path_ = std::move(path);
    auto list = json.is_object() ? json.find("animations") : json.end();
    // Without a usable list the result is an object with no animations, not null, and it still has
    // its path.
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        log::Error("{}: /animations: an array of animations is expected", source);
        return data;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // The order matters: contains() must come before [], which may not be used for a missing
        // key on const JSON. A duration of 0 passes.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("duration") || !entry["duration"].is_number() ||
            entry["duration"].get<double>() < 0) {
            log::Error("{}: /animations/{}: an animation needs a \"name\" and a \"duration\" (seconds)",
                       source, i);
            continue;
        }
        Animation animation{entry["name"].get<std::string>(), entry["duration"].get<float>()};
        // The first entry wins: "Idle" with 2.0 and then 1.2 stays at 2.0.
        if (data->FindAnimation(animation.name)) {
            log::Error("{}: /animations/{}: animation '{}' is listed twice", source, i, animation.name);
            continue;
        }
        data->animations_.push_back(std::move(animation));
    }
    return data;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine
