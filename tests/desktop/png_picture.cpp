/*
 * Decodes a PNG with stb_image into the picture's own RGB bytes; built without that header, every
 * load returns false.
 */
#include "desktop/png_picture.h"

#if __has_include(<stb/stb_image.h>)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define MORVANE_TEST_HAS_PNG 1
#endif

namespace test_support {

bool PngPicture::Load(const std::filesystem::path& path) {
#ifdef MORVANE_TEST_HAS_PNG
    int channels = 0;
    // Asking for 3 channels drops any alpha, so each pixel takes three bytes.
    unsigned char* data = stbi_load(path.c_str(), &_width, &_height, &channels, 3);
    if (!data) {
        return false;
    }
    _pixels.assign(data, data + static_cast<std::size_t>(_width) * _height * 3);
    stbi_image_free(data);
    return true;
#else
    (void)path;
    return false;
#endif
}

}  // namespace test_support
