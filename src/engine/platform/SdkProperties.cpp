/*
 * Turns engine values into JSON by testing their kind in turn, with text as the last resort.
 */
#include "engine/platform/SdkProperties.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {

nlohmann::ordered_json ToJson(const Value& value) {
    if (value.IsNone()) return nullptr;
    if (value.IsBool()) return value.AsBool();
    if (value.IsInt()) return value.AsInt();
    if (value.IsInt64()) return value.AsInt64();
    // Widening 0.1f directly would give 0.10000000149011612; printing it as "0.1" and parsing that
    // gives the double 0.1.
    if (value.IsFloat()) return std::strtod(fmt::format("{}", value.AsFloat()).c_str(), nullptr);
    if (value.IsDouble()) return value.AsDouble();
    return value.ToString();
}

nlohmann::ordered_json ToJson(const SdkProperties& properties) {
    // Starts as an object, so empty properties give {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties)
        object[key] = ToJson(value);
    return object;
}

}  // namespace engine
