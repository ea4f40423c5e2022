#include "engine/render/sdl/SdlTextMetrics.h"

namespace engine::sdl {

float SdlTextMetrics::LineWidth(std::string_view utf8, const TextStyle& style) const {
    if (!fonts_->available()) return TextMetrics::LineWidth(utf8, style);
    fonts_->CheckFontName(style.font);
    float width = 0;
    for (uint32_t cp : Decode(utf8)) {
        if (cp == '\n' || cp == '\r') continue;
        width += fonts_->Advance(FontKey{fonts_->FaceFor(cp), style.bold, style.italic, style.fontSize}, cp);
    }
    return width;
}

float SdlTextMetrics::LineHeight(const TextStyle& style) const {
    if (!fonts_->available()) return TextMetrics::LineHeight(style);
    return fonts_->LineSkip(style.fontSize);
}

}  // namespace engine::sdl
