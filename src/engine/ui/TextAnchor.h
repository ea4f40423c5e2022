#pragma once
// Where content sits in its frame: text in its rectangle, children in a layout group.

#include "engine/base/EnumNames.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
const EnumTable<TextAnchor>& EnumNames(TextAnchor);

}  // namespace engine
