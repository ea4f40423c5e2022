#pragma once
// Writes read-back pixels as a PNG file (stb_image_write).

#include <string>

#include "engine/render/sdl/RenderTarget.h"

namespace engine::sdl {

class PngWriter {
  public:
    // False (logged) when the image is empty or the file cannot be written.
    static bool Write(const std::string& path, const RgbaImage& image);
};

}  // namespace engine::sdl
