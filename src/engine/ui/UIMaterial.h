#pragma once
// A drawing material of a UI graphic (apart from the renderers' materials): a shader name and the parameters
// the window backend hands it (a guide mask's hole centre and radius ...). Graphics without one draw with
// kDefaultShader.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"

namespace engine {

class UIMaterial {
  public:
    static constexpr std::string_view kDefaultShader = "UI/Default";
    // Darken the graphic's area outside a hole, in the root canvas's own coordinates: a rectangle
    // centred at "_Center" (x, y) with half-sizes "_SliderX" and "_SliderY", or a circle of radius
    // "_Slider" centred there.
    static constexpr std::string_view kRectHoleShader = "UI/RectHoleMask";
    static constexpr std::string_view kCircleHoleShader = "UI/CircleHoleMask";

    UIMaterial() = default;
    explicit UIMaterial(std::string name, std::string shader = std::string(kDefaultShader))
        : name(std::move(name)), shader(std::move(shader)) {}

    std::string name;
    std::string shader = std::string(kDefaultShader);

    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    void SetVector(const std::string& property, const Vector4& v) { vectors_[property] = v; }
    // 0 (or a zero vector) for a property never set.
    float GetFloat(const std::string& property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    Vector4 GetVector(const std::string& property) const {
        auto it = vectors_.find(property);
        return it == vectors_.end() ? Vector4(0) : it->second;
    }
    bool HasProperty(const std::string& property) const {
        return floats_.count(property) > 0 || vectors_.count(property) > 0;
    }
    const std::unordered_map<std::string, float>& floats() const { return floats_; }
    const std::unordered_map<std::string, Vector4>& vectors() const { return vectors_; }

  private:
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, Vector4> vectors_;
};

}  // namespace engine
