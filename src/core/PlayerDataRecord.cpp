#include "core/PlayerDataRecord.h"

#include "core/PlayerDataJson.h"

PlayerDataRecord::Loaded PlayerDataRecord::Load(std::string_view text,
                                                const PlayerDataValidator::Limits& limits) {
    Loaded loaded;
    auto read = PlayerDataJson::Read(text);
    loaded.warnings = read.warnings;
    if (!read.data) {
        loaded.error = std::move(read.error);
        return loaded;
    }
    loaded.fixes = PlayerDataValidator::Validate(*read.data, limits);
    loaded.text = PlayerDataJson::Write(*read.data);
    // Defaults filled in can make the text grow past what a save may hold; such a record could
    // never be saved, so it is no record (the stored text is kept aside, not lost).
    if (loaded.text.empty()) {
        loaded.error = "its text written back is over the size a save may hold";
        return loaded;
    }
    loaded.data = std::move(read.data);
    return loaded;
}
