/*
 * Saves read-back pixels through stb_image_write, whose implementation is compiled into this unit
 * with static linkage, and logs the outcome.
 */
#include "engine/render/sdl/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "engine/base/Log.h"

namespace engine::sdl {

bool PngWriter::Write(const std::string& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 || image.pixels.empty()) {
        log::Error("screenshot: there is no picture to write to '{}'", path);
        return false;
    }
    // The last argument is the row length in bytes, with no padding: 540 pixels take 2160.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        log::Error("screenshot: cannot write '{}'", path);
        return false;
    }
    log::Info("screenshot: {}x{} written to '{}'", image.width, image.height, path);
    return true;
}

}  // namespace engine::sdl
