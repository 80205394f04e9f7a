#pragma once
// Writes read-back pixels as a PNG picture (screenshots).

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::gles {

// `rgba`: rows from the bottom, as GL reads them; the file is written top row first, opaque.
// False (with an error logged) when the file cannot be written.
bool WritePng(const std::filesystem::path& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);

}  // namespace engine::gles
