#pragma once
// Text metrics from the backend's fonts, installed into the UI kit (UISystem::SetTextMetrics) so
// that layout measures texts as they are drawn. A line's width is the sum of its glyphs' advances
// in the face each glyph is drawn with, the same advances the UI kit's line breaking adds up.

#include <memory>

#include "engine/render/sdl/FontLibrary.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

class SdlTextMetrics final : public TextMetrics {
  public:
    explicit SdlTextMetrics(std::shared_ptr<const FontLibrary> fonts) : fonts_(std::move(fonts)) {}

    float Advance(uint32_t codePoint, const TextStyle& style) const override;
    float LineHeight(const TextStyle& style) const override;

  private:
    std::shared_ptr<const FontLibrary> fonts_;
};

}  // namespace engine::sdl
