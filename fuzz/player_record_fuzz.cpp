// Fuzzes the save record as it comes back from the store: the input is the stored text. A text
// that reads is validated and written; that text must read again without a single warning, pass
// the validator untouched and write back byte for byte. Crashes, sanitizer reports and any of
// these failing are findings.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/PlayerDataJson.h"
#include "core/PlayerDataValidator.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "player_record_fuzz: %s\n", what);
    std::abort();
}

bool LoggedAny() {
    for (const engine::log::Line& line : engine::log::Captured())
        if (line.level != engine::log::Level::Info) return true;
    return false;
}

const PlayerDataValidator::Limits& Limits() {
    static const PlayerDataValidator::Limits limits = PlayerDataValidator::Limits::FromTables();
    return limits;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A standing clock: the validator's bounds and a new record's times depend on the date.
    engine::SetClock(std::make_shared<engine::FakeClock>(
        engine::DateTime(2026, 12, 29, 10, 0, 0, engine::DateTimeKind::Utc)));
    // Every damaged input warns; the in-memory sink still sees each line.
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    Limits();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    engine::log::ClearCaptured();
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    PlayerDataJson::ReadResult first = PlayerDataJson::Read(text);
    if (!first.data) {
        Check(!first.error.empty(), "a text without a record gave no reason");
        return 0;
    }
    PlayerDataValidator::Validate(*first.data, Limits());
    const std::string written = PlayerDataJson::Write(*first.data);

    engine::log::ClearCaptured();
    PlayerDataJson::ReadResult again = PlayerDataJson::Read(written);
    Check(again.data.has_value(), "a written record does not read");
    Check(again.warnings == 0 && !LoggedAny(), "a written record reads with a warning");
    Check(PlayerDataValidator::Validate(*again.data, Limits()) == 0 && !LoggedAny(),
          "a validated record is put right again");
    Check(PlayerDataJson::Write(*again.data) == written, "a written record writes back differently");
    return 0;
}
