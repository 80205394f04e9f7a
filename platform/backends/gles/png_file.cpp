/*
 * Flips bottom-up RGBA rows, drops their alpha and hands the result to stb_image_write as a
 * three-channel PNG.
 */
#include "platform/backends/gles/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/log.h"

namespace engine::gles {

bool WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // At height 4, output row 0 reads input row 3 and row 3 reads row 0. `rgba` must hold
        // width * height * 4 bytes.
        const std::uint8_t* from = &rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
        std::uint8_t* to = &rgb[static_cast<std::size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            to[x * 3] = from[x * 4];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        log::Error("RENDER: [screenshot] could not write " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine::gles
