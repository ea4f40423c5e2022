#pragma once
// The button press animation: the button swells, shrinks and returns to its size. One press
// animation runs at a time in the whole game; a press while one runs is ignored.

#include <functional>

namespace engine {
class GameObject;
}

namespace Strake::Util {

class UGUIUtil {
  public:
    // Scales to s x bigScale, then to s x smallScale (0.07 s each, in sine), then sets s back and
    // calls onComplete. Ignored (onComplete never runs) while another press animation plays.
    static void BtnScaleAnim(engine::GameObject& button, float bigScale, float smallScale,
                             std::function<void()> onComplete = {});

    static bool IsTweening() { return m_isTween; }

  private:
    static void Reset() { m_isTween = false; }

    static inline bool m_isTween = false;
};

}  // namespace Strake::Util
