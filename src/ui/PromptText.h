#pragma once
// Toasts: a line of text that fades in, floats upwards and fades out (about 2.7 s), one pooled
// "UIPage/UITipText" instance per toast on the TextTips band. No queue: toasts asked together
// overlap.

#include <string>

#include "core/Singleton.h"
#include "engine/base/Math.h"

class PromptText final : public Strake::Common::Singleton<PromptText> {
  public:
    static constexpr const char* kTemplatePath = "UIPage/UITipText";

    static void CreatePromptText(const std::string& langeKey);

    void Init() override {}
    void CreateText(const std::string& langeKey);

    engine::Color textColor{1, 1, 1, 1};
    float ColorTime = 0.1f;
};
