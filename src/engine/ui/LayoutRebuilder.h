#pragma once
// The layout pass: the enabled layout groups and size fitters compute their inputs from the
// deepest up and set sizes from the top down, widths first, then heights. The canvas pass runs it
// under a root canvas for the controllers where something changed; ForceRebuildLayoutImmediate
// runs it for one subtree at once.

#include "engine/scene/Transform.h"

namespace engine {

class LayoutRebuilder {
  public:
    static void RebuildAll();
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Under `root`: the controllers whose object, or something below or above it (up to `root`),
    // carries a change mark, and every controller below one of those (it may be resized).
    static void RebuildChanged(const Transform& root);
};

}  // namespace engine
