#pragma once
// A material: a shader name and named float, colour and vector properties. A material loaded from
// the assets is shared by every renderer that uses it; Renderer::material() gives a renderer a
// copy of its own.
// File form (assets/Material/<name>.json), every member optional:
//   { "shader": "Custom/Transparent", "floats": { "_Transparency": 0.4 },
//     "colors": { "_Color": [1, 1, 1, 1] }, "vectors": { "_Center": [0, 0, 0, 0] } }

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/FieldCodec.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"

namespace engine {

class Material {
  public:
    explicit Material(std::string name = "Material", std::string shader = "Standard")
        : name_(std::move(name)), shader_(std::move(shader)) {}

    // Bad entries are logged as "<source>: <JSON path>: <what>" and left out. The name is the
    // path's last part.
    static std::shared_ptr<Material> Parse(const Json& json, std::string path, const std::string& source);

    const std::string& name() const { return name_; }
    void name(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    void shader(std::string shader) { shader_ = std::move(shader); }
    // The load path of the asset it is (or was copied from); empty for one made in code.
    const std::string& path() const { return path_; }

    // Whether the property was set (by its file or since).
    bool HasProperty(std::string_view name) const;
    // Properties never set read as 0 (colours and vectors as all zeros).
    void SetFloat(std::string_view name, float value) { floats_.Set(std::string(name), value); }
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { colors_.Set(std::string(name), value); }
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { vectors_.Set(std::string(name), value); }
    Vector4 GetVector(std::string_view name) const;
    // The main colour, "_Color".
    Color color() const { return GetColor("_Color"); }
    void color(Color value) { SetColor("_Color", value); }

  private:
    std::string name_;
    std::string shader_;
    std::string path_;
    Dictionary<std::string, float> floats_;
    Dictionary<std::string, Color> colors_;
    Dictionary<std::string, Vector4> vectors_;
};

}  // namespace engine
