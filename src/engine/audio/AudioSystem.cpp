/*
 * Resolves a clip path to an entry of its folder's JSON list and remembers the outcome per path.
 * It also owns the output to which sources send their events.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// The entry `name` of a clip list, or none (a bad list is logged when it is read).
std::shared_ptr<const AudioClip> FindInList(const Json& list, std::string_view listPath,
                                            std::string_view path, std::string_view name) {
    auto clips = list.is_object() ? list.find("clips") : list.end();
    if (clips == list.end() || !clips->is_array()) {
        log::Error("{}: /clips: an array of clips is expected", listPath);
        return nullptr;
    }
    for (size_t i = 0; i < clips->size(); ++i) {
        const Json& c = (*clips)[i];
        // Entries without a usable name are skipped silently. The first entry with the right name
        // decides: if its length is bad, a later one of the same name is not tried.
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) continue;
        if (c["name"].get<std::string>() != name) continue;
        if (!c.contains("length") || !c["length"].is_number() || c["length"].get<double>() < 0) {
            log::Error("{}: /clips/{}: a clip needs a \"length\" (seconds, not negative)", listPath, i);
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::string(path), std::string(name), c["length"].get<float>());
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view path) {
    const std::string key(path);
    // The stored pointer may be null: a path that failed before returns none again without a
    // second search or message.
    if (const auto* known = clips_.Find(key)) return *known;
    const size_t slash = path.rfind('/');
    // The slash stays with the folder: "Audio/button" gives "Audio/" and "button". A path without
    // a slash is looked up in the list "Clips".
    const std::string folder(slash == std::string_view::npos ? std::string_view()
                                                             : path.substr(0, slash + 1));
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::string listPath = folder + "Clips";
    std::shared_ptr<const AudioClip> clip;
    if (auto list = Engine::Current().Service<Assets>().LoadJson(listPath))
        clip = FindInList(*list, listPath, path, name);
    if (!clip) log::Error("audio clip '{}' not found (no entry '{}' in {})", path, name, listPath);
    clips_.Set(key, clip);
    return clip;
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    // output() dereferences this pointer, so null is replaced by a null output.
    output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

}  // namespace engine
