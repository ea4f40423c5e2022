#pragma once
// Loads what the engine reads from assets/: object templates by load path ("Prefab/Role/abc" is
// <root>/Prefab/Role/abc.json), sprite atlases, and other JSON assets (clips, controllers ...).
// Everything loaded is cached; a path that no file, no rule and no catalogue knows loads as none,
// logged once. A folder's catalogue (<folder>/catalog.json, see TemplateCatalog) makes the templates
// of its model names ("Prefab/Scene/bingchuang_02") when no file exists at the path.
//
// Creating the service (engine.Service<engine::Assets>(), once at start-up) also installs the scene
// loader: SceneManager::LoadScene("Login") then builds the scene from <root>/Scenes/Login.json.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateCatalog.h"
#include "engine/scene/Engine.h"

namespace engine {

class Assets final : public EngineService {
  public:
    ServiceOrder Order() const override { return ServiceOrder::Assets; }
    // Gives the template JSON of a path the rule knows, or nullopt.
    using Generator = std::function<std::optional<Json>(std::string_view path)>;
    using Predicate = std::function<bool(std::string_view path)>;
    using LoadCallback = std::function<void(std::shared_ptr<const Template>)>;

    static constexpr std::string_view kScenes = "Scenes/";
    static constexpr std::string_view kCatalogName = "catalog";

    Assets();

    // The asset folder: HOSPITAL_ASSET_DIR unless set; setting it forgets everything cached.
    static std::string DefaultRoot();
    const std::string& root() const { return root_; }
    void SetRoot(std::string root);

    // The parsed template of a load path, or none. Files come first, then rules in the order added,
    // then the catalogue of the path's folder.
    std::shared_ptr<const Template> Load(std::string_view path);
    // Whether Load would find something (nothing is logged).
    bool Exists(std::string_view path);
    // Loads in a later frame (the update phase of the next frame) and calls `done` with the result.
    void LoadAsync(std::string path, LoadCallback done);
    size_t PendingLoads() const { return pending_.size(); }

    // A new object tree from a template (see TemplateBuilder for the order of hooks).
    GameObject& Instantiate(const Template& t, Transform* parent = nullptr, bool activate = true);
    // A copy of a live tree: it is written as a template and built again. References inside the
    // tree point at the copy's objects; references to outside objects are kept.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    std::shared_ptr<const Template> Capture(const GameObject& original);
    // The file form of a live tree (references outside it are written as none).
    Json Write(const GameObject& object);

    // Families of templates made by rule: a path starting with `prefix` (or accepted by `matches`)
    // is given to `generate`.
    void AddRule(std::string prefix, Generator generate);
    void AddRule(Predicate matches, Generator generate);

    // The catalogue of a folder ("Prefab/Scene"), read once; none when the folder has none.
    std::shared_ptr<const TemplateCatalog> Catalog(std::string_view folder);

    // <root>/<path>.json as a sprite atlas ("UIAtlas/item"), or none.
    std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view path);
    // <root>/<path>.json as plain JSON, or none.
    std::shared_ptr<const Json> LoadJson(std::string_view path);

    void OnUpdate() override;

  private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using Cache = std::unordered_map<std::string, std::shared_ptr<const V>, StringHash, std::equal_to<>>;

    struct Rule {
        std::string prefix;
        Predicate matches;
        Generator generate;
        bool Matches(std::string_view path) const {
            return matches ? matches(path) : path.starts_with(prefix);
        }
    };
    struct PendingLoad {
        std::string path;
        LoadCallback done;
        int64_t frame;
    };

    std::string FileOf(std::string_view path) const;
    // The parsed file, or nullopt: `missing` tells a missing file from a broken one (logged).
    std::optional<Json> ReadJson(std::string_view path, bool& missing) const;
    std::shared_ptr<const Template> FromRules(std::string_view path);
    // The catalogue of the path's folder; none for a path outside a folder or naming the catalogue.
    std::shared_ptr<const TemplateCatalog> CatalogOf(std::string_view path);
    std::shared_ptr<const Template> FromCatalog(std::string_view path);

    std::string root_;
    Cache<Template> templates_;
    Cache<SpriteAtlas> atlases_;
    Cache<Json> json_;
    Cache<TemplateCatalog> catalogs_;
    std::vector<Rule> rules_;
    std::vector<PendingLoad> pending_;
};

}  // namespace engine
