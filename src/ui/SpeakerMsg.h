#pragma once
// The banner of the main screen: rolls one text at a time from the mask's right edge to beyond
// its left edge, a given number of times, then sends GameEvent::SpeakerMsgFinished.
// Children: "img_mask" (the mask) and "img_mask/txt_content" (the text, pivot at its left edge).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "engine/time/Subscription.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SpeakerMsg final : public engine::Component {
  public:
    static constexpr float kPassSeconds = 10.0f;  // one pass, whatever the text's length

    // Template type "SpeakerMsg".
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "SpeakerMsg"; }

    void EnsureInit();
    // Sets the text at the start position; the roll starts at the end of the next frame.
    void ShowRollingMsg(const std::string& text, int32_t loop);
    void RollingMoveText(int32_t loop);
    void OnFinishMsgRolling();
    // Empties the text, puts it back at the start and stops the roll.
    void Reset();
    void StopRolling();

    engine::Ref<engine::Image> m_mask;
    engine::Ref<engine::Text> m_content;
    bool m_inited = false;
    float m_maskWidth = 0;
    engine::Vector3 m_originPos{0, 0, 0};
    engine::Vector3 m_targetPos{0, 0, 0};
    engine::Sequence m_doTweenSequence;

  private:
    engine::Transform* ContentTransform() const;
};
