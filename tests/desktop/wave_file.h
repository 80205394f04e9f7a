/*
 * Loads a whole WAVE file into memory and walks its chunks until it reaches the sound data. The
 * format chunk sets how the data is decoded, so it has to come before the data chunk; otherwise
 * the read fails. ReadWave fills a WaveSamples, whose Energy and Rms then measure loudness over
 * all channels together.
 */
#pragma once
// Reads what OpenAL Soft's wave backend wrote: a RIFF file of 16-bit or 32-bit float samples
// (plain or "extensible" format), as floats in -1..1.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace test_support {

struct WaveSamples {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;  // interleaved

    // Sum of squares: what a sound put into the file, however much silence follows it.
    double Energy() const {
        double sum = 0;
        for (float s : samples) {
            sum += static_cast<double>(s) * s;
        }
        return sum;
    }
    // No samples gives 0 rather than a division by zero.
    double Rms() const { return samples.empty() ? 0 : std::sqrt(Energy() / samples.size()); }
};

inline bool ReadWave(const std::filesystem::path& path, WaveSamples& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    // Little-endian and without a bounds check: callers make sure the bytes are there first.
    auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8);
    };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    unsigned format = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::size_t size = u32(at + 4);
        std::size_t body = at + 8;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            format = u16(body);
            out.channels = static_cast<int>(u16(body + 2));
            out.rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
            if (format == 0xFFFE && body + 26 <= bytes.size()) {
                format = u16(body + 24);  // the sub-format's leading code
            }
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // A data chunk that claims more bytes than the file holds is read up to the file's
            // end.
            std::size_t end = std::min(bytes.size(), body + size);
            for (std::size_t p = body; p + bits / 8 <= end; p += bits / 8) {
                if (format == 3 && bits == 32) {
                    float f;
                    std::uint32_t raw = u32(p);
                    std::memcpy(&f, &raw, 4);
                    out.samples.push_back(f);
                } else if (format == 1 && bits == 16) {
                    // Full scale is 32768, so -32768 becomes -1 and 16384 becomes 0.5.
                    out.samples.push_back(static_cast<std::int16_t>(u16(p)) / 32768.0f);
                } else {
                    return false;
                }
            }
            return true;
        }
        // Chunks start on even offsets: a body of 5 bytes is followed by one padding byte.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace test_support
