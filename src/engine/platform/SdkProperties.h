#pragma once
// Named values handed to the analytics and social stand-ins (event properties, user properties,
// app-event parameters), in the order they were added, and their JSON form.

#include <nlohmann/json.hpp>

#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"

namespace engine {

using SdkProperties = Dictionary<std::string, Value>;

// Numbers, texts and flags as themselves (a float by its shortest text, so 0.1f is 0.1); an enum
// by its member name; none as null; anything else by its text.
nlohmann::ordered_json ToJson(const Value& value);
nlohmann::ordered_json ToJson(const SdkProperties& properties);

}  // namespace engine
