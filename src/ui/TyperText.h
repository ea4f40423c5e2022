#pragma once
// A plain typing label: one more character of the sentence every interval (at most one a frame),
// without any rich-text handling. Characters are UTF-8 code points.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class TyperText final : public engine::Component {
  public:
    static void RegisterComponentType();

    // An empty text or a missing label does nothing (the callback is never called).
    void StartTyper(const std::string& text, std::function<void()> callback = {});
    // Shows the whole sentence at once; the callback is dropped without being called.
    void StopTyper(bool autoComplete = true);
    void ResetText();
    bool IsActive() const { return m_isActive; }

    void Start() override;
    void Update() override;

    std::string_view TypeName() const override { return "TyperText"; }

  private:
    void Init();
    void OnFinish();

    float m_typeInterval = 0.05f;
    std::string m_sentence;
    bool m_isActive = false;
    float m_timer = 0;
    engine::Ref<engine::Text> m_text;
    int32_t m_cursor = 0;
    int32_t m_length = 0;   // code points of m_sentence
    size_t m_typedEnd = 0;  // bytes of m_sentence shown
    std::function<void()> m_cb;
    bool m_inited = false;
};
