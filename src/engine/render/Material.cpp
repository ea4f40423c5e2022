/*
 * Builds a material from JSON and answers lookups of its properties. Parsing is tolerant: each bad
 * part is logged and skipped while the rest is still read, so the caller gets a material in every
 * case. Floats, colours and vectors sit in separate dictionaries, so one name may exist in more
 * than one of them.
 */
#include "engine/render/Material.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// Reads every member of an object of named values with `read`; a bad one is logged and left out.
template <class V, class Set>
void ReadProperties(const Json& json, const char* member, const std::string& source, Set&& set) {
    auto it = json.find(member);
    // A missing member is allowed and leaves the group empty without a log line.
    if (it == json.end()) return;
    if (!it->is_object()) {
        log::Error("{}: /{}: an object of property names and values is expected", source, member);
        return;
    }
    ReadContext none(false);
    for (const auto& [name, value] : it->items()) {
        // A fresh value for each entry, so nothing from an earlier or half-read one carries over.
        V v{};
        if (!FieldCodec<V>::Read(value, v, none)) {
            log::Error("{}: /{}/{}: a {} is expected", source, member, name, FieldCodec<V>::Kind());
            continue;
        }
        set(name, v);
    }
}

}  // namespace

std::shared_ptr<Material> Material::Parse(const Json& json, std::string path, const std::string& source) {
    // The name is cut out before path is moved away below: "Material/Floor" gives "Floor", and a
    // path without a slash is the name as a whole.
    const size_t slash = path.rfind('/');
    auto material = std::make_shared<Material>(slash == std::string::npos ? path : path.substr(slash + 1));
    material->path_ = std::move(path);
    if (!json.is_object()) {
        log::Error("{}: /: a material is an object", source);
        // Not null: the material keeps its name, its path and the default shader "Standard", with
        // no properties.
        return material;
    }
    if (auto shader = json.find("shader"); shader != json.end()) {
        if (shader->is_string())
            material->shader_ = shader->get<std::string>();
        else
            log::Error("{}: /shader: a shader name is expected", source);
    }
    ReadProperties<float>(json, "floats", source,
                          [&](const std::string& n, float v) { material->SetFloat(n, v); });
    ReadProperties<Color>(json, "colors", source,
                          [&](const std::string& n, Color v) { material->SetColor(n, v); });
    ReadProperties<Vector4>(json, "vectors", source,
                            [&](const std::string& n, Vector4 v) { material->SetVector(n, v); });
    return material;
}

// True when any of the three groups holds the name, so it does not tell which getter will find it.
bool Material::HasProperty(std::string_view name) const {
    const std::string key(name);
    return floats_.ContainsKey(key) || colors_.ContainsKey(key) || vectors_.ContainsKey(key);
}

float Material::GetFloat(std::string_view name) const {
    const float* v = floats_.Find(std::string(name));
    return v ? *v : 0.0f;
}

Color Material::GetColor(std::string_view name) const {
    const Color* v = colors_.Find(std::string(name));
    // Alpha is 0 as well, so an unset colour reads as fully transparent black; HasProperty tells
    // it from one set to zeros.
    return v ? *v : Color{0, 0, 0, 0};
}

Vector4 Material::GetVector(std::string_view name) const {
    const Vector4* v = vectors_.Find(std::string(name));
    return v ? *v : Vector4(0, 0, 0, 0);
}

}  // namespace engine
