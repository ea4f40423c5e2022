#pragma once
// The save record's way from the stored text to play and back: read, checked against the game's
// tables, written again. The player manager loads through it; a record it gives back writes a text
// that loads again with nothing to report and writes identically.

#include <optional>
#include <string>
#include <string_view>

#include "core/PlayerData.h"
#include "core/PlayerDataValidator.h"

class PlayerDataRecord {
  public:
    struct Loaded {
        std::optional<PlayerData> data;  // none when the text is no record
        std::string error;               // why there is none
        int warnings = 0;                // members and entries the reader could not take
        int fixes = 0;                   // members the checks put right or left out
        std::string text;                // the record as the next save writes it

        // The record is not what the text held: the text must be kept before it is replaced.
        bool Changed() const { return warnings > 0 || fixes > 0; }
    };

    static Loaded Load(std::string_view text, const PlayerDataValidator::Limits& limits);
};
