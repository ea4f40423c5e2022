#include "engine/render/sdl/SdlTextMetrics.h"

namespace engine::sdl {

float SdlTextMetrics::Advance(uint32_t cp, const TextStyle& style) const {
    if (!fonts_->available()) return TextMetrics::Advance(cp, style);
    return fonts_->Advance(FontKey{fonts_->FaceFor(cp), style.bold, style.italic, style.fontSize}, cp);
}

float SdlTextMetrics::LineHeight(const TextStyle& style) const {
    if (!fonts_->available()) return TextMetrics::LineHeight(style);
    return fonts_->LineSkip(style.fontSize);
}

}  // namespace engine::sdl
