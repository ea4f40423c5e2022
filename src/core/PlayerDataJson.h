#pragma once
// The stored JSON form of the save record. Writing: one compact object, members in record order,
// nested records as objects, enumeration values and integers as numbers, floats with a decimal,
// map keys of an enumeration by member name and integer keys as decimal text, absent members as
// null. Reading starts from a new record: missing members keep their new-record values, unknown
// names are skipped, a member or map entry of the wrong type keeps its default (logged as a
// warning), and a null makes an optional member absent.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/PlayerData.h"

class PlayerDataJson {
  public:
    using Json = nlohmann::ordered_json;

    static Json ToJson(const PlayerData& data);
    static std::string Write(const PlayerData& data);

    struct ReadResult {
        std::optional<PlayerData> data;  // none when the text is not a JSON object
        std::string error;               // why there is no record
        int warnings = 0;                // members and entries that kept their defaults
    };
    static ReadResult Read(std::string_view text);
};
