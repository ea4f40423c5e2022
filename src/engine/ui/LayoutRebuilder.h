#pragma once
// The layout pass: the enabled layout groups and size fitters compute their inputs from the
// deepest up and set sizes from the top down, widths first, then heights. The canvas pass runs it
// over everything; ForceRebuildLayoutImmediate runs it for one subtree at once.

#include "engine/scene/Transform.h"

namespace engine {

class LayoutRebuilder {
  public:
    static void RebuildAll();
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
