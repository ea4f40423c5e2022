/*
 * Turns load paths into parsed templates, atlases and JSON, with one cache for each kind. A
 * template is sought in its file, then from the rules, then from the folder's catalogue, while
 * atlases and plain JSON come from files alone. Failures are cached as null too, so a bad path is
 * not read and logged on each request. Deferred loads wait in a queue that OnUpdate drains, and
 * live objects are copied by writing them as a template and building that.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateSceneLoader.h"
#include "engine/assets/TemplateWriter.h"
#include "engine/base/Log.h"

#ifndef HOSPITAL_ASSET_DIR
#define HOSPITAL_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

// Load paths are relative and stay inside the asset folder.
bool IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // With <= the part after the last slash is seen too, even an empty one. "Prefab/.." gives
    // "Prefab" (0 to 6), then ".." (7 to 9) and is refused; "a..b" passes, as only whole parts
    // count.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// The folder of a load path and the model name in it: "Prefab/Scene/x" is ("Prefab/Scene", "x").
std::pair<std::string_view, std::string_view> FolderAndModelOf(std::string_view path) {
    // Both views point into the text of `path` and must not outlive it.
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

Assets::Assets() : root_(DefaultRoot()) {
    Engine::Current().scenes().SetLoader(std::make_shared<TemplateSceneLoader>());
}

std::string Assets::DefaultRoot() {
    return HOSPITAL_ASSET_DIR;
}

// Rules and pending loads stay, so a load still waiting reads from the new root.
void Assets::SetRoot(std::string root) {
    root_ = std::move(root);
    templates_.clear();
    atlases_.clear();
    json_.clear();
    catalogs_.clear();
}

std::string Assets::FileOf(std::string_view path) const {
    return fmt::format("{}/{}.json", root_, path);
}

std::optional<Json> Assets::ReadJson(std::string_view path, bool& missing) const {
    missing = false;
    if (!IsValidPath(path)) {
        log::Error("asset path '{}' is not valid: it must be relative and stay inside the asset folder",
                   path);
        return std::nullopt;
    }
    const std::string file = FileOf(path);
    std::error_code ec;
    // With `ec` a file system error gives false instead of throwing, and so counts as missing, as
    // a folder does.
    if (!std::filesystem::is_regular_file(file, ec)) {
        missing = true;
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        log::Error("{}: cannot be read", file);
        return std::nullopt;
    }
    try {
        return Json::parse(text.str());
    } catch (const Json::exception& e) {
        log::Error("{}: not valid JSON: {}", file, e.what());
        return std::nullopt;
    }
}

std::shared_ptr<const Template> Assets::FromRules(std::string_view path) {
    for (const Rule& rule : rules_) {
        if (!rule.Matches(path)) continue;
        // A rule that gives nothing passes the path on to the next; the first JSON given is final.
        if (std::optional<Json> json = rule.generate(path))
            return Template::Parse(*json, std::string(path), fmt::format("rule for '{}'", path));
    }
    return nullptr;
}

std::shared_ptr<const TemplateCatalog> Assets::Catalog(std::string_view folder) {
    if (auto it = catalogs_.find(folder); it != catalogs_.end()) return it->second;
    const std::string path = fmt::format("{}/{}", folder, kCatalogName);
    bool missing = false;
    std::shared_ptr<const TemplateCatalog> catalog;
    if (!folder.empty() && IsValidPath(path))
        if (std::optional<Json> json = ReadJson(path, missing))
            catalog = TemplateCatalog::Parse(*json, FileOf(path));
    // Null is kept as well, so a folder without a catalogue is looked up on disk just once per
    // root.
    catalogs_.emplace(std::string(folder), catalog);
    return catalog;
}

std::shared_ptr<const TemplateCatalog> Assets::CatalogOf(std::string_view path) {
    const auto [folder, name] = FolderAndModelOf(path);
    // The catalogue file is no model of its own folder.
    if (folder.empty() || name == kCatalogName) return nullptr;
    return Catalog(folder);
}

std::shared_ptr<const Template> Assets::FromCatalog(std::string_view path) {
    const std::shared_ptr<const TemplateCatalog> catalog = CatalogOf(path);
    const std::string_view name = FolderAndModelOf(path).second;
    std::optional<Json> json = catalog ? catalog->Generate(name) : std::nullopt;
    if (!json) return nullptr;
    return Template::Parse(*json, std::string(path), fmt::format("{} for '{}'", catalog->source(), name));
}

std::shared_ptr<const Template> Assets::Load(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    bool missing = false;
    std::shared_ptr<const Template> t;
    // Rules and the catalogue are asked only when the file is missing: a broken file or a bad path
    // gives none, already logged by ReadJson.
    if (std::optional<Json> json = ReadJson(path, missing))
        t = Template::Parse(*json, std::string(path), FileOf(path));
    else if (missing && !(t = FromRules(path)))
        t = FromCatalog(path);
    if (!t && missing) log::Error("asset '{}' not found ({})", path, FileOf(path));
    templates_.emplace(std::string(path), t);
    return t;
}

bool Assets::Exists(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second != nullptr;
    std::error_code ec;
    if (IsValidPath(path) && std::filesystem::is_regular_file(FileOf(path), ec)) return true;
    // Generators run here for the answer alone; their JSON is dropped, and a later Load makes it
    // again.
    for (const Rule& rule : rules_)
        if (rule.Matches(path) && rule.generate(path)) return true;
    if (!IsValidPath(path)) return false;
    const std::shared_ptr<const TemplateCatalog> catalog = CatalogOf(path);
    return catalog && catalog->Knows(FolderAndModelOf(path).second);
}

void Assets::LoadAsync(std::string path, LoadCallback done) {
    pending_.push_back({std::move(path), std::move(done), Engine::Current().time().frameCount});
}

void Assets::OnUpdate() {
    if (pending_.empty()) return;
    const int64_t frame = Engine::Current().time().frameCount;
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> later;
    // A load asked for in frame 10 stays queued during frame 10 and runs in frame 11.
    for (PendingLoad& p : pending_)
        (p.frame < frame ? due : later).push_back(std::move(p));
    // The queue is replaced before callbacks run, so a callback may call LoadAsync: its request
    // lands in `pending_` with the current frame and waits for the next.
    pending_ = std::move(later);
    Engine& engine = Engine::Current();
    for (PendingLoad& p : due) {
        std::shared_ptr<const Template> t = Load(p.path);
        if (p.done) engine.Guard("LoadAsync", [&] { p.done(std::move(t)); });
    }
}

GameObject& Assets::Instantiate(const Template& t, Transform* parent, bool activate) {
    return TemplateBuilder(t).Instantiate(parent, activate);
}

std::shared_ptr<const Template> Assets::Capture(const GameObject& original) {
    // The writer gathers references that leave the tree here, and the template takes them over
    // beside the JSON.
    std::vector<Ref<Object>> externals;
    Json json = TemplateWriter(original, &externals).Write();
    return Template::Parse(json, {}, fmt::format("copy of '{}'", original.name()), std::move(externals));
}

GameObject& Assets::Instantiate(const GameObject& original, Transform* parent) {
    return Instantiate(*Capture(original), parent);
}

Json Assets::Write(const GameObject& object) {
    return TemplateWriter(object, nullptr).Write();
}

void Assets::AddRule(std::string prefix, Generator generate) {
    rules_.push_back({std::move(prefix), nullptr, std::move(generate)});
    // Paths that were unknown may be known now.
    std::erase_if(templates_, [](const auto& entry) { return entry.second == nullptr; });
}

// Needs a real predicate: without one, Matches falls back to the prefix, which is empty here and
// fits every path.
void Assets::AddRule(Predicate matches, Generator generate) {
    rules_.push_back({{}, std::move(matches), std::move(generate)});
    // Drops the entries of broken files too, which are then read and logged again; templates
    // already loaded stay, even where the new rule matches.
    std::erase_if(templates_, [](const auto& entry) { return entry.second == nullptr; });
}

std::shared_ptr<const SpriteAtlas> Assets::LoadAtlas(std::string_view path) {
    if (auto it = atlases_.find(path); it != atlases_.end()) return it->second;
    bool missing = false;
    std::shared_ptr<const SpriteAtlas> atlas;
    if (std::optional<Json> json = ReadJson(path, missing))
        atlas = SpriteAtlas::Parse(*json, FileNameOf(path), FileOf(path));
    // ReadJson logs a bad path or broken file itself, so just the missing one is reported here.
    if (missing) log::Error("atlas '{}' not found ({})", path, FileOf(path));
    atlases_.emplace(std::string(path), atlas);
    return atlas;
}

std::shared_ptr<const Json> Assets::LoadJson(std::string_view path) {
    if (auto it = json_.find(path); it != json_.end()) return it->second;
    bool missing = false;
    std::shared_ptr<const Json> value;
    if (std::optional<Json> json = ReadJson(path, missing))
        value = std::make_shared<const Json>(std::move(*json));
    if (missing) log::Error("asset '{}' not found ({})", path, FileOf(path));
    // A missing file stays none until SetRoot, since AddRule clears only template entries.
    json_.emplace(std::string(path), value);
    return value;
}

}  // namespace engine
