/*
 * Appends each vibration request to one growing list, in call order, through a single private
 * method.
 */
#include "engine/platform/Vibration.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {

const EnumTable<VibrationKind>& EnumNames(VibrationKind) {
    using enum VibrationKind;
    static const EnumTable<VibrationKind> table{"VibrationKind",
                                                {{Duration, "Duration"}, {Pop, "Pop"}, {Peek, "Peek"}}};
    return table;
}

void Vibration::Vibrate(int32_t milliseconds) {
    // A negative length is raised to 0 and still recorded: -5 gives an entry of 0 milliseconds.
    Record(VibrationKind::Duration, std::max(milliseconds, 0));
}

void Vibration::Pop() {
    Record(VibrationKind::Pop, 0);
}

void Vibration::Peek() {
    Record(VibrationKind::Peek, 0);
}

void Vibration::Record(VibrationKind kind, int32_t milliseconds) {
    // The frame is read at the moment of the call, so requests made in one frame share a number.
    records_.push_back({kind, milliseconds, Time::FrameCount()});
}

}  // namespace engine
