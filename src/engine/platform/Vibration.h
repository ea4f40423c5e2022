#pragma once
// Device vibration, standing in for the haptics of a phone: every vibration is recorded with the
// frame it was asked for in. The desktop does not vibrate.

#include <cstdint>
#include <vector>

#include "engine/base/EnumNames.h"

namespace engine {

// A vibration of a given length, or one of the two presets: a short pop and a stronger peek.
enum class VibrationKind { Duration, Pop, Peek };
const EnumTable<VibrationKind>& EnumNames(VibrationKind);

struct VibrationRecord {
    VibrationKind kind = VibrationKind::Duration;
    int32_t milliseconds = 0;  // Duration only
    int64_t frame = 0;
};

class Vibration {
  public:
    // Prepares the haptics; vibrations work without it as well.
    void Init() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }

    // A length below 0 counts as 0.
    void Vibrate(int32_t milliseconds);
    void Pop();
    void Peek();

    const std::vector<VibrationRecord>& Records() const { return records_; }

  private:
    void Record(VibrationKind kind, int32_t milliseconds);

    bool initialized_ = false;
    std::vector<VibrationRecord> records_;
};

}  // namespace engine
